// grosskreis-cli: the program as a user runs it, its batch line handling,
// and the decimal separator taken from the environment.

#include "Dezimaltrenner.h"
#include "Stapel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Lauf {
    int status = -1;
    std::string aus;
    std::string err;
};

std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs grosskreis-cli with the given arguments, locale and standard input.
class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        char vorlage[] = "/tmp/grosskreis-cli-test-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        verzeichnis_ = vorlage;
    }
    void TearDown() override
    {
        for (const char* name : {"/ein", "/aus", "/err"})
            std::remove((verzeichnis_ + name).c_str());
        rmdir(verzeichnis_.c_str());
    }

    Lauf starte(const std::vector<std::string>& argumente, const std::string& lcAll = "C",
                const std::string& eingabe = "")
    {
        const std::string ein = verzeichnis_ + "/ein", aus = verzeichnis_ + "/aus",
                          err = verzeichnis_ + "/err";
        std::ofstream(ein, std::ios::binary) << eingabe;

        std::vector<std::string> arg{GROSSKREIS_CLI};
        arg.insert(arg.end(), argumente.begin(), argumente.end());
        std::vector<char*> argv;
        for (auto& a : arg)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> umgebung{"LC_ALL=" + lcAll, "LC_NUMERIC=", "LANG=", "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (auto& e : umgebung)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&aktionen, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        Lauf lauf;
        if (posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&aktionen);
        lauf.aus = lies(aus);
        lauf.err = lies(err);
        return lauf;
    }

    std::string verzeichnis_;
};

TEST_F(Cli, EinzelrechnungInBeidenNotationen)
{
    const std::vector<std::string> args{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
    auto l = starte(args, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "42,27\t498,08\n");
    EXPECT_EQ(l.err, "");

    l = starte(args, "C");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "42.27\t498.08\n");
}

TEST_F(Cli, NegativeZahlenSindKeineOptionen)
{
    const auto l = starte({"-10", "0", "0", "10", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "360\t2226.34\n");
}

TEST_F(Cli, FehlerAufStderrMitExitcodeEins)
{
    auto l = starte({"49", "18", "21", "49", "18", "21", "8", "27", "11", "8", "27", "11"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.err, "grosskreis-cli: Ungültige Gleitkommaoperation\n");

    l = starte({"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0,5"}, "C");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "grosskreis-cli: '0,5' ist kein gültiger Gleitkommawert\n");
}

TEST_F(Cli, HilfeUndFalscherAufruf)
{
    auto l = starte({"--help"});
    EXPECT_EQ(l.status, 0);
    EXPECT_NE(l.aus.find("Aufruf: grosskreis-cli"), std::string::npos);
    EXPECT_EQ(l.err, "");

    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{}, {"1", "2", "3"}, {"--bogus"}}) {
        l = starte(falsch);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        EXPECT_NE(l.err.find("Aufruf: grosskreis-cli"), std::string::npos);
    }
}

TEST_F(Cli, StapelBeantwortetJedeZeile)
{
    const std::string eingabe = "49 18 21 52 31 0 8 27 11 13 24 0\n"
                                "49\t18 21  49 18 21 8 27 11 8 27 11\r\n"
                                "1 2 3\n"
                                "\n"
                                "49 18 21 52 31 0 8 27 11 13 24 0,5\n"
                                "0 0 0 0 0 0 0 0 0 90 0 0"; // no final line break
    const auto l = starte({"-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "42,27\t498,08\n"
                     "Fehler: Ungültige Gleitkommaoperation\n"
                     "Fehler: Die Zeile hat 3 Felder, erwartet werden 12.\n"
                     "Fehler: Die Zeile hat 0 Felder, erwartet werden 12.\n"
                     "42,27\t498,09\n"
                     "90\t10018,54\n");
    EXPECT_EQ(l.err, "");
}

TEST_F(Cli, StapelOhneFehlerEndetMitNull)
{
    std::string eingabe;
    for (int i = 0; i < 5000; ++i)
        eingabe += "0 0 0 0 0 0 0 0 0 " + std::to_string(i % 179 + 1) + " 0 0\n";
    const auto l = starte({"-"}, "C", eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 5000);
    EXPECT_EQ(l.aus.substr(0, 12), "90\t111.32\n90");
}

// A program that writes a line and waits for the answer gets it at once,
// before it closes the input.
TEST_F(Cli, StapelAntwortetSofortAufJedeZeile)
{
    int hin[2], zurueck[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(zurueck), 0);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, hin[0], 0);
    posix_spawn_file_actions_adddup2(&aktionen, zurueck[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, hin[1]);
    posix_spawn_file_actions_addclose(&aktionen, zurueck[0]);
    std::string programm = GROSSKREIS_CLI, strich = "-", lcAll = "LC_ALL=C";
    char* argv[] = {programm.data(), strich.data(), nullptr};
    char* envp[] = {lcAll.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &aktionen, nullptr, argv, envp), 0);
    posix_spawn_file_actions_destroy(&aktionen);
    close(hin[0]);
    close(zurueck[1]);

    for (const char* zeile : {"0 0 0 0 0 0 0 0 0 90 0 0\n", "1 2\n"}) {
        ASSERT_EQ(write(hin[1], zeile, std::strlen(zeile)), static_cast<ssize_t>(std::strlen(zeile)));
        pollfd warte{zurueck[0], POLLIN, 0};
        ASSERT_EQ(poll(&warte, 1, 10000), 1) << "no answer while the input is still open";
        char antwort[256] = {};
        ASSERT_GT(read(zurueck[0], antwort, sizeof antwort - 1), 0);
        EXPECT_EQ(std::string(antwort).back(), '\n');
    }
    close(hin[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(zurueck[0]);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(Cli, UeberlangeZeileWirdUebersprungen)
{
    const std::string eingabe =
        std::string(grosskreis::kMaxZeilenlaenge + 10, '1') + "\n" + "0 0 0 0 0 0 0 0 0 90 0 0\n";
    const auto l = starte({"-"}, "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "Fehler: Die Zeile ist länger als 1048576 Bytes.\n90\t10018.54\n");
}

TEST(Zeile, NullbyteImTextBleibtInDerMeldung)
{
    std::string aus;
    const std::string zeile("0 0 0 0 0 0 0 0 0 9\0x 0 0", 25);
    EXPECT_FALSE(grosskreis::verarbeiteZeile(zeile, ".", aus));
    EXPECT_EQ(aus, std::string("Fehler: '9\0x' ist kein gültiger Gleitkommawert\n", 48));
}

TEST(Zeile, ZaehltFelderUndNenntSie)
{
    std::string aus;
    EXPECT_FALSE(grosskreis::verarbeiteZeile("1", ".", aus));
    EXPECT_FALSE(grosskreis::verarbeiteZeile("1 2 3 4 5 6 7 8 9 10 11 12 13", ".", aus));
    EXPECT_TRUE(grosskreis::verarbeiteZeile(" \t0 0 0 0 0 0 0 0 0 90 0 0 \r", ".", aus));
    EXPECT_EQ(aus, "Fehler: Die Zeile hat 1 Feld, erwartet werden 12.\n"
                   "Fehler: Die Zeile hat 13 Felder, erwartet werden 12.\n"
                   "90\t10018.54\n");
}

struct Trennerfall {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* trenner;
};

TEST(Dezimaltrenner, FolgtLcAllDannLcNumericDannLang)
{
    const Trennerfall faelle[] = {
        {"de_DE.UTF-8", "", "", ","},  {"", "de_DE.UTF-8", "en_US.UTF-8", ","},
        {"", "", "fr_FR.UTF-8", ","},  {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "."},
        {"C", "de_DE.UTF-8", "", "."}, {"", "", "", "."},
        {"POSIX", "", "de_DE", "."},   {"C.UTF-8", "", "", "."},
        {"", "", "xx_YY", "."},        {"de_CH.UTF-8", "", "", "."},
        {"", "", "de_AT@euro", ","},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(grosskreis::dezimaltrennerFuer(f.lcAll, f.lcNumeric, f.lang), f.trenner)
            << f.lcAll << "|" << f.lcNumeric << "|" << f.lang;
}

} // namespace
