// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli: the program as a user runs it, its batch line handling,
// and the decimal separator taken from the environment.

#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Feldsatz.h"
#include "Festkomma.h"
#include "Gpxpruefung.h"
#include "Kommandozeile.h"
#include "Maskierung.h"
#include "Ortsliste.h"
#include "Ortsverzeichnis.h"
#include "Paare.h"
#include "Stapel.h"
#include "Teilungstext.h"
#include "Wegpunkte.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <ostream>
#include <poll.h>
#include <random>
#include <span>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using kommandozeile::Lauf;
using kommandozeile::lies;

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

    // `ein` and `aus` replace the standard input and output files when given
    // (a directory to read, /dev/full to write).
    Lauf starte(const std::vector<std::string>& argumente, const std::string& lcAll = "C",
                const std::string& eingabe = "", const std::string& einPfad = "",
                const std::string& ausPfad = "")
    {
        const std::string ein = einPfad.empty() ? verzeichnis_ + "/ein" : einPfad,
                          aus = ausPfad.empty() ? verzeichnis_ + "/aus" : ausPfad,
                          err = verzeichnis_ + "/err";
        if (einPfad.empty())
            std::ofstream(ein, std::ios::binary) << eingabe;

        std::vector<std::string> umgebung{"LC_ALL=" + lcAll, "LC_NUMERIC=", "LANG=", "PATH=/usr/bin:/bin"};
        if (ohneUmgebung_)
            umgebung.clear();
        return kommandozeile::starte(GROSSKREIS_CLI, argumente, umgebung, ein, aus, err, ausPfad.empty());
    }

    std::string verzeichnis_;
    bool ohneUmgebung_ = false; // run as env -i does: no environment at all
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

// The version is the project's, as CMake knows it.
TEST_F(Cli, VersionDesProjekts)
{
    const auto l = starte({"--version"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "grosskreis-cli " GROSSKREIS_VERSION "\n");
    EXPECT_EQ(l.err, "");
}

// The line after the message of a wrong call.
const std::string kVerweis = "»grosskreis-cli --help« zeigt alle Optionen.\n";

TEST_F(Cli, HilfeUndFalscherAufruf)
{
    auto l = starte({"--help"});
    EXPECT_EQ(l.status, 0);
    EXPECT_NE(l.aus.find("Aufruf: grosskreis-cli"), std::string::npos);
    EXPECT_EQ(l.err, "");

    // A wrong call: its message and one line pointing to the help, not the
    // help itself.
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{}, {"1", "2", "3"}, {"--bogus"}}) {
        l = starte(falsch);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        EXPECT_TRUE(l.err.starts_with("grosskreis-cli: ")) << l.err;
        EXPECT_EQ(std::count(l.err.begin(), l.err.end(), '\n'), 2) << l.err;
        EXPECT_TRUE(l.err.ends_with("\n" + kVerweis)) << l.err;
    }
}

// Whether `text` holds `wort` as a word of its own: not as part of a longer
// name ("kurs" in "loxodrome_kurs") nor of an option ("--wegpunkte").
bool nenntWort(std::string_view text, std::string_view wort)
{
    const auto wortzeichen = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    };
    for (std::size_t i = text.find(wort); i != std::string_view::npos; i = text.find(wort, i + 1)) {
        const std::size_t danach = i + wort.size();
        if ((i == 0 || !wortzeichen(text[i - 1])) && (danach == text.size() || !wortzeichen(text[danach])))
            return true;
    }
    return false;
}

// The help and the manual page name every field of the answers and of
// --orte, each by the name the answers write, so that neither falls behind
// a field that comes or is renamed. The help's lines of fields, made from
// those names, fit an 80-column terminal.
TEST_F(Cli, HilfeUndHandbuchNennenJedesFeld)
{
    using namespace grosskreis;
    std::vector<std::string_view> felder{kZeilenfeld, kFehlerfeld, kWegpunktefeld, kHinweisfeld};
    using Tafel = std::span<const char* const>;
    for (const Tafel tafel : {Tafel(kFelder),
                              Tafel(kWgs84Felder),
                              Tafel(kLoxodromenFelder),
                              Tafel(kWgs84LoxodromenFelder),
                              Tafel(kOrtFelder),
                              Tafel(kTrefferFelder),
                              Tafel(kTrefferArten),
                              Tafel(kIdFelder),
                              Tafel(kWegpunktFelder),
                              Tafel(kOrtslistenfelder),
                              Tafel(kKurseingabeFelder),
                              Tafel(kKurszielFelder),
                              Tafel(kLoxodromenzielFelder),
                              Tafel(kWgs84zielFelder),
                              Tafel(kWgs84LoxodromenzielFelder),
                              Tafel(kPositionFelder),
                              Tafel(kStandortFelder),
                              Tafel(kHinweisFelder),
                              Tafel(kNachbarfelder),
                              Tafel(kMissweisungsfelder)})
        felder.insert(felder.end(), tafel.begin(), tafel.end());
    felder.push_back(kMwKursfeld);

    const auto l = starte({"--help"});
    ASSERT_EQ(l.status, 0);
    const std::string handbuch = lies(GROSSKREIS_HANDBUCH);
    ASSERT_FALSE(handbuch.empty());
    for (const std::string_view feld : felder) {
        EXPECT_TRUE(nenntWort(l.aus, feld)) << feld << " fehlt in der Hilfe";
        EXPECT_TRUE(nenntWort(handbuch, feld)) << feld << " fehlt im Handbuch";
    }

    const std::size_t anfang = l.aus.find("\nFelder von csv");
    ASSERT_NE(anfang, std::string::npos);
    const std::size_t ende = l.aus.find("\n\n", anfang + 1);
    ASSERT_NE(ende, std::string::npos);
    std::istringstream abschnitt(l.aus.substr(anfang + 1, ende - anfang));
    for (std::string zeile; std::getline(abschnitt, zeile);) {
        const auto spalten = std::count_if(zeile.begin(), zeile.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(spalten, 79) << zeile;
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
// before it closes the input: on one thread, and with several, which must
// not wait for a chunk to fill.
TEST_F(Cli, StapelAntwortetSofortAufJedeZeile)
{
    struct Fall {
        std::vector<std::string> argumente;
        std::vector<const char*> zeilen;
        std::string_view antwort; // what each answer holds once
    };
    const Fall faelle[] = {
        {{"-"}, {"0 0 0 0 0 0 0 0 0 90 0 0\n", "1 2\n"}, "\n"},
        {{"-j", "2", "-"}, {"0 0 0 0 0 0 0 0 0 90 0 0\n", "1 2\n", "0 0 0 0 0 0 0 0 0 45 0 0\n"}, "\n"},
        {{"--format", "geojson", "-j", "2", "-"}, {"0 0 0 0 0 0 0 0 0 90 0 0\n", "1 2\n"}, "\"zeile\":"},
        {{"--paare", "--kopfzeile", "-j", "2"}, {"von;nach\n49 8;50 9\n", "1 2\n", "50 9;49 8\n"}, "\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente[0] + " " + f.argumente.back());
        int hin[2], zurueck[2];
        ASSERT_EQ(pipe(hin), 0);
        ASSERT_EQ(pipe(zurueck), 0);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, hin[0], 0);
        posix_spawn_file_actions_adddup2(&aktionen, zurueck[1], 1);
        posix_spawn_file_actions_addclose(&aktionen, hin[1]);
        posix_spawn_file_actions_addclose(&aktionen, zurueck[0]);
        std::vector<std::string> arg{GROSSKREIS_CLI};
        arg.insert(arg.end(), f.argumente.begin(), f.argumente.end());
        std::vector<char*> argv;
        for (std::string& a : arg)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string lcAll = "LC_ALL=C";
        char* envp[] = {lcAll.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp), 0);
        posix_spawn_file_actions_destroy(&aktionen);
        close(hin[0]);
        close(zurueck[1]);

        std::string aus;
        std::size_t antworten = 0;
        for (const char* zeile : f.zeilen) {
            ASSERT_EQ(write(hin[1], zeile, std::strlen(zeile)), static_cast<ssize_t>(std::strlen(zeile)));
            // Its answer, while the input is still open.
            ++antworten;
            for (;;) {
                std::size_t da = 0;
                for (std::size_t i = aus.find(f.antwort); i != std::string::npos;
                     i = aus.find(f.antwort, i + 1))
                    ++da;
                if (da >= antworten)
                    break;
                pollfd warte{zurueck[0], POLLIN, 0};
                ASSERT_EQ(poll(&warte, 1, 10000), 1) << "no answer while the input is still open: " << aus;
                char stueck[8192];
                const ssize_t n = read(zurueck[0], stueck, sizeof stueck);
                ASSERT_GT(n, 0) << aus;
                aus.append(stueck, static_cast<std::size_t>(n));
            }
        }
        close(hin[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        close(zurueck[0]);
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

TEST_F(Cli, UeberlangeZeileWirdUebersprungen)
{
    const std::string eingabe =
        std::string(grosskreis::kMaxZeilenlaenge + 10, '1') + "\n" + "0 0 0 0 0 0 0 0 0 90 0 0\n";
    const auto l = starte({"-"}, "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "Fehler: Die Zeile ist länger als 1048576 Bytes.\n90\t10018.54\n");
}

// The same five lines in every format: two routes, one across the 180°
// meridian, one along the equator (no vertex, and a German decimal comma),
// and two bad lines whose messages hold a comma and a quote.
const std::string kFormatEingabe = "49 18 21 52 31 0 8 27 11 13 24 0\n"
                                   "1 2 3\n"
                                   "35 41 0 37 47 0 139 41 0 -122 -25 0\n"
                                   "0 0 0 0 0 0 0 0 0 9\"x 0 0\n"
                                   "0 0 0 0 0 0 0 0 0 90 0 0,5\n";

struct Erwartet {
    double km, sm, mi, kurs, endkurs;
    std::optional<bool> scheitelAufRoute; // nothing: no vertex
    double vonBreite, vonLaenge;
};

struct Antwort {
    std::uint64_t zeile;
    std::optional<Erwartet> fakten;
    const char* fehler;
};

const Antwort kFormatAntworten[] = {
    {1, Erwartet{498.08, 268.94, 309.49, 42.27, 46.11, false, 49.305833, 8.453056}, nullptr},
    {2, {}, "Die Zeile hat 3 Felder, erwartet werden 12."},
    {3, Erwartet{8280.5, 4471.11, 5145.26, 54.37, 123.35, true, 35.683333, 139.683333}, nullptr},
    {4, {}, "'9\"x' ist kein gültiger Gleitkommawert"},
    {5, Erwartet{10018.55, 5409.58, 6225.24, 90, 90, std::nullopt, 0, 0}, nullptr},
};

const std::vector<std::string> kKopf{
    "zeile",           "entfernung_km",   "entfernung_sm",      "entfernung_mi", "anfangskurs", "endkurs",
    "scheitel_breite", "scheitel_laenge", "scheitel_auf_route", "von_breite",    "von_laenge",  "nach_breite",
    "nach_laenge",     "fehler"};

// RFC 4180: records end in CRLF; a field in quotes may hold commas, line
// breaks and doubled quotes. Anything else (a bare quote or line break) fails.
std::vector<std::vector<std::string>> liesCsv(std::string_view text)
{
    std::vector<std::vector<std::string>> saetze;
    std::vector<std::string> satz;
    std::string feld;
    bool inAnfuehrung = false, angefuehrt = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inAnfuehrung) {
            if (c != '"')
                feld += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                feld += text[++i];
            else
                inAnfuehrung = false;
        } else if (c == '"' && feld.empty() && !angefuehrt) {
            inAnfuehrung = angefuehrt = true;
        } else if (c == ',' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            satz.push_back(std::move(feld));
            feld.clear();
            angefuehrt = false;
            if (c == '\r') {
                saetze.push_back(std::move(satz));
                satz.clear();
                ++i;
            }
        } else if (c == '"' || c == '\r' || c == '\n' || angefuehrt) {
            ADD_FAILURE() << "kein RFC 4180 bei Byte " << i;
            return saetze;
        } else {
            feld += c;
        }
    }
    EXPECT_FALSE(inAnfuehrung);
    EXPECT_TRUE(satz.empty() && feld.empty()) << "letzter Satz ohne CRLF";
    return saetze;
}

double csvZahl(const std::string& feld)
{
    std::size_t gelesen = 0;
    const double x = std::stod(feld, &gelesen);
    EXPECT_EQ(gelesen, feld.size()) << feld;
    return x;
}

// The facts of one JSON record (or GeoJSON properties) against the table.
void pruefeJsonSatz(const nlohmann::json& j, const Antwort& a)
{
    SCOPED_TRACE("Zeile " + std::to_string(a.zeile));
    ASSERT_TRUE(j.is_object());
    ASSERT_TRUE(j["zeile"].is_number_unsigned());
    EXPECT_EQ(j["zeile"], a.zeile);
    if (a.fehler) {
        EXPECT_EQ(j.size(), 2u);
        EXPECT_EQ(j["fehler"], a.fehler);
        return;
    }
    EXPECT_FALSE(j.contains("fehler"));
    const Erwartet& e = *a.fakten;
    for (const char* name : grosskreis::kFelder)
        if (!std::string_view(name).starts_with("scheitel")) {
            EXPECT_TRUE(j.at(name).is_number()) << name;
        }
    EXPECT_EQ(j["entfernung_km"], e.km);
    EXPECT_EQ(j["entfernung_sm"], e.sm);
    EXPECT_EQ(j["entfernung_mi"], e.mi);
    EXPECT_EQ(j["anfangskurs"], e.kurs);
    EXPECT_EQ(j["endkurs"], e.endkurs);
    EXPECT_EQ(j["von_breite"], e.vonBreite);
    EXPECT_EQ(j["von_laenge"], e.vonLaenge);
    if (e.scheitelAufRoute) {
        EXPECT_TRUE(j["scheitel_breite"].is_number());
        EXPECT_TRUE(j["scheitel_laenge"].is_number());
        EXPECT_EQ(j["scheitel_auf_route"], *e.scheitelAufRoute);
    } else {
        EXPECT_TRUE(j["scheitel_breite"].is_null());
        EXPECT_TRUE(j["scheitel_laenge"].is_null());
        EXPECT_TRUE(j["scheitel_auf_route"].is_null());
    }
}

// Numbers with a point even where the user's separator is a comma.
TEST_F(Cli, CsvNachRfc4180MitPunkt)
{
    const auto l = starte({"--format", "csv", "-"}, "de_DE.UTF-8", kFormatEingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "");
    EXPECT_NE(l.aus.find("\"Die Zeile hat 3 Felder, erwartet werden 12.\""), std::string::npos);
    const auto saetze = liesCsv(l.aus);
    ASSERT_EQ(saetze.size(), 1 + std::size(kFormatAntworten));
    EXPECT_EQ(saetze[0], kKopf);
    for (std::size_t i = 0; i < std::size(kFormatAntworten); ++i) {
        const Antwort& a = kFormatAntworten[i];
        const auto& s = saetze[i + 1];
        SCOPED_TRACE("Zeile " + std::to_string(a.zeile));
        ASSERT_EQ(s.size(), kKopf.size());
        EXPECT_EQ(s[0], std::to_string(a.zeile));
        if (a.fehler) {
            EXPECT_EQ(s.back(), a.fehler);
            EXPECT_TRUE(std::all_of(s.begin() + 1, s.end() - 1, [](const auto& f) { return f.empty(); }));
            continue;
        }
        const Erwartet& e = *a.fakten;
        EXPECT_EQ(s.back(), "");
        EXPECT_EQ(csvZahl(s[1]), e.km);
        EXPECT_EQ(csvZahl(s[2]), e.sm);
        EXPECT_EQ(csvZahl(s[3]), e.mi);
        EXPECT_EQ(csvZahl(s[4]), e.kurs);
        EXPECT_EQ(csvZahl(s[5]), e.endkurs);
        EXPECT_EQ(s[8], e.scheitelAufRoute ? (*e.scheitelAufRoute ? "true" : "false") : "");
        EXPECT_EQ(csvZahl(s[9]), e.vonBreite);
        EXPECT_EQ(csvZahl(s[10]), e.vonLaenge);
    }
}

TEST_F(Cli, JsonEinObjektJeZeile)
{
    const auto l = starte({"--format", "json", "-"}, "de_DE.UTF-8", kFormatEingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "");
    std::istringstream zeilen(l.aus);
    std::string zeile;
    std::size_t i = 0;
    while (std::getline(zeilen, zeile)) {
        ASSERT_LT(i, std::size(kFormatAntworten));
        pruefeJsonSatz(nlohmann::json::parse(zeile), kFormatAntworten[i++]);
    }
    EXPECT_EQ(i, std::size(kFormatAntworten));
}

TEST_F(Cli, GeojsonEineFeatureCollection)
{
    const auto l = starte({"--format", "geojson", "-"}, "de_DE.UTF-8", kFormatEingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "");
    const auto j = nlohmann::json::parse(l.aus);
    EXPECT_EQ(j["type"], "FeatureCollection");
    const auto& merkmale = j["features"];
    ASSERT_EQ(merkmale.size(), std::size(kFormatAntworten));
    for (std::size_t i = 0; i < merkmale.size(); ++i) {
        EXPECT_EQ(merkmale[i]["type"], "Feature");
        pruefeJsonSatz(merkmale[i]["properties"], kFormatAntworten[i]);
        EXPECT_EQ(merkmale[i]["geometry"].is_null(), kFormatAntworten[i].fehler != nullptr);
    }

    // [longitude, latitude], from the start to the destination, a point at
    // least every 100 km.
    const auto& speyerBerlin = merkmale[0]["geometry"];
    EXPECT_EQ(speyerBerlin["type"], "LineString");
    const auto& punkte = speyerBerlin["coordinates"];
    ASSERT_GE(punkte.size(), 6u);
    EXPECT_EQ(punkte.front(), nlohmann::json({8.453056, 49.305833}));
    EXPECT_EQ(punkte.back(), nlohmann::json({13.4, 52.516667}));

    // Split where it crosses the 180° meridian.
    const auto& tokioSanFrancisco = merkmale[2]["geometry"];
    EXPECT_EQ(tokioSanFrancisco["type"], "MultiLineString");
    const auto& teile = tokioSanFrancisco["coordinates"];
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[0].front(), nlohmann::json({139.683333, 35.683333}));
    EXPECT_EQ(teile[0].back()[0], 180.0);
    EXPECT_EQ(teile[1].front()[0], -180.0);
    EXPECT_EQ(teile[0].back()[1], teile[1].front()[1]);
    // Exactly where the great circle crosses (GeographicLib on the sphere:
    // 48.1993466°), not on the straight step between two points 100 km
    // apart, which misses it by 0.0015°.
    EXPECT_EQ(teile[0].back()[1], 48.199347);
    EXPECT_EQ(teile[1].back(), nlohmann::json({-122.416667, 37.783333}));
    EXPECT_GE(teile[0].size() + teile[1].size(), 8280 / 100 + 1u);
}

// Over a pole the route reaches latitude 90 on the meridian it came up and
// goes on from there on the other: two parts where the longitude jumps,
// every point on one of the two meridians, none along the pole's edge.
TEST_F(Cli, GeojsonUeberDenPol)
{
    const auto l = starte(
        {"--format", "geojson", "80", "0", "0", "80", "0", "0", "10", "0", "0", "-170", "0", "0"}, "C.UTF-8");
    ASSERT_EQ(l.status, 0) << l.err;
    const auto geometrie = nlohmann::json::parse(l.aus)["features"][0]["geometry"];
    EXPECT_EQ(geometrie["type"], "MultiLineString");
    const auto& teile = geometrie["coordinates"];
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[0].front(), nlohmann::json({10, 80}));
    EXPECT_EQ(teile[0].back(), nlohmann::json({10, 90}));
    EXPECT_EQ(teile[1].front(), nlohmann::json({-170, 90}));
    EXPECT_EQ(teile[1].back(), nlohmann::json({-170, 80}));
    for (std::size_t i = 0; i < 2; ++i)
        for (const auto& p : teile[i])
            EXPECT_EQ(p[0], i == 0 ? 10 : -170) << p;
}

// A rejected text with an escape character and a byte that is not UTF-8:
// JSON carries the escape exactly (as \u001b, so the line stays clean) and
// the byte as U+FFFD; CSV, like the text format, shows both as escapes.
TEST_F(Cli, SteuerzeichenInJsonUndCsv)
{
    const std::string eingabe = "0 0 0 0 0 0 0 0 0 9\x1b\xff 0 0\n";
    auto l = starte({"--format", "json", "-"}, "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus.find('\x1b'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(l.aus)["fehler"], "'9\x1b\xef\xbf\xbd' ist kein gültiger Gleitkommawert");

    l = starte({"--format", "csv", "-"}, "C", eingabe);
    const auto saetze = liesCsv(l.aus);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1].back(), "'9\\x1b\\xff' ist kein gültiger Gleitkommawert");
}

TEST_F(Cli, EinzelrechnungInJedemFormat)
{
    const std::vector<std::string> texte{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
    const auto mit = [&](std::vector<std::string> optionen) {
        optionen.insert(optionen.end(), texte.begin(), texte.end());
        return starte(optionen, "de_DE.UTF-8");
    };
    auto l = mit({"--format", "text"});
    EXPECT_EQ(l.aus, "42,27\t498,08\n");
    l = mit({"--format", "json"});
    pruefeJsonSatz(nlohmann::json::parse(l.aus), kFormatAntworten[0]);
    l = mit({"--format", "geojson"});
    pruefeJsonSatz(nlohmann::json::parse(l.aus)["features"][0]["properties"], kFormatAntworten[0]);
    l = mit({"--format", "csv"});
    EXPECT_EQ(liesCsv(l.aus).size(), 2u);

    // A failure goes to stderr alone, whatever the format.
    for (const char* format : {"csv", "json", "geojson"}) {
        l = starte({"--format", format, "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"});
        EXPECT_EQ(l.status, 1);
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(l.err, "grosskreis-cli: Ungültige Gleitkommaoperation\n");
    }
}

// The ellipsoid's facts next to the sphere's (values from GeodSolve -i).
TEST_F(Cli, Wgs84InTextUndJson)
{
    const std::string eingabe = "49 18 21 52 31 0 8 27 11 13 24 0\n"
                                "95 0 0 0 0 0 10 0 0 0 0 0\n"; // no place on the ellipsoid
    auto l = starte({"--wgs84", "-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "42,27\t498,08\t42,35\t498,42\t46,19\t0,07\n"
                     "190,04\t10566,65\t-\t-\t-\t-\n");

    l = starte({"--wgs84", "--format", "json", "-"}, "C", eingabe);
    std::istringstream zeilen(l.aus);
    std::string zeile;
    std::getline(zeilen, zeile);
    auto j = nlohmann::json::parse(zeile);
    EXPECT_EQ(j["wgs84_entfernung_km"], 498.42);
    EXPECT_EQ(j["wgs84_anfangskurs"], 42.35);
    EXPECT_EQ(j["wgs84_endkurs"], 46.19);
    EXPECT_EQ(j["wgs84_abweichung_prozent"], 0.07);
    std::getline(zeilen, zeile);
    j = nlohmann::json::parse(zeile);
    EXPECT_TRUE(j["wgs84_entfernung_km"].is_null());
    EXPECT_TRUE(j["entfernung_km"].is_number());
}

TEST_F(Cli, LeereEingabeGibtLeereSammlung)
{
    auto l = starte({"--format", "geojson", "-"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(nlohmann::json::parse(l.aus),
              nlohmann::json::parse(R"({"type":"FeatureCollection","features":[]})"));
    l = starte({"--format", "csv", "-"});
    EXPECT_EQ(liesCsv(l.aus), std::vector<std::vector<std::string>>{kKopf});
}

// --- Sailing: the rhumb line, waypoints, GPX -------------------------------

// The rhumb line beside the great circle in every format (values checked
// against RhumbSolve in test_segeln and test_ellipsoid).
TEST_F(Cli, LoxodromeInTextCsvUndJson)
{
    // The second start lies beyond the pole, at 85° N 170° W: the great
    // circle runs over the pole, the rhumb line a fifth longer round it.
    const std::string eingabe = "49 18 21 52 31 0 8 27 11 13 24 0\n"
                                "95 0 0 0 0 0 10 0 0 0 0 0\n"; // no place on the ellipsoid
    auto l = starte({"--loxodrome", "-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "42,27\t498,08\t44,16\t498,18\t0,1\t0,02\n"
                     "190,04\t10566,65\t136,54\t13035,01\t2468,36\t23,36\n");
    l = starte({"--wgs84", "--loxodrome", "-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(
        l.aus,
        "42,27\t498,08\t42,35\t498,42\t46,19\t0,07\t44,16\t498,18\t0,1\t0,02\t44,23\t498,51\t0,09\t0,02\n"
        "190,04\t10566,65\t-\t-\t-\t-\t136,54\t13035,01\t2468,36\t23,36\t-\t-\t-\t-\n");

    l = starte({"--loxodrome", "--wgs84", "--format", "csv", "-"}, "C", eingabe);
    const auto saetze = liesCsv(l.aus);
    ASSERT_EQ(saetze.size(), 3u);
    std::vector<std::string> kopf(kKopf.begin(), kKopf.end() - 1);
    using namespace grosskreis;
    for (const auto* felder : {&kWgs84Felder, &kLoxodromenFelder, &kWgs84LoxodromenFelder})
        kopf.insert(kopf.end(), std::begin(*felder), std::end(*felder));
    kopf.push_back("fehler");
    EXPECT_EQ(saetze[0], kopf);
    ASSERT_EQ(saetze[1].size(), kopf.size());
    EXPECT_EQ(
        std::vector<std::string>(saetze[1].end() - 9, saetze[1].end()),
        (std::vector<std::string>{"44.16", "498.18", "0.1", "0.02", "44.23", "498.51", "0.09", "0.02", ""}));

    l = starte({"--loxodrome", "--format", "json", "-"}, "C", eingabe);
    const auto j = nlohmann::json::parse(l.aus.substr(0, l.aus.find('\n')));
    EXPECT_EQ(j["loxodrome_kurs"], 44.16);
    EXPECT_EQ(j["loxodrome_entfernung_km"], 498.18);
    EXPECT_EQ(j["loxodrome_mehr_km"], 0.1);
    EXPECT_EQ(j["loxodrome_mehr_prozent"], 0.02);
    EXPECT_FALSE(j.contains("wgs84_loxodrome_kurs"));
}

// csv, json and geojson name the same fields in the same order whatever
// groups the options ask for: the csv header (without "fehler"), the keys
// of a json record and those of a geojson route's properties.
TEST(Ausgabe, DieselbenFelderInDerselbenReihenfolge)
{
    using namespace grosskreis;
    const Route route = Route::ausGrad({49.3, 8.45}, {52.5, 13.4});
    const auto schluessel = [](const nlohmann::ordered_json& j) {
        std::vector<std::string> namen;
        for (const auto& eintrag : j.items())
            namen.push_back(eintrag.key());
        return namen;
    };
    for (int wahl = 0; wahl < 8; ++wahl) {
        SCOPED_TRACE("wgs84 " + std::to_string(wahl & 1) + ", loxodrome " + std::to_string(wahl >> 1 & 1) +
                     ", orte " + std::to_string(wahl >> 2 & 1));
        Ausgabeoptionen o(Format::Csv, wahl & 1);
        o.loxodrome = wahl & 2;
        o.orte = wahl & 4;
        const auto antwort = [&](Format format) {
            o.format = format;
            Ausgabe ausgabe(o);
            ausgabe.anfang();
            ausgabe.ergebnis(1, route, {"Speyer", "Berlin"});
            ausgabe.ende();
            return ausgabe.puffer();
        };
        const std::string csv = antwort(Format::Csv);
        std::vector<std::string> kopf;
        std::istringstream zeile(csv.substr(0, csv.find('\r')));
        for (std::string name; std::getline(zeile, name, ',');)
            kopf.push_back(name);
        ASSERT_EQ(kopf.back(), "fehler");
        kopf.pop_back();
        EXPECT_EQ(schluessel(nlohmann::ordered_json::parse(antwort(Format::Json))), kopf);
        const auto geo = nlohmann::ordered_json::parse(antwort(Format::GeoJson));
        EXPECT_EQ(schluessel(geo["features"][0]["properties"]), kopf);
    }
}

const std::vector<std::string> kSydneyLondon{"--von", "33°52'S 151°12'E", "--nach", "51°30'N 0°7'W"};

std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Several threads write byte for byte what one writes, in every format,
// failed lines and all, with and without a header; enough lines for many
// chunks. A file on standard input takes every core by default.
TEST_F(Cli, MehrereKerneSchreibenDasselbe)
{
    std::mt19937 zufall(7);
    const auto grad = [&](int n) { return std::to_string(static_cast<int>(zufall() % (2 * n + 1)) - n); };
    // A byte-order mark, a line too long, CRLF and no line break at the end.
    std::string zwoelf = "\xef\xbb\xbf", paare = "nr;von;nach\n";
    for (int i = 0; i < 2000; ++i) {
        if (i == 1000)
            zwoelf += std::string(grosskreis::kMaxZeilenlaenge + 1, '1') + "\n";
        else if (i % 17 == 0)
            zwoelf += "0 0 0 0 0 0 0 0 0 " + grad(179) + " 0 0\r\n";
        if (i % 13 == 0)
            zwoelf += "1 2 3\n";
        else if (i % 31 == 0)
            zwoelf += "0 0 0 0 0 0 0 0 0 0 0 0\n";
        else
            zwoelf += grad(89) + " 0 0 " + grad(89) + " 0 0 " + grad(179) + " 0 0 " + grad(179) + " 0 0\n";
        paare += std::to_string(i) + ";" + (i % 11 == 0 ? std::string("Xyzzy") : grad(89) + " " + grad(179)) +
                 ";" + (i % 7 == 0 ? std::string("FRA") : grad(89) + " " + grad(179)) + "\n";
    }
    zwoelf += "0 0 0 0 0 0 0 0 0 90 0 0";
    for (const char* format : {"text", "csv", "json", "geojson", "gpx"}) {
        std::vector<std::string> basis{"--format", format};
        if (std::string_view(format) != "text" && std::string_view(format) != "csv")
            basis = mit(basis, {"--wegpunkte", "20°"});
        for (const bool mitPaaren : {false, true}) {
            SCOPED_TRACE(std::string(format) + (mitPaaren ? " --paare" : " -"));
            const auto art =
                mitPaaren ? mit(basis, {"--paare", "--kopfzeile", "--id-spalte", "nr"}) : mit(basis, {"-"});
            const std::string& eingabe = mitPaaren ? paare : zwoelf;
            const auto einer = starte(mit({"-j", "1"}, art), "C", eingabe);
            ASSERT_EQ(einer.status, 1) << einer.err;
            ASSERT_GT(einer.aus.size(), 2000u);
            for (const auto& kerne : {std::vector<std::string>{"-j", "2"}, {"-j3"}, {}}) {
                const auto l = starte(mit(kerne, art), "C", eingabe);
                EXPECT_EQ(l.status, einer.status);
                EXPECT_TRUE(l.aus == einer.aus)
                    << "stdout differs, " << l.aus.size() << " bytes against " << einer.aus.size();
                EXPECT_EQ(l.err, einer.err);
            }
        }
    }
}

// The waypoints of Sydney - London at every 10th meridian, as the core
// computes them (test_segeln checks those against GeodSolve).
grosskreis::Wegpunkte sydneyLondon()
{
    const auto route = grosskreis::Route::ausGrad({-(33 + 52 / 60.0), 151.2}, {51.5, -7 / 60.0});
    return grosskreis::wegpunkte(route, grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 10});
}

TEST_F(Cli, WegpunkteInJson)
{
    auto l = starte(mit({"--format", "json", "--wegpunkte", "10°"}, kSydneyLondon));
    ASSERT_EQ(l.status, 0) << l.err;
    const auto j = nlohmann::json::parse(l.aus);
    const auto erwartet = sydneyLondon();
    ASSERT_EQ(j["wegpunkte"].size(), erwartet.punkte.size());
    EXPECT_EQ(j["wegpunkte"].size(), 18u);
    EXPECT_TRUE(j["wegpunkte_hinweis"].is_null());
    for (std::size_t i = 0; i < erwartet.punkte.size(); ++i) {
        const auto& p = j["wegpunkte"][i];
        const auto& e = erwartet.punkte[i];
        EXPECT_EQ(p["nr"], i);
        EXPECT_EQ(p["name"], grosskreis::wegpunktname(i, erwartet.punkte.size()));
        EXPECT_NEAR(p["breite"].get<double>(), e.punkt.breite, 5e-7);
        EXPECT_NEAR(p["laenge"].get<double>(), e.punkt.laenge, 5e-7);
        EXPECT_EQ(p["ab_start_km"], e.abStartKm);
        if (e.weiter) {
            EXPECT_EQ(p["kurs"], e.weiter->kurs);
            EXPECT_EQ(p["strecke_km"], e.weiter->streckeKm);
        } else {
            EXPECT_TRUE(p["kurs"].is_null());
            EXPECT_TRUE(p["strecke_km"].is_null());
        }
    }
    EXPECT_EQ(j["wegpunkte"][1]["name"], "WP01");
    EXPECT_EQ(j["wegpunkte"][17]["name"], "nach");

    // Along a meridian there is nothing to cross: it says so.
    l = starte({"--format", "json", "--wegpunkte", "5°", "10", "0", "0", "20", "0", "0", "5", "0", "0", "5",
                "0", "0"});
    const auto m = nlohmann::json::parse(l.aus);
    EXPECT_EQ(m["wegpunkte"].size(), 2u);
    EXPECT_EQ(m["wegpunkte_hinweis"], "Die Route folgt einem Meridian und kreuzt keinen anderen.");
}

// Every line stays one line: the waypoints' Point Features follow the
// route's Feature on it.
TEST_F(Cli, WegpunkteInGeojson)
{
    const std::string eingabe = "49 18 21 52 31 0 8 27 11 13 24 0\n"
                                "1 2 3\n"
                                "35 41 0 37 47 0 139 41 0 -122 -25 0\n";
    const auto l = starte({"--format", "geojson", "--wegpunkte", "500km", "-"}, "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 5);
    const auto j = nlohmann::json::parse(l.aus);
    // Speyer - Berlin: start and destination; line 2: an error; Tokio - San
    // Francisco, 8280.5 km: 16 waypoints between.
    const auto& f = j["features"];
    ASSERT_EQ(f.size(), 1u + 2 + 1 + 1 + 18);
    EXPECT_EQ(f[0]["geometry"]["type"], "LineString");
    EXPECT_TRUE(f[0]["properties"]["wegpunkte_hinweis"].is_null());
    EXPECT_FALSE(f[0]["properties"].contains("wegpunkte"));
    EXPECT_EQ(f[1]["geometry"]["type"], "Point");
    EXPECT_EQ(f[1]["properties"]["zeile"], 1);
    EXPECT_EQ(f[1]["properties"]["name"], "von");
    EXPECT_EQ(f[2]["properties"]["name"], "nach");
    EXPECT_EQ(f[2]["properties"]["ab_start_km"], 498.08);
    EXPECT_TRUE(f[2]["properties"]["kurs"].is_null());
    EXPECT_EQ(f[3]["properties"]["fehler"], "Die Zeile hat 3 Felder, erwartet werden 12.");
    EXPECT_EQ(f[4]["geometry"]["type"], "MultiLineString");
    EXPECT_EQ(f[6]["properties"]["name"], "WP01");
    EXPECT_EQ(f[6]["properties"]["zeile"], 3);
    EXPECT_EQ(f[6]["properties"]["ab_start_km"], 500);
    EXPECT_EQ(f[6]["geometry"]["coordinates"].size(), 2u);
    EXPECT_EQ(f[22]["properties"]["name"], "nach");
}

// GPX for a chart plotter: one file that the schema accepts and gpsbabel
// reads with the same points as the core's table, start and destination
// named as they were given.
TEST_F(Cli, GpxValidiertUndGpsbabelLiestDieWegpunkte)
{
    const auto l = starte(mit({"--format", "gpx", "--wegpunkte", "10°"}, kSydneyLondon));
    ASSERT_EQ(l.status, 0) << l.err;
    const std::string datei = verzeichnis_ + "/aus";
    EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
    std::string fehler;
    const auto gelesen = gpxpruefung::gelesenVonGpsbabel(datei, "rte", fehler);
    EXPECT_EQ(fehler, "");
    const auto erwartet = sydneyLondon();
    ASSERT_EQ(gelesen.size(), erwartet.punkte.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        const std::string name = i == 0 ? kSydneyLondon[1]
                                 : i + 1 == gelesen.size()
                                     ? kSydneyLondon[3]
                                     : grosskreis::wegpunktname(i, erwartet.punkte.size());
        EXPECT_EQ(gelesen[i].name, name);
        EXPECT_NEAR(gelesen[i].breite, erwartet.punkte[i].punkt.breite, 5e-7) << i;
        EXPECT_NEAR(gelesen[i].laenge, erwartet.punkte[i].punkt.laenge, 5e-7) << i;
    }
    EXPECT_NE(l.aus.find("creator=\"Großkreisrechner "), std::string::npos);
    EXPECT_NE(l.aus.find("<desc>Start. Kurs 319.48° für 171.87 km bis WP01</desc>"), std::string::npos);
}

// In batch mode a bad line is left out of the file, named on stderr, and
// ends the run with 1; a waypoint on the 180° meridian is written at -180.
TEST_F(Cli, GpxStapelLaesstFehlerAus)
{
    const std::string eingabe = "35 41 0 37 47 0 139 41 0 -122 -25 0\n"
                                "1 2 3\n"
                                "10 0 0 20 0 0 5 0 0 5 0 0\n"
                                "0 0 0 0 0 0 0 0 0 0 0 0\n";
    const auto l = starte({"--format", "gpx", "--wegpunkte", "10°", "-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "Zeile 2: Die Zeile hat 3 Felder, erwartet werden 12.\n"
                     "Zeile 4: Ungültige Gleitkommaoperation\n");
    const std::string datei = verzeichnis_ + "/aus";
    EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
    std::string fehler;
    const auto gelesen = gpxpruefung::gelesenVonGpsbabel(datei, "rte", fehler);
    EXPECT_EQ(fehler, "");
    // Tokio - San Francisco: start, 10 crossings, destination; then the
    // route along a meridian: start and destination.
    ASSERT_EQ(gelesen.size(), 12u + 2);
    EXPECT_EQ(gelesen[5].name, "WP05");
    EXPECT_NEAR(gelesen[5].breite, 48.199347, 1e-6);
    EXPECT_EQ(gelesen[5].laenge, -180);
    EXPECT_EQ(l.aus.find("lon=\"180\""), std::string::npos);
    // Twelve values name the route after its positions; its number is the
    // line's.
    EXPECT_NE(
        l.aus.find("<name>10 5 – 20 5</name>\n    <desc>Großkreis 1113,17 km, Anfangskurs 360,00°</desc>\n"
                   "    <number>3</number>"),
        std::string::npos);
    EXPECT_EQ(l.aus.find("<number>2</number>"), std::string::npos);
    // Descriptions in the user's notation.
    EXPECT_NE(l.aus.find("<desc>Großkreis 8280,50 km, Anfangskurs 54,37°</desc>"), std::string::npos);
}

// Great-circle distance in km on the calculator's sphere, for checking the
// spacing of a track.
double kugelabstandKm(const gpxpruefung::Punkt& a, const gpxpruefung::Punkt& b)
{
    constexpr double kGrad = 3.14159265358979323846 / 180;
    const double sinBreite = std::sin((b.breite - a.breite) * kGrad / 2);
    const double sinLaenge = std::sin((b.laenge - a.laenge) * kGrad / 2);
    const double h = sinBreite * sinBreite +
                     std::cos(a.breite * kGrad) * std::cos(b.breite * kGrad) * sinLaenge * sinLaenge;
    return 2 * 6378 * std::asin(std::sqrt(h));
}

// GPX from the command line names the route and its ends after the places
// or codes, or the texts as given, or with the twelve values after the
// positions; the great circle follows as a track with a point at least
// every 10 km, so that a chart does not draw a route over the pole as a
// straight line; and there is no link to anywhere.
struct Gpxfall {
    const char* name;
    std::vector<std::string> argumente;
    std::string eingabe;
    const char* von;
    const char* nach;
    bool ueberDenPol;
};

const Gpxfall kGpxfaelle[] = {
    {"Ort_und_Code", {"--von", "Speyer", "--nach", "JFK"}, "", "Speyer", "JFK", false},
    {"Paare", {"--paare"}, "Speyer;JFK\n", "Speyer", "JFK", false},
    {"Positionstexte", {"--von", "80 10", "--nach", "80 -170"}, "", "80 10", "80 -170", true},
    {"zwoelf_Werte", {"-"}, "80 0 0 80 0 0 10 0 0 -170 0 0\n", "80 10", "80 -170", true},
};

void PrintTo(const Gpxfall& f, std::ostream* os)
{
    *os << f.name;
}

class Gpxdatei : public Cli, public ::testing::WithParamInterface<Gpxfall> {};

TEST_P(Gpxdatei, NamenUndSpurDesGrosskreises)
{
    const Gpxfall& f = GetParam();
    std::vector<std::string> argumente{"--format", "gpx", "--wegpunkte", "500km"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const auto l = starte(argumente, "C", f.eingabe);
    ASSERT_EQ(l.status, 0) << l.err;
    const std::string datei = verzeichnis_ + "/aus";
    EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
    EXPECT_EQ(l.aus.find("<link"), std::string::npos);
    const std::string name = std::string(f.von) + " – " + f.nach;
    EXPECT_NE(l.aus.find("<rte>\n    <name>" + name + "</name>"), std::string::npos) << l.aus.substr(0, 900);
    EXPECT_NE(l.aus.find("<trk>\n    <name>Großkreis " + name + "</name>\n    <number>1</number>"),
              std::string::npos);

    std::string fehler;
    const auto route = gpxpruefung::gelesenVonGpsbabel(datei, "rte", fehler);
    ASSERT_GE(route.size(), 2u) << fehler;
    EXPECT_EQ(route.front().name, f.von);
    EXPECT_EQ(route.back().name, f.nach);
    const auto spur = gpxpruefung::gelesenVonGpsbabel(datei, "trk", fehler);
    ASSERT_GE(spur.size(), 2u) << fehler;
    EXPECT_EQ(spur.front().breite, route.front().breite);
    EXPECT_EQ(spur.front().laenge, route.front().laenge);
    EXPECT_EQ(spur.back().breite, route.back().breite);
    EXPECT_EQ(spur.back().laenge, route.back().laenge);
    double hoechste = -90;
    for (std::size_t i = 1; i < spur.size(); ++i) {
        ASSERT_LE(kugelabstandKm(spur[i - 1], spur[i]), 10.001) << i;
        hoechste = std::max(hoechste, spur[i].breite);
    }
    if (f.ueberDenPol) {
        EXPECT_GT(hoechste, 89.9);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Gpxdatei, ::testing::ValuesIn(kGpxfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The tracks of a batch follow all its routes, as GPX wants them, in the
// order of the lines, however many there are: beyond a MiB they wait in a
// temporary file.
TEST_F(Cli, GpxSpurenFolgenAllenRouten)
{
    std::string eingabe;
    constexpr int kLang = 40; // Sydney - London, 1 703 track points each
    for (int i = 0; i < kLang; ++i)
        eingabe += "-33 -52 0 51 30 0 151 12 0 0 -7 0\n";
    eingabe += "1 2 3\n";
    eingabe += "49 18 21 52 31 0 8 27 11 13 24 0\n";
    const auto l = starte({"--format", "gpx", "-"}, "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "Zeile 41: Die Zeile hat 3 Felder, erwartet werden 12.\n");
    EXPECT_GT(l.aus.size(), std::size_t{2} << 20);
    const std::string datei = verzeichnis_ + "/aus";
    EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
    const std::size_t ersteSpur = l.aus.find("<trk>");
    ASSERT_NE(ersteSpur, std::string::npos);
    EXPECT_LT(l.aus.rfind("</rte>"), ersteSpur);
    std::vector<int> nummern;
    for (std::size_t p = l.aus.find("<trk>"); p != std::string::npos; p = l.aus.find("<trk>", p + 1)) {
        const std::size_t n = l.aus.find("<number>", p) + 8;
        nummern.push_back(std::atoi(l.aus.c_str() + n));
    }
    std::vector<int> erwartet(kLang);
    for (int i = 0; i < kLang; ++i)
        erwartet[std::size_t(i)] = i + 1;
    erwartet.push_back(kLang + 2);
    EXPECT_EQ(nummern, erwartet);

    using grosskreis::Route;
    const auto punkte = [](const grosskreis::Koordinatentexte& t) {
        return static_cast<std::size_t>(std::ceil(Route::ausTexten(t, ".").entfernungRohKm() / 10)) + 1;
    };
    const std::size_t lang = punkte({"-33", "-52", "0", "51", "30", "0", "151", "12", "0", "0", "-7", "0"});
    EXPECT_EQ(lang, 1703u);
    std::string fehler;
    const auto spur = gpxpruefung::gelesenVonGpsbabel(datei, "trk", fehler);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(spur.size(),
              kLang * lang + punkte({"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"}));
}

// A route along the 180° meridian is one line on it, northward without a
// step back, and every waypoint lies on it at 180.
TEST_F(Cli, RouteEntlangDes180MeridiansIstEineLinie)
{
    for (const auto& [von, nach] : {std::pair{"-10 180", "10 -180"}, std::pair{"0 -180", "10 180"}}) {
        SCOPED_TRACE(std::string(von) + " -> " + nach);
        const auto l = starte({"--format", "geojson", "--wegpunkte", "500km", "--von", von, "--nach", nach});
        ASSERT_EQ(l.status, 0) << l.err;
        const auto f = nlohmann::json::parse(l.aus)["features"];
        ASSERT_GE(f.size(), 3u);
        EXPECT_EQ(f[0]["geometry"]["type"], "LineString");
        const auto& linie = f[0]["geometry"]["coordinates"];
        EXPECT_EQ(linie.front()[1], std::stod(von));
        EXPECT_EQ(linie.back()[1], 10);
        for (std::size_t i = 0; i < linie.size(); ++i) {
            EXPECT_EQ(linie[i][0], 180) << i;
            if (i > 0) { // steps of 100 km at most, all northward
                const double schritt = linie[i][1].get<double>() - linie[i - 1][1].get<double>();
                EXPECT_GT(schritt, 0) << i;
                EXPECT_LT(schritt, 1) << i;
            }
        }
        for (std::size_t i = 1; i < f.size(); ++i)
            EXPECT_EQ(f[i]["geometry"]["coordinates"][0], 180) << i;
    }
}

// A longitude far beyond a few turns, 1e300, is the same in every output:
// where the calculator's formula puts it, 123.05° W (not 1e300 modulo 360,
// which is 0), for the start, the line and the rhumb line; and the
// ellipsoid, which takes no such longitude, gives no comparison.
TEST_F(Cli, RiesigeLaengeInJedemFormatGleich)
{
    const std::string eingabe = "0 0 0 0 0 0 1e300 0 0 0 0 0\n";
    auto l = starte({"--wgs84", "--loxodrome", "-"}, "C", eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "90\t13697.59\t-\t-\t-\t-\t90\t13697.59\t0\t0\t-\t-\t-\t-\n");

    l = starte({"--format", "json", "--wgs84", "--loxodrome", "-"}, "C", eingabe);
    const auto j = nlohmann::json::parse(l.aus);
    EXPECT_EQ(j["entfernung_km"], 13697.59);
    EXPECT_EQ(j["von_laenge"], -123.0502);
    EXPECT_EQ(j["loxodrome_entfernung_km"], 13697.59);
    for (const char* feld : {"wgs84_entfernung_km", "wgs84_abweichung_prozent", "wgs84_loxodrome_kurs"})
        EXPECT_TRUE(j[feld].is_null()) << feld;

    l = starte({"--format", "csv", "--wgs84", "-"}, "C", eingabe);
    const auto csv = liesCsv(l.aus);
    ASSERT_EQ(csv.size(), 2u);
    const auto feld = [&](const std::string& name) {
        const auto it = std::find(csv[0].begin(), csv[0].end(), name);
        return it == csv[0].end() ? std::string("?") : csv[1][std::size_t(it - csv[0].begin())];
    };
    EXPECT_EQ(feld("von_laenge"), "-123.0502");
    EXPECT_EQ(feld("wgs84_entfernung_km"), "");

    l = starte({"--format", "geojson", "--wgs84", "-"}, "C", eingabe);
    const auto g = nlohmann::json::parse(l.aus)["features"][0];
    EXPECT_EQ(g["geometry"]["coordinates"][0], nlohmann::json::parse("[-123.0502, 0]"));
    EXPECT_EQ(g["properties"]["von_laenge"], -123.0502);
    EXPECT_TRUE(g["properties"]["wgs84_entfernung_km"].is_null());

    l = starte({"--format", "gpx", "-"}, "C", eingabe);
    EXPECT_NE(l.aus.find("<rtept lat=\"0\" lon=\"-123.0502\">"), std::string::npos);
}

// --von and --nach give what the twelve texts give for the same angles;
// GeodSolve -i -e 6378000 0 agrees to the hundredth.
struct Positionsfall {
    const char* name;
    const char* von;
    const char* nach;
    std::vector<std::string> texte;
    const char* aus; // under LC_ALL=C
};

const Positionsfall kPositionsfaelle[] = {
    {"Speyer_Berlin_Zeichen_und_GPS",
     "49°18'21\"N 8°27'11\"E",
     "N 52° 31.000' E 013° 24.000'",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     "42.27\t498.08\n"},
    // South and west.
    {"Sydney_Greenwich",
     "33°52'S 151°12'E",
     "51°28'N 0°0'W",
     {"-33", "-52", "0", "51", "28", "0", "151", "12", "0", "0", "0", "0"},
     "319.01\t17006.34\n"},
    {"Dezimalgrad_mit_Vorzeichen",
     "-33.8688 151.2093",
     "40.7128, -74.006",
     {"-33.8688", "0", "0", "40.7128", "0", "0", "151.2093", "0", "0", "-74.006", "0", "0"},
     "65.6\t16006.32\n"},
    {"Buchstaben_vorn_und_Westen",
     "W 74 0 21 N 40 42 46",
     "8°27′ O 49°18′ N",
     {"40", "42", "46", "49", "18", "0", "-74", "0", "-21", "8", "27", "0"},
     "51.25\t6232.16\n"},
};

void PrintTo(const Positionsfall& f, std::ostream* os)
{
    *os << f.name;
}

class Positionen : public Cli, public ::testing::WithParamInterface<Positionsfall> {};

TEST_P(Positionen, WieDieZwoelfTexte)
{
    const Positionsfall& f = GetParam();
    const auto l = starte({"--von", f.von, "--nach", f.nach});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.err, "");
    EXPECT_EQ(l.aus, f.aus);
    EXPECT_EQ(starte(f.texte).aus, f.aus);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Positionen, ::testing::ValuesIn(kPositionsfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cli, PositionenAlsGeojson)
{
    const auto l = starte(
        {"--format", "geojson", "--von", "49°18'21\"N 8°27'11\"E", "--nach", "N 52° 31.000' E 013° 24.000'"});
    EXPECT_EQ(l.status, 0);
    const auto j = nlohmann::json::parse(l.aus);
    EXPECT_EQ(j["type"], "FeatureCollection");
    ASSERT_EQ(j["features"].size(), 1u);
    pruefeJsonSatz(j["features"][0]["properties"], kFormatAntworten[0]);
    EXPECT_EQ(j["features"][0]["geometry"]["type"], "LineString");
}

TEST_F(Cli, UnlesbarePositionEndetMitEins)
{
    auto l = starte({"--von", "95 8", "--nach", "52.52 13.40"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.err,
              "grosskreis-cli: Keine Position erkannt in »95 8«: Breite außerhalb von -90° bis 90°: »95«\n");

    l = starte({"--von", "49.5 8.5", "--nach", "52.5\n13.4\x1b"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(std::count(l.err.begin(), l.err.end(), '\n'), 1) << l.err;
    EXPECT_NE(l.err.find("»52.5\\n13.4\\x1b«"), std::string::npos) << l.err;
}

// Hardening: each row is a way the command line once failed silently or
// let the input reach the terminal.
struct Haertefall {
    const char* name;
    std::vector<std::string> argumente;
    std::string eingabe;
    const char* einPfad; // replaces the input file
    const char* ausPfad; // replaces the output file
    int status;
    const char* aus; // nullptr: not checked
    const char* err; // the start of stderr; nullptr: empty
};

const Haertefall kHaertefaelle[] = {
    {"Wegpunkte_nicht_im_Textformat",
     {"--wegpunkte", "10°", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --wegpunkte gibt es nur mit --format json, geojson oder gpx.\n"},
    {"Wegpunkte_nicht_in_csv",
     {"--format", "csv", "--wegpunkte", "500km", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --wegpunkte gibt es nur mit --format json, geojson oder gpx.\n"},
    {"Wegpunkte_unbekannte_Teilung",
     {"--format", "json", "--wegpunkte", "7°", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Unbekannte Teilung »7°« für --wegpunkte; möglich sind 1°, 2°, 5°, 10°, 15° und 20°"},
    {"Wegpunkte_zweimal",
     {"--format", "json", "--wegpunkte", "10°", "--wegpunkte", "5°", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --wegpunkte steht mehrfach da.\n"},
    {"Gpx_auf_volles_Geraet",
     {"--format", "gpx", "-"},
     "49 18 21 52 31 0 8 27 11 13 24 0\n",
     nullptr,
     "/dev/full",
     3,
     nullptr,
     "grosskreis-cli: Schreibfehler: "},
    {"Version_auf_volles_Geraet",
     {"--version"},
     "",
     nullptr,
     "/dev/full",
     3,
     nullptr,
     "grosskreis-cli: Schreibfehler: "},
    {"Hilfe_auf_volles_Geraet",
     {"--help"},
     "",
     nullptr,
     "/dev/full",
     3,
     nullptr,
     "grosskreis-cli: Schreibfehler: "},
    {"Einzelrechnung_auf_volles_Geraet",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"},
     "",
     nullptr,
     "/dev/full",
     3,
     nullptr,
     "grosskreis-cli: Schreibfehler: "},
    // Lost output is not "a line was bad", even when a line was bad.
    {"Stapel_auf_volles_Geraet",
     {"-"},
     "1 2\n",
     nullptr,
     "/dev/full",
     3,
     nullptr,
     "grosskreis-cli: Schreibfehler: "},
    {"Lesefehler", {"-"}, "", "/", nullptr, 3, "", "grosskreis-cli: Lesefehler: "},
    // The FeatureCollection is closed even then.
    {"Lesefehler_schliesst_GeoJSON",
     {"--format", "geojson", "-"},
     "",
     "/",
     nullptr,
     3,
     "{\"type\":\"FeatureCollection\",\"features\":[\n]}\n",
     "grosskreis-cli: Lesefehler: "},
    {"BOM_am_Anfang",
     {"-"},
     "\xef\xbb\xbf"
     "0 0 0 0 0 0 0 0 0 90 0 0\n",
     nullptr,
     nullptr,
     0,
     "90\t10018.54\n",
     nullptr},
    {"nur_BOM", {"-"}, "\xef\xbb\xbf", nullptr, nullptr, 0, "", nullptr},
    {"BOM_spaeter_ist_ein_Zeichen",
     {"-"},
     "0 0 0 0 0 0 0 0 0 90 0 0\n\xef\xbb\xbf"
     "0 0 0 0 0 0 0 0 0 90 0 0\n",
     nullptr,
     nullptr,
     1,
     "90\t10018.54\nFehler: '\xef\xbb\xbf"
     "0' ist kein gültiger Gleitkommawert\n",
     nullptr},
    {"Steuerzeichen_im_Stapel",
     {"-"},
     "0 0 0 0 0 0 0 0 0 9\x1b[2J\\\xff 0 0\n",
     nullptr,
     nullptr,
     1,
     "Fehler: '9\\x1b[2J\\\\\\xff' ist kein gültiger Gleitkommawert\n",
     nullptr},
    // A line break in an argument cannot forge a second line.
    {"Zeilenumbruch_im_Argument",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1\ngrosskreis-cli: fake"},
     "",
     nullptr,
     nullptr,
     1,
     "",
     "grosskreis-cli: '1\\ngrosskreis-cli: fake' ist kein gültiger Gleitkommawert\n"},
    {"unbekannte_Option",
     {"--bogus\x1b"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Unbekannte Option »--bogus\\x1b«.\n"},
    {"unbekanntes_Format",
     {"--format", "xml", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Unbekanntes Format »xml«"},
    {"Format_ohne_Wert",
     {"--format"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Der Option --format fehlt ihr Wert.\n"},
    {"Option_doppelt",
     {"--format", "csv", "--format", "json", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --format steht mehrfach da.\n"},
    {"von_ohne_nach",
     {"--von", "1 2"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --von und --nach gehören zusammen.\n"},
    {"Option_nach_den_Werten",
     {"-", "--format", "csv"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Erwartet werden zwölf Werte, »-« oder --von und --nach; da stehen 3 Werte.\n"},
    // Every option stands once, a flag too, and whichever way it is written.
    {"Schalter_doppelt",
     {"--wgs84", "--loxodrome", "--wgs84", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --wgs84 steht mehrfach da.\n"},
    {"Option_doppelt_mit_Gleichheitszeichen",
     {"--format=csv", "--format", "csv", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --format steht mehrfach da.\n"},
    {"Kerne_doppelt",
     {"-j", "2", "--kerne=3", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --kerne steht mehrfach da.\n"},
    {"Schalter_ohne_Wert",
     {"--wgs84=ja", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Die Option --wgs84 nimmt keinen Wert.\n"},
    {"Kerne_null",
     {"-j0", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: -j braucht eine ganze Zahl von 1"},
    {"Kerne_ohne_Stapel",
     {"-j", "2", "--von", "1 2", "--nach", "3 4"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: -j gehört zum Stapelbetrieb, »-«, --paare, --direkt oder --reisen.\n"},
    {"Spalten_ohne_Komma",
     {"--paare", "--spalten", "2"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --spalten braucht Start und Ziel"},
    {"Spalten_zweimal_dieselbe",
     {"--paare", "--spalten=3,3"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --spalten nennt zweimal dieselbe Spalte.\n"},
    {"Id_Spalte_null",
     {"--paare", "--id-spalte", "0"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --id-spalte braucht eine Spalte"},
    {"Id_Spalte_ohne_Spalten",
     {"--paare", "--id-spalte", "4"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: Ohne --spalten hat eine Zeile drei Spalten, ID, Start und Ziel: --id-spalte 1, 2 oder "
     "3.\n"},
    {"Spalten_ohne_Paare",
     {"--kopfzeile", "-"},
     "",
     nullptr,
     nullptr,
     2,
     "",
     "grosskreis-cli: --spalten, --kopfzeile und --id-spalte gehören zu --paare.\n"},
};

void PrintTo(const Haertefall& f, std::ostream* os)
{
    *os << f.name;
}

class Haerte : public Cli, public ::testing::WithParamInterface<Haertefall> {};

TEST_P(Haerte, MeldetUndEndetMitEigenemCode)
{
    const Haertefall& f = GetParam();
    const auto l =
        starte(f.argumente, "C", f.eingabe, f.einPfad ? f.einPfad : "", f.ausPfad ? f.ausPfad : "");
    EXPECT_EQ(l.status, f.status);
    if (f.aus) {
        EXPECT_EQ(l.aus, f.aus);
    }
    if (!f.err) {
        EXPECT_EQ(l.err, "");
        return;
    }
    EXPECT_EQ(l.err.substr(0, std::strlen(f.err)), f.err) << l.err;
    // One message, one line; after a wrong call, the line pointing to the help.
    const std::string erste = l.err.substr(0, l.err.find('\n') + 1);
    EXPECT_EQ(l.err.substr(erste.size()), f.status == 2 ? kVerweis : "") << l.err;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Haerte, ::testing::ValuesIn(kHaertefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Each option with a value takes it as its own argument or after "=" (-j
// also right behind it), as getopt_long programs do; --wegpunkte reads a
// space between number and unit. Both ways give the same answer.
struct Schreibweise {
    const char* name;
    std::vector<std::string> getrennt;
    std::vector<std::string> anders;
    const char* eingabe;
};

const std::vector<std::string> kZwoelf{"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"};

const Schreibweise kSchreibweisen[] = {
    {"format", mit({"--format", "json"}, kZwoelf), mit({"--format=json"}, kZwoelf), ""},
    {"wegpunkte", mit({"--format", "json", "--wegpunkte", "500km"}, kSydneyLondon),
     mit({"--format", "json", "--wegpunkte=500km"}, kSydneyLondon), ""},
    {"wegpunkte_mit_Leerzeichen", mit({"--format", "json", "--wegpunkte", "500km"}, kSydneyLondon),
     mit({"--format", "json", "--wegpunkte", "500 km"}, kSydneyLondon), ""},
    {"wegpunkte_Grad_mit_Leerzeichen", mit({"--format", "gpx", "--wegpunkte", "10°"}, kSydneyLondon),
     mit({"--format", "gpx", "--wegpunkte=10 °"}, kSydneyLondon), ""},
    {"von_nach", {"--von", "-49 8", "--nach", "50 9"}, {"--von=-49 8", "--nach=50 9"}, ""},
    {"orte", {"--orte", "Speyer"}, {"--orte=Speyer"}, ""},
    {"spalten", {"--paare", "--spalten", "3,2"}, {"--paare", "--spalten=3,2"}, "x;50 9;49 8\n"},
    {"id_spalte", {"--paare", "--id-spalte", "1"}, {"--paare", "--id-spalte=1"}, "7;49 8;50 9\n"},
    {"kerne", {"-j", "2", "-"}, {"-j2", "-"}, "0 0 0 0 0 0 0 0 0 90 0 0\n"},
    {"kerne_lang", {"-j", "2", "-"}, {"--kerne=2", "-"}, "0 0 0 0 0 0 0 0 0 90 0 0\n"},
};

void PrintTo(const Schreibweise& f, std::ostream* os)
{
    *os << f.name;
}

class Schreibweisen : public Cli, public ::testing::WithParamInterface<Schreibweise> {};

TEST_P(Schreibweisen, GebenDasselbe)
{
    const Schreibweise& f = GetParam();
    const auto getrennt = starte(f.getrennt, "C", f.eingabe);
    const auto anders = starte(f.anders, "C", f.eingabe);
    EXPECT_EQ(getrennt.status, 0) << getrennt.err;
    EXPECT_EQ(anders.status, 0) << anders.err;
    EXPECT_FALSE(getrennt.aus.empty());
    EXPECT_EQ(anders.aus, getrennt.aus);
    EXPECT_EQ(anders.err, "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schreibweisen, ::testing::ValuesIn(kSchreibweisen),
                         [](const auto& info) { return std::string(info.param.name); });

// A CRLF line end does not count toward the limit: a line of exactly the
// limit passes with it, one byte more does not.
TEST_F(Cli, CrlfZaehltNichtZurGrenze)
{
    std::string zeile = "0 0 0 0 0 0 0 0 0 90 0 0";
    zeile.resize(grosskreis::kMaxZeilenlaenge, ' ');
    auto l = starte({"-"}, "C", zeile + "\r\n" + zeile + " \r\n");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "90\t10018.54\nFehler: Die Zeile ist länger als 1048576 Bytes.\n");
}

struct Zahlfall {
    double x;
    int stellen;
    const char* text;
};

const Zahlfall kZahlen[] = {
    {498.08, 2, "498.08"},
    {715, 2, "715"},
    {360, 2, "360"},
    {0.1, 2, "0.1"},
    {-0.5, 2, "-0.5"},
    {-0.004, 2, "0"},
    {-0.0, 2, "0"},
    {20037.51, 2, "20037.51"},
    {49.3058333333, 6, "49.305833"},
    {-0.000001, 6, "-0.000001"},
    {0.0000004, 6, "0"},
    {-179.9999996, 6, "-180"},
    {8.45305555, 6, "8.453056"},
    {100.000001, 6, "100.000001"},
    {-122.41666667, 6, "-122.416667"},
    {1e300, 2, "1e+300"},
};

// The fast writer gives what std::to_chars gives for the rounded value.
TEST(ZahlMitPunkt, WieToCharsFuerDenGerundetenWert)
{
    for (const Zahlfall& f : kZahlen)
        EXPECT_EQ(grosskreis::zahlMitPunkt(f.x, f.stellen), f.text) << f.x;
    EXPECT_EQ(grosskreis::zahlMitPunkt(NAN, 2), "");
    EXPECT_EQ(grosskreis::zahlMitPunkt(-INFINITY, 6), "");

    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> gleich(-25000, 25000);
    for (int i = 0; i < 100000; ++i) {
        const double x = gleich(zufall) / (i % 3 == 0 ? 1 : 1000);
        for (const int stellen : {2, 6}) {
            const double skala = stellen == 2 ? 1e2 : 1e6;
            const double gerundet = std::rint(x * skala) / skala + 0.0;
            char puffer[64];
            const auto ende =
                std::to_chars(puffer, puffer + sizeof puffer, gerundet, std::chars_format::fixed).ptr;
            ASSERT_EQ(grosskreis::zahlMitPunkt(x, stellen), std::string(puffer, ende)) << x;
        }
    }
}

struct Maskenfall {
    const char* name;
    std::string_view roh;
    std::string_view sichtbar;
};

const Maskenfall kMasken[] = {
    {"unveraendert", "Größe 9,5 ° ✓ 😀", "Größe 9,5 ° ✓ 😀"},
    {"Rueckstrich", "a\\x1b", "a\\\\x1b"},
    {"Zeilenende_und_Tab", "a\nb\r\tc", "a\\nb\\r\\tc"},
    {"Escape_und_Nullbyte", std::string_view("\x1b[31m\0", 6), "\\x1b[31m\\x00"},
    {"DEL", "a\x7f", "a\\x7f"},
    {"C1_Steuerzeichen",
     "\xc2\x9b"
     "2J\xc2\xa0",
     "\\xc2\\x9b2J\xc2\xa0"},
    {"ungueltige_Bytes", "\xff\xfe", "\\xff\\xfe"},
    {"ueberlange_Form", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogat", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"abgeschnitten", "\xe2\x82", "\\xe2\\x82"},
    {"jenseits_U10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
};

void PrintTo(const Maskenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Maske : public ::testing::TestWithParam<Maskenfall> {};

TEST_P(Maske, MachtSteuerzeichenUndFremdeBytesSichtbar)
{
    const std::string s = grosskreis::sichtbar(GetParam().roh);
    EXPECT_EQ(s, GetParam().sichtbar);
    EXPECT_TRUE(grosskreis::istUtf8(s));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Maske, ::testing::ValuesIn(kMasken),
                         [](const auto& info) { return std::string(info.param.name); });

// The text format as the batch mode writes it, for one line at a time.
std::string textantworten(const std::vector<std::string_view>& zeilen, bool& alleGut)
{
    grosskreis::Ausgabe ausgabe({grosskreis::Format::Text, false, "."});
    alleGut = true;
    std::uint64_t nummer = 0;
    for (const auto zeile : zeilen)
        alleGut = grosskreis::verarbeiteZeile(zeile, ++nummer, ausgabe) && alleGut;
    return ausgabe.puffer();
}

TEST(Zeile, NullbyteImTextWirdSichtbar)
{
    bool gut = true;
    EXPECT_EQ(textantworten({std::string_view("0 0 0 0 0 0 0 0 0 9\0x 0 0", 25)}, gut),
              "Fehler: '9\\x00x' ist kein gültiger Gleitkommawert\n");
    EXPECT_FALSE(gut);
}

TEST(Zeile, ZaehltFelderUndNenntSie)
{
    bool gut = true;
    EXPECT_EQ(textantworten({"1", "1 2 3 4 5 6 7 8 9 10 11 12 13", " \t0 0 0 0 0 0 0 0 0 90 0 0 \r"}, gut),
              "Fehler: Die Zeile hat 1 Feld, erwartet werden 12.\n"
              "Fehler: Die Zeile hat 13 Felder, erwartet werden 12.\n"
              "90\t10018.54\n");
    EXPECT_FALSE(gut);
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

// --- Places -----------------------------------------------------------------

// Start and destination by name or code: the same answer as for their
// positions, and the places named in the records.
struct Ortsfall {
    const char* name;
    std::vector<std::string> argumente;
    std::vector<std::string> alsPositionen; // the same route by coordinates
    const char* vonOrt;                     // nullptr: a position
    const char* nachOrt;
};

const Ortsfall kOrtsfaelle[] = {
    {"Staedte",
     {"--von", "Speyer", "--nach", "Berlin"},
     {"--von", "49.32083 8.43111", "--nach", "52.52437 13.41053"},
     "Speyer, Rheinland-Pfalz, Deutschland",
     "Berlin, Berlin, Deutschland"},
    {"IATA_Codes",
     {"--von", "FRA", "--nach", "JFK"},
     {"--von", "50.036521 8.561268", "--nach", "40.639447 -73.779317"},
     "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland",
     "John F Kennedy International Airport (JFK/KJFK), New York, Vereinigte Staaten"},
    {"Qualifizierer_und_ICAO",
     {"--von", "Sydney, Kanada", "--nach", "EDDF"},
     {"--von", "46.1351 -60.1831", "--nach", "50.036521 8.561268"},
     "Sydney, Nova Scotia, Kanada",
     "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"},
    {"Ort_und_Position",
     {"--von", "Köln", "--nach", "52.52 13.40"},
     {"--von", "50.93333 6.95", "--nach", "52.52 13.40"},
     "Köln, Nordrhein-Westfalen, Deutschland",
     nullptr},
};

void PrintTo(const Ortsfall& f, std::ostream* os)
{
    *os << f.name;
}

class Ortsnamen : public Cli, public ::testing::WithParamInterface<Ortsfall> {
protected:
    std::vector<std::string> mit(std::vector<std::string> vorn, const std::vector<std::string>& hinten)
    {
        vorn.insert(vorn.end(), hinten.begin(), hinten.end());
        return vorn;
    }
};

TEST_P(Ortsnamen, InJedemFormat)
{
    const Ortsfall& f = GetParam();
    const auto text = starte(f.argumente, "de_DE.UTF-8");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.aus, starte(f.alsPositionen, "de_DE.UTF-8").aus);

    const auto ort = [](const char* name) { return name ? nlohmann::json(name) : nlohmann::json(nullptr); };
    const auto json = starte(mit({"--format", "json"}, f.argumente), "de_DE.UTF-8");
    ASSERT_EQ(json.status, 0) << json.err;
    auto j = nlohmann::json::parse(json.aus);
    EXPECT_EQ(j["von_ort"], ort(f.vonOrt));
    EXPECT_EQ(j["nach_ort"], ort(f.nachOrt));
    // The rest of the record as for the coordinates.
    auto k = nlohmann::json::parse(starte(mit({"--format", "json"}, f.alsPositionen)).aus);
    for (const char* feld : {"von_ort", "nach_ort", "von_treffer", "nach_treffer"}) {
        j.erase(feld);
        k.erase(feld);
    }
    EXPECT_EQ(j, k);

    const auto geo = starte(mit({"--format", "geojson"}, f.argumente), "de_DE.UTF-8");
    const auto eigenschaften = nlohmann::json::parse(geo.aus)["features"][0]["properties"];
    EXPECT_EQ(eigenschaften["von_ort"], ort(f.vonOrt));
    EXPECT_EQ(eigenschaften["nach_ort"], ort(f.nachOrt));

    const auto csv = liesCsv(starte(mit({"--format", "csv"}, f.argumente), "de_DE.UTF-8").aus);
    ASSERT_EQ(csv.size(), 2u);
    std::vector<std::string> kopf = kKopf;
    kopf.insert(kopf.end() - 1, {"von_ort", "nach_ort", "von_treffer", "nach_treffer"});
    EXPECT_EQ(csv[0], kopf);
    ASSERT_EQ(csv[1].size(), kopf.size());
    EXPECT_EQ(csv[1][13], f.vonOrt ? f.vonOrt : "");
    EXPECT_EQ(csv[1][14], f.nachOrt ? f.nachOrt : "");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ortsnamen, ::testing::ValuesIn(kOrtsfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cli, KeinOrtEndetMitEins)
{
    const auto l = starte({"--format", "json", "--von", "Xyzzy", "--nach", "Berlin"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.err, "grosskreis-cli: Kein Ort gefunden für »Xyzzy«: weder eine Stadt noch ein Flughafen "
                     "dieses Namens oder Codes\n");
}

TEST_F(Cli, OrteListetBesteZuerst)
{
    auto l = starte({"--orte", "Sydney"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    EXPECT_TRUE(
        l.aus.starts_with("Sydney, New South Wales, Australien\t-33,86785\t151,20732\t4627345 Einwohner\n"
                          "Sydney, Nova Scotia, Kanada\t46,1351\t-60,1831\t105968 Einwohner\n"))
        << l.aus;
    EXPECT_NE(l.aus.find("Sydney Kingsford Smith International Airport (SYD/YSSY), Sydney, Australien\t"
                         "-33,946098\t151,177002\tFlughafen SYD/YSSY\n"),
              std::string::npos)
        << l.aus;

    l = starte({"--format", "json", "--orte", "FRA"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    const auto erste = nlohmann::json::parse(l.aus.substr(0, l.aus.find('\n')));
    EXPECT_EQ(erste, nlohmann::json::parse(R"({"rang":1,"art":"flughafen","name":"Frankfurt Airport",
        "bezeichnung":"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland",
        "region":"Frankfurt am Main","land":"Deutschland","landcode":"DE","einwohner":null,"iata":"FRA",
        "icao":"EDDF","breite":50.036521,"laenge":8.561268})"));

    // At most 20 unless --alle.
    const auto zeilen = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    EXPECT_EQ(zeilen(starte({"--orte", "s"}).aus), 20);
    EXPECT_GT(zeilen(starte({"--orte", "s", "--alle"}).aus), 2000);

    const auto csv = liesCsv(starte({"--format", "csv", "--orte", "Paris, Texas"}, "de_DE.UTF-8").aus);
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[1], (std::vector<std::string>{"1", "stadt", "Paris", "Paris, Texas, Vereinigte Staaten",
                                                "Texas", "Vereinigte Staaten", "US", "24782", "", "",
                                                "33.66094", "-95.55551"}));
    const auto geo = nlohmann::json::parse(starte({"--format", "geojson", "--orte", "Speyer"}).aus);
    EXPECT_EQ(geo["features"][0]["geometry"],
              nlohmann::json::parse(R"({"type":"Point","coordinates":[8.43111,49.32083]})"));

    l = starte({"--orte", "Xyzzy"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.err, "grosskreis-cli: Kein Ort gefunden für »Xyzzy«\n");
}

// Free pairs: a line that cannot be read gives its number and message, the
// others are answered all the same.
TEST_F(Cli, PaareMitFalscherZeile)
{
    const std::string eingabe = "FRA;JFK\n"
                                "Speyer\t52.52 13.40\n"
                                "Speyer Berlin\n"
                                "\"Sydney, Kanada\";\"Paris, Texas\"\r\n"
                                "Xyzzy;Berlin\n"
                                "49,5,8;Berlin\n";
    const auto l = starte({"--format", "json", "--paare"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.err, "");
    std::vector<nlohmann::json> saetze;
    std::istringstream zeilen(l.aus);
    for (std::string zeile; std::getline(zeilen, zeile);)
        saetze.push_back(nlohmann::json::parse(zeile));
    ASSERT_EQ(saetze.size(), 6u);
    EXPECT_EQ(saetze[0]["von_ort"], "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland");
    EXPECT_EQ(saetze[0]["entfernung_km"], 6195.54);
    EXPECT_EQ(saetze[1]["von_ort"], "Speyer, Rheinland-Pfalz, Deutschland");
    EXPECT_TRUE(saetze[1]["nach_ort"].is_null());
    EXPECT_EQ(saetze[2], nlohmann::json::parse(R"({"zeile":3,"fehler":"Start und Ziel müssen durch einen )"
                                               R"(Tabulator, ein Semikolon oder ein Komma getrennt sein"})"));
    EXPECT_EQ(saetze[3]["nach_ort"], "Paris, Texas, Vereinigte Staaten");
    EXPECT_EQ(saetze[4]["zeile"], 5);
    EXPECT_EQ(saetze[4]["fehler"],
              "Kein Ort gefunden für »Xyzzy«: weder eine Stadt noch ein Flughafen dieses "
              "Namens oder Codes");
    EXPECT_TRUE(saetze[5]["fehler"].get<std::string>().starts_with("Die Position »49,5,8« ist mehrdeutig"));

    // The text format, and a CSV with the same lines.
    const auto text = starte({"--paare", "-"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.aus.starts_with("294,38\t6195,54\n42,49\t498,18\nFehler: Start und Ziel")) << text.aus;
    const auto csv = liesCsv(starte({"--format", "csv", "--paare"}, "de_DE.UTF-8", eingabe).aus);
    ASSERT_EQ(csv.size(), 7u);
    EXPECT_EQ(csv[3].back(),
              "Start und Ziel müssen durch einen Tabulator, ein Semikolon oder ein Komma getrennt sein");
}

// The fields of a --paare line as RFC 4180 reads them, with the separator
// the line has: quotes around a field, doubled quotes inside, separators
// inside quotes, quotes inside a field that does not start with one (a
// position's seconds), white space around fields.
struct Feldfall {
    const char* zeile;
    char trenner;                    // what trennerDer finds
    std::vector<std::string> felder; // empty: rejected with `fehler`
    const char* fehler;
};

const Feldfall kFeldfaelle[] = {
    {"FRA;JFK", ';', {"FRA", "JFK"}, nullptr},
    {" Speyer\t 52.52 13.40 \r", '\t', {"Speyer", "52.52 13.40"}, nullptr},
    {"49.3; 8.45\tBerlin", '\t', {"49.3; 8.45", "Berlin"}, nullptr}, // a TAB wins over semicolons
    {"\"Sydney, Kanada\";\"Paris, Texas\"", ';', {"Sydney, Kanada", "Paris, Texas"}, nullptr},
    {"\"Sydney, Kanada\",\"Paris, Texas\"", ',', {"Sydney, Kanada", "Paris, Texas"}, nullptr},
    {"FRA,JFK", ',', {"FRA", "JFK"}, nullptr},
    // A separator in quotes is none: the comma splits this line.
    {"\"a;b\",49 8,\"50\t9\"", ',', {"a;b", "49 8", "50\t9"}, nullptr},
    {"\"49°18'21\"\"N\";Berlin", ';', {"49°18'21\"N", "Berlin"}, nullptr},
    {"49°18'21\"N 8°27'11\"E;Berlin", ';', {"49°18'21\"N 8°27'11\"E", "Berlin"}, nullptr},
    {"49°18'21\"N;Berlin", ';', {"49°18'21\"N", "Berlin"}, nullptr},
    {"  \"  Sydney \"  ; x", ';', {"  Sydney ", "x"}, nullptr},
    {"\"\"\"\";\"\"", ';', {"\"", ""}, nullptr},
    {"a\tb\t", '\t', {"a", "b", ""}, nullptr},
    {"49.3;8.45;52.5;13.4", ';', {"49.3", "8.45", "52.5", "13.4"}, nullptr},
    {";Berlin", ';', {"", "Berlin"}, nullptr},
    {"Speyer Berlin", 0, {}, nullptr},
    {"\"Speyer;Berlin", ';', {}, "Die Zeile hat ein Anführungszeichen, das nicht schließt"},
    {"\"Speyer\"x;Berlin", ';', {}, "Die Zeile hat Text nach dem schließenden Anführungszeichen eines Felds"},
};

TEST(Paare, FelderNachRfc4180)
{
    std::vector<std::string_view> felder;
    std::string puffer;
    for (const Feldfall& f : kFeldfaelle) {
        SCOPED_TRACE(f.zeile);
        const char trenner = grosskreis::trennerDer(f.zeile);
        EXPECT_EQ(trenner, f.trenner);
        if (!trenner)
            continue;
        try {
            grosskreis::teileFelder(f.zeile, trenner, felder, puffer);
            EXPECT_EQ(std::vector<std::string>(felder.begin(), felder.end()), f.felder);
            EXPECT_EQ(f.fehler, nullptr);
        } catch (const grosskreis::Fehler& e) {
            EXPECT_EQ(e.meldung(), f.fehler ? f.fehler : "(angenommen)");
        }
    }
}

// --paare on lines laid out as spreadsheets write them, in the text format:
// "KURS<TAB>ENTFERNUNG", the ID first where one is asked for. The routes
// are those of --von "49 8" --nach "50 9" and back.
struct Paarformatfall {
    const char* name;
    std::vector<std::string> argumente;
    const char* eingabe;
    int status;
    const char* aus;
    const char* err;
};

const Paarformatfall kPaarformatfaelle[] = {
    {"Semikolon_und_Tabulator", {}, "49 8;50 9\n50 9\t49 8\n", 0, "32.62\t132.73\n213.38\t132.73\n", ""},
    {"Komma", {}, "49 8,50 9\n", 0, "32.62\t132.73\n", ""},
    {"Komma_und_Anfuehrung", {}, "\"49.5, 8\",\"50, 9\"\n", 0, "51.88\t90.94\n", ""},
    {"Verdoppelte_Anfuehrung", {}, "\"49°18'21\"\"N 8°27'11\"\"E\";52.52 13.40\n", 0, "42.24\t498.34\n", ""},
    {"CRLF", {}, "49 8;50 9\r\n50 9;49 8\r\n", 0, "32.62\t132.73\n213.38\t132.73\n", ""},
    // Every separator counts: a TAB at the end is a third column.
    {"Tabulator_am_Ende",
     {},
     "49 8\t50 9\t\n",
     1,
     "Fehler: Die Zeile hat 3 Spalten, erwartet werden 2 (Trenner: Tabulator)\n",
     ""},
    {"Zu_viele_Spalten",
     {},
     "49 8;50 9;49 8\n",
     1,
     "Fehler: Die Zeile hat 3 Spalten, erwartet werden 2 (Trenner: Semikolon)\n",
     ""},
    {"Kopfzeile", {"--kopfzeile"}, "von;nach\n49 8;50 9\n", 0, "32.62\t132.73\n", ""},
    // The header's separator holds for every line: no comma splits here.
    {"Trenner_der_Kopfzeile",
     {"--kopfzeile"},
     "von;nach\n49.5, 8\n",
     1,
     "Fehler: Die Zeile hat 1 Spalte, erwartet werden 2 (Trenner: Semikolon)\n",
     ""},
    {"Spalten_nach_Nummer", {"--spalten", "3,2"}, "x;50 9;49 8;y\n", 0, "32.62\t132.73\n", ""},
    {"Spalten_nach_Namen",
     {"--spalten", "Start,ZIEL"},
     "nr\tziel\tstart\trest\n1\t50 9\t49 8\tz\n2\t49 8\t50 9\n",
     0,
     "32.62\t132.73\n213.38\t132.73\n",
     ""},
    {"Spalte_fehlt",
     {"--spalten", "1,3"},
     "49 8;50 9\n",
     1,
     "Fehler: Die Zeile hat 2 Spalten, gebraucht wird Spalte 3 (Trenner: Semikolon)\n",
     ""},
    {"Id_vorn",
     {"--id-spalte", "1"},
     "a7;49 8;50 9\n\"b,8\";50 9;49 8\n",
     0,
     "a7\t32.62\t132.73\nb,8\t213.38\t132.73\n",
     ""},
    {"Id_hinten_mit_Fehler",
     {"--id-spalte", "3"},
     "49 8;50 9;x1\n49 8;;x2\n49 8;50 9\n",
     1,
     "x1\t32.62\t132.73\nx2\tFehler: Das Ziel fehlt\n\tFehler: Die Zeile hat 2 Spalten, erwartet werden 3 "
     "(Trenner: Semikolon)\n",
     ""},
    {"Id_nach_Namen_mit_Spalten",
     {"--spalten", "von,nach", "--id-spalte", "nr"},
     "nach,x,von,nr\n50 9,,49 8,\"4,5\"\n",
     0,
     "4,5\t32.62\t132.73\n",
     ""},
    {"Anfuehrung_offen",
     {},
     "\"49 8;50 9\n49 8;50 9\n",
     1,
     "Fehler: Die Zeile hat ein Anführungszeichen, das nicht schließt\n32.62\t132.73\n",
     ""},
    // A header without a column the options name: no line can be answered.
    {"Kopfzeile_ohne_Spalte",
     {"--spalten", "von,ziel"},
     "von;nach\n49 8;50 9\n",
     2,
     "",
     "grosskreis-cli: Die Kopfzeile hat keine Spalte »ziel«.\n"},
};

void PrintTo(const Paarformatfall& f, std::ostream* os)
{
    *os << f.name;
}

class Paarformate : public Cli, public ::testing::WithParamInterface<Paarformatfall> {};

TEST_P(Paarformate, WerdenGelesen)
{
    const Paarformatfall& f = GetParam();
    const auto l = starte(mit({"--paare"}, f.argumente), "C", f.eingabe);
    EXPECT_EQ(l.status, f.status);
    EXPECT_EQ(l.aus, f.aus);
    EXPECT_EQ(l.err, f.err);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Paarformate, ::testing::ValuesIn(kPaarformatfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The ID of --id-spalte in every format, right after "zeile", in error
// records too; GPX names it in the route's <cmt>, valid against the schema.
TEST_F(Cli, IdInJedemFormat)
{
    const std::string eingabe = "nr;von;nach\n"
                                "\"A-1, \"\"x\"\"\";49 8;50 9\n"
                                "B2;49 8;Xyzzy\n"
                                ";50 9;49 8\n";
    const std::vector<std::string> args{"--paare", "--kopfzeile", "--id-spalte", "1"};
    const std::string a1 = "A-1, \"x\"";

    auto l = starte(mit(args, {"--format", "csv"}), "C", eingabe);
    EXPECT_EQ(l.status, 1);
    const auto csv = liesCsv(l.aus);
    ASSERT_EQ(csv.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(csv[0].begin(), csv[0].begin() + 3),
              (std::vector<std::string>{"zeile", "id", "entfernung_km"}));
    EXPECT_EQ(std::vector<std::string>(csv[1].begin(), csv[1].begin() + 3),
              (std::vector<std::string>{"2", a1, "132.73"}));
    EXPECT_EQ(csv[2][1], "B2");
    EXPECT_EQ(csv[2].size(), csv[0].size());
    EXPECT_TRUE(csv[2].back().starts_with("Kein Ort gefunden für »Xyzzy«")) << csv[2].back();
    EXPECT_EQ(csv[3][1], "");

    l = starte(mit(args, {"--format", "json"}), "C", eingabe);
    std::vector<nlohmann::ordered_json> saetze;
    std::istringstream zeilen(l.aus);
    for (std::string zeile; std::getline(zeilen, zeile);)
        saetze.push_back(nlohmann::ordered_json::parse(zeile));
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(std::next(saetze[0].begin()).key(), "id");
    EXPECT_EQ(saetze[0]["id"], a1);
    EXPECT_EQ(saetze[1].dump().substr(0, 31), R"({"zeile":3,"id":"B2","fehler":")");
    EXPECT_TRUE(saetze[2]["id"].is_null());

    l = starte(mit(args, {"--format", "geojson"}), "C", eingabe);
    const auto geo = nlohmann::json::parse(l.aus);
    ASSERT_EQ(geo["features"].size(), 3u);
    EXPECT_EQ(geo["features"][0]["properties"]["id"], a1);
    EXPECT_EQ(geo["features"][1]["properties"]["id"], "B2");
    EXPECT_TRUE(geo["features"][1]["properties"].contains("fehler"));

    l = starte(mit(args, {"--format", "gpx"}), "C", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_NE(l.aus.find("</name>\n    <cmt>A-1, &quot;x&quot;</cmt>"), std::string::npos) << l.aus;
    EXPECT_EQ(gpxpruefung::schemafehler(verzeichnis_ + "/aus"), "");

    l = starte(args, "C", eingabe);
    EXPECT_TRUE(l.aus.starts_with(a1 + "\t32.62\t132.73\nB2\tFehler: Kein Ort gefunden")) << l.aus;
    EXPECT_TRUE(l.aus.ends_with("\n\t213.38\t132.73\n")) << l.aus;
}

TEST_F(Cli, OrtsoptionenFalschKombiniert)
{
    auto l = starte({"--alle", "--von", "A", "--nach", "B"});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.err.starts_with("grosskreis-cli: --alle gehört zu --orte.\n")) << l.err;
    l = starte({"--orte", "Speyer", "--paare"});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(
        l.err.starts_with("grosskreis-cli: --von und --nach, --orte und --paare schließen einander aus.\n"))
        << l.err;
}

// --wegpunkte: the division as the command line writes it.
struct Teilungstext {
    const char* text;
    std::optional<grosskreis::Teilung> teilung;
};

const Teilungstext kTeilungstexte[] = {
    {"10°", grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 10}},
    {"5grad", grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 5}},
    {"1°", grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 1}},
    {"20GRAD", grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 20}},
    {"500km", grosskreis::Teilung{grosskreis::Teilung::Art::Kilometer, 500}},
    {"2,5KM", grosskreis::Teilung{grosskreis::Teilung::Art::Kilometer, 2.5}},
    {"300sm", grosskreis::Teilung{grosskreis::Teilung::Art::Seemeilen, 300}},
    {"300.5nm", grosskreis::Teilung{grosskreis::Teilung::Art::Seemeilen, 300.5}},
    {"1km", grosskreis::Teilung{grosskreis::Teilung::Art::Kilometer, 1}},
    {"3°", std::nullopt},    // not a step of the table
    {"0.5km", std::nullopt}, // below the smallest step
    {"0sm", std::nullopt},   // likewise
    {"-5km", std::nullopt},  // no sign
    {"500", std::nullopt},   // no unit
    {"km", std::nullopt},    // no number
    {"5 km", grosskreis::Teilung{grosskreis::Teilung::Art::Kilometer, 5}},
    {" 500 KM ", grosskreis::Teilung{grosskreis::Teilung::Art::Kilometer, 500}},
    {"10 °", grosskreis::Teilung{grosskreis::Teilung::Art::Meridiane, 10}},
    {"300 nm", grosskreis::Teilung{grosskreis::Teilung::Art::Seemeilen, 300}},
    {"5 0km", std::nullopt}, // a space inside the number
    {"1,2,3km", std::nullopt},
    {"1e3km", std::nullopt},
    {"", std::nullopt},
};

void PrintTo(const Teilungstext& f, std::ostream* os)
{
    *os << '"' << f.text << '"';
}

class Teilungstexte : public ::testing::TestWithParam<Teilungstext> {};

TEST_P(Teilungstexte, WerdenGelesen)
{
    EXPECT_EQ(grosskreis::teilungAus(GetParam().text), GetParam().teilung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Teilungstexte, ::testing::ValuesIn(kTeilungstexte));

// --- Places a script can trust ----------------------------------------------------

// German names and the data's own both match in every locale: under env -i
// (as cron and containers run programs), under C and under de_DE.UTF-8, the
// same place each time.
TEST_F(Cli, DeutscheUndEigeneNamenInJedemGebietsschema)
{
    const std::pair<const char*, const char*> namen[] = {
        {"Wien", "Wien, Wien, Österreich"},
        {"Vienna", "Wien, Wien, Österreich"},
        {"Kairo", "Kairo, Cairo Governorate, Ägypten"},
        {"Gent", "Gent, Flandern, Belgien"},
        {"Sevilla", "Sevilla, Andalusien, Spanien"},
        {"Muenchen", "München, Bayern, Deutschland"},
        {"Sydney, Kanada", "Sydney, Nova Scotia, Kanada"},
        {"Sydney, Canada", "Sydney, Nova Scotia, Kanada"},
        {"Peking", "Peking, Beijing Municipality, China"},
        {"Sankt Petersburg", "Sankt Petersburg, Sankt Petersburg, Russland"},
        {"Saint Petersburg", "Sankt Petersburg, Sankt Petersburg, Russland"},
    };
    std::string eingabe;
    for (const auto& [name, bezeichnung] : namen)
        eingabe += "\"" + std::string(name) + "\";0 0\n";
    for (const char* lcAll : {"", "C", "de_DE.UTF-8"}) {
        ohneUmgebung_ = *lcAll == '\0';
        const auto l = starte({"--format", "json", "--paare"}, lcAll, eingabe);
        EXPECT_EQ(l.status, 0) << lcAll << l.aus;
        std::istringstream zeilen(l.aus);
        std::string zeile;
        for (const auto& [name, bezeichnung] : namen) {
            ASSERT_TRUE(std::getline(zeilen, zeile)) << lcAll;
            EXPECT_EQ(nlohmann::json::parse(zeile)["von_ort"], bezeichnung)
                << name << " unter »" << lcAll << "«";
        }
    }
    // The help's own examples, and Wien is not Wiener Neustadt.
    ohneUmgebung_ = true;
    const auto wien = starte({"--von", "Wien", "--nach", "Berlin"});
    EXPECT_EQ(wien.status, 0);
    EXPECT_EQ(wien.aus, starte({"--von", "48.20849 16.37208", "--nach", "52.52437 13.41053"}).aus);
    EXPECT_EQ(starte({"--von", "Muenchen", "--nach", "Sydney, Kanada"}).status, 0);
}

// On the command line only whole words and codes name a place: a mere
// beginning, a code with punctuation, a header line, control characters
// and random bytes are no places, and the message suggests the likely ones.
TEST_F(Cli, NurGanzeWoerterUndCodes)
{
    const std::string nul("FRA\0", 4);
    const std::pair<std::string, std::string> zeilen[] = {
        {"von;nach", "Kein Ort gefunden für »von« – meinten Sie »Vondrozo, Atsimo-Atsinanana, Madagaskar«?"},
        {"D;Berlin", "Kein Ort gefunden für »D« – meinten Sie »Delhi, Delhi, Indien«, »Dhaka, Dhaka, "
                     "Bangladesch« oder »Dongguan, Guangdong, China«?"},
        {"(FRA);JFK",
         "Kein Ort gefunden für »(FRA)« – meinten Sie »Frankfurt Airport (FRA/EDDF), Frankfurt am "
         "Main, Deutschland«, »San Francisco, Kalifornien, Vereinigte Staaten« oder »Frankfurt am "
         "Main, Hessen, Deutschland«?"},
        {"FRA.;JFK",
         "Kein Ort gefunden für »FRA.« – meinten Sie »Frankfurt Airport (FRA/EDDF), Frankfurt am "
         "Main, Deutschland«, »San Francisco, Kalifornien, Vereinigte Staaten« oder »Frankfurt am "
         "Main, Hessen, Deutschland«?"},
        {nul + ";JFK", "Kein Ort gefunden für »" + nul +
                           "«: Steuerzeichen und Bytes, die kein UTF-8 sind, stehen in keinem Namen"},
        {"Berlin;L", "Kein Ort gefunden für »L« – meinten Sie »Lagos, Lagos, Nigeria«, »London, England, "
                     "Vereinigtes Königreich« oder »Lima, Lima, Peru«?"},
        {"Speyer 2;Berlin", "Keine Position erkannt in »Speyer 2«"}, // digits: meant as a position
        {"FRA;JFK", ""},
    };
    std::string eingabe;
    for (const auto& [zeile, meldung] : zeilen)
        eingabe += zeile + '\n';
    const auto l = starte({"--format", "json", "--paare"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 1);
    std::istringstream aus(l.aus);
    std::string satz;
    for (const auto& [zeile, meldung] : zeilen) {
        ASSERT_TRUE(std::getline(aus, satz));
        const auto j = nlohmann::json::parse(satz);
        if (meldung.empty())
            EXPECT_FALSE(j.contains("fehler")) << satz;
        else
            EXPECT_TRUE(j.value("fehler", "").starts_with(meldung)) << satz;
    }

    const auto d = starte({"--von", "D", "--nach", "Berlin"}, "de_DE.UTF-8");
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.aus, "");
    EXPECT_TRUE(d.err.starts_with("grosskreis-cli: Kein Ort gefunden für »D« – meinten Sie »Delhi, "))
        << d.err;

    // Random bytes (but line breaks) on both sides of a semicolon: not one
    // route.
    std::mt19937 zufall(22);
    std::uniform_int_distribution<int> byte(0, 255), laenge(1, 12);
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
        for (const char trenner : {';', '\n'}) {
            for (int k = laenge(zufall); k > 0; --k) {
                const char c = static_cast<char>(byte(zufall));
                bytes += c == '\n' || c == ';' || c == '\t' || c == '"' ? 'x' : c;
            }
            bytes += trenner;
        }
    }
    const auto zufaellig = starte({"--format", "csv", "--paare"}, "C", bytes);
    EXPECT_EQ(zufaellig.status, 1);
    const auto saetze = liesCsv(zufaellig.aus);
    ASSERT_EQ(saetze.size(), 2001u);
    for (std::size_t i = 1; i < saetze.size(); ++i)
        EXPECT_NE(saetze[i].back(), "") << "Zeile " << i << " ergab eine Route";
}

// Codes that are also names: one rule picks, every answer says how the
// text matched, the text format names the others on stderr, and --streng
// refuses to choose.
struct Trefferfall {
    const char* text;
    const char* ort;
    const char* treffer;
};

const Trefferfall kTrefferfaelle[] = {
    {"HOF", "Hof, Bayern, Deutschland", "name"},
    {"LIMA", "Lima, Lima, Peru", "name"},
    {"ROMA", "Roma Airport (RMA/YROM), Roma, Australien", "name"},
    {"MAN", "Manchester Airport (MAN/EGCC), Manchester, Vereinigtes Königreich", "code"},
    {"eddf", "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland", "code"},
    {"Sydney, Kanada", "Sydney, Nova Scotia, Kanada", "name_mit_zusatz"},
    // The program's own labels round-trip.
    {"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland",
     "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland", "name_mit_zusatz"},
    {"Köln, Nordrhein-Westfalen, Deutschland", "Köln, Nordrhein-Westfalen, Deutschland", "name_mit_zusatz"},
};

TEST_F(Cli, TrefferInJedemFormat)
{
    std::string eingabe;
    for (const Trefferfall& f : kTrefferfaelle)
        eingabe += "\"" + std::string(f.text) + "\";\"0 0\"\n";
    const auto json = starte({"--format", "json", "--paare"}, "de_DE.UTF-8", eingabe);
    const auto geojson = starte({"--format", "geojson", "--paare"}, "de_DE.UTF-8", eingabe);
    const auto csv = liesCsv(starte({"--format", "csv", "--paare"}, "de_DE.UTF-8", eingabe).aus);
    for (const auto* l : {&json, &geojson}) {
        EXPECT_EQ(l->status, 0) << l->aus;
        EXPECT_EQ(l->err, "");
    }
    std::istringstream saetze(json.aus);
    const auto features = nlohmann::json::parse(geojson.aus)["features"];
    ASSERT_EQ(features.size(), std::size(kTrefferfaelle));
    ASSERT_EQ(csv.size(), std::size(kTrefferfaelle) + 1);
    const auto spalte = [&csv](std::string_view name) {
        return static_cast<std::size_t>(std::find(csv[0].begin(), csv[0].end(), name) - csv[0].begin());
    };
    for (std::size_t i = 0; i < std::size(kTrefferfaelle); ++i) {
        const Trefferfall& f = kTrefferfaelle[i];
        std::string zeile;
        ASSERT_TRUE(std::getline(saetze, zeile));
        const auto j = nlohmann::json::parse(zeile);
        EXPECT_EQ(j["von_ort"], f.ort) << f.text;
        EXPECT_EQ(j["von_treffer"], f.treffer) << f.text;
        EXPECT_TRUE(j["nach_treffer"].is_null());
        const auto& eigenschaften = features[i]["properties"];
        EXPECT_EQ(eigenschaften["von_treffer"], f.treffer) << f.text;
        EXPECT_TRUE(eigenschaften["nach_treffer"].is_null());
        ASSERT_EQ(csv[i + 1].size(), csv[0].size());
        EXPECT_EQ(csv[i + 1][spalte("von_treffer")], f.treffer) << f.text;
        EXPECT_EQ(csv[i + 1][spalte("nach_treffer")], "");
    }
}

TEST_F(Cli, WahlUnterGleichGutenHinweisOderFehler)
{
    const std::string mehrdeutig = "»HOF« passt zu mehreren Orten: »Hof, Bayern, Deutschland« und »Al-Ahsa "
                                   "International Airport (HOF/OEAH), Hofuf, Saudi-Arabien«";
    // The text format names the others on stderr and answers.
    auto l = starte({"--von", "HOF", "--nach", "Berlin"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, starte({"--von", "Hof, Bayern", "--nach", "Berlin"}, "de_DE.UTF-8").aus);
    EXPECT_EQ(l.err, "grosskreis-cli: Hinweis: " + mehrdeutig + "; genommen ist der erste\n");
    // The other formats say it in the record alone.
    l = starte({"--format", "json", "--von", "HOF", "--nach", "Berlin"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.err, "");
    // --streng refuses.
    l = starte({"--streng", "--von", "HOF", "--nach", "Berlin"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "");
    EXPECT_EQ(l.err, "grosskreis-cli: " + mehrdeutig + "\n");
    l = starte({"--streng", "--von", "Hof, Bayern", "--nach", "FRA"}, "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.err, "");

    // --paare: a note per line in the text format, a failed line with --streng.
    const std::string eingabe = "HOF;Berlin\nSpeyer;Berlin\n";
    l = starte({"--paare"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.err, "Zeile 1: Hinweis: " + mehrdeutig + "; genommen ist der erste\n");
    l = starte({"--format", "json", "--streng", "--paare"}, "de_DE.UTF-8", eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(nlohmann::json::parse(l.aus.substr(0, l.aus.find('\n'))),
              nlohmann::json({{"zeile", 1}, {"fehler", mehrdeutig}}));

    l = starte({"--streng", "--orte", "HOF"});
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.err.starts_with("grosskreis-cli: --streng gehört zu --von und --nach oder --paare.\n"))
        << l.err;
}

// The match kinds the help and the manual name are those the program writes.
TEST(Treffer, ArtenWieGeschrieben)
{
    using namespace grosskreis;
    std::vector<std::string_view> arten;
    for (const Trefferart a : {Trefferart::Code, Trefferart::Name, Trefferart::NameMitZusatz})
        arten.push_back(trefferText(a));
    EXPECT_EQ(arten, std::vector<std::string_view>(std::begin(kTrefferArten), std::end(kTrefferArten)));
}

// --- The magnetic variation ------------------------------------------------

// Speyer to Berlin on 2026-06-21; the variation as GeographicLib's
// MagneticField gives it with data/magnetfeld (3.6541705 and 5.1377593).
const std::vector<std::string> kMitMissweisung{"--missweisung", "--datum", "2026-06-21"};
const std::vector<std::string> kSpeyerBerlin{"49", "18", "21", "52", "31", "0",
                                             "8",  "27", "11", "13", "24", "0"};

TEST_F(Cli, MissweisungInJedemFormat)
{
    auto l = starte(mit(kMitMissweisung, kSpeyerBerlin), "de_DE.UTF-8");
    EXPECT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.aus, "42,27\t498,08\nMissweisung (WMM2025, 2026-06-21): Start 3,65° O, Ziel 5,14° O\n");
    EXPECT_EQ(l.err, "");

    l = starte(mit(mit({"--format", "csv"}, kMitMissweisung), kSpeyerBerlin));
    const auto saetze = liesCsv(l.aus);
    ASSERT_EQ(saetze.size(), 2u);
    const auto spalte = [&](std::string_view name) {
        const auto i = std::find(saetze[0].begin(), saetze[0].end(), name);
        EXPECT_NE(i, saetze[0].end()) << name;
        return saetze[1][static_cast<std::size_t>(i - saetze[0].begin())];
    };
    EXPECT_EQ(spalte("missweisung_von"), "3.65");
    EXPECT_EQ(spalte("missweisung_nach"), "5.14");
    EXPECT_EQ(saetze[0].back(), "fehler");

    l = starte(mit(mit({"--format", "json"}, kMitMissweisung), kSpeyerBerlin));
    auto j = nlohmann::json::parse(l.aus);
    EXPECT_EQ(j["missweisung_von"], 3.65);
    EXPECT_EQ(j["missweisung_nach"], 5.14);

    l = starte(mit(mit({"--format", "geojson"}, kMitMissweisung), kSpeyerBerlin));
    j = nlohmann::json::parse(l.aus);
    EXPECT_EQ(j["features"][0]["properties"]["missweisung_von"], 3.65);
    EXPECT_EQ(j["features"][0]["properties"]["missweisung_nach"], 5.14);

    // Without the option, none of it.
    l = starte(mit({"--format", "json"}, kSpeyerBerlin));
    EXPECT_FALSE(nlohmann::json::parse(l.aus).contains("missweisung_von"));
}

// Each waypoint's leg steered by compass: its rhumb-line course less the
// variation at the point (east variation makes the number smaller), in
// (0, 360]; the variation at the first point is that of the start.
TEST_F(Cli, MissweisenderKursJeWegpunkt)
{
    for (const char* format : {"json", "geojson"}) {
        const auto l =
            starte(mit(mit({"--format", format, "--wegpunkte", "10°"}, kMitMissweisung), kSydneyLondon));
        ASSERT_EQ(l.status, 0) << l.err;
        const auto j = nlohmann::json::parse(l.aus);
        std::vector<nlohmann::json> punkte;
        if (std::string_view(format) == "json")
            punkte.assign(j["wegpunkte"].begin(), j["wegpunkte"].end());
        else
            for (std::size_t i = 1; i < j["features"].size(); ++i)
                punkte.push_back(j["features"][i]["properties"]);
        ASSERT_EQ(punkte.size(), 18u) << format;
        const grosskreis::Missweisung mw(grosskreis::Datum{2026, 6, 21});
        const auto route = format == std::string_view("json") ? j : j["features"][0]["properties"];
        for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
            const auto& p = punkte[i];
            const auto& g =
                format == std::string_view("json") ? p : j["features"][i + 1]["geometry"]["coordinates"];
            const grosskreis::Punkt ort =
                format == std::string_view("json")
                    ? grosskreis::Punkt{p["breite"].get<double>(), p["laenge"].get<double>()}
                    : grosskreis::Punkt{g[1].get<double>(), g[0].get<double>()};
            const double mwKurs = p["mw_kurs"].get<double>();
            EXPECT_GT(mwKurs, 0) << i;
            EXPECT_LE(mwKurs, 360) << i;
            const double unterschied = std::remainder(p["kurs"].get<double>() - mw.bei(ort) - mwKurs, 360.0);
            EXPECT_NEAR(unterschied, 0, 0.0051) << format << ' ' << i;
        }
        EXPECT_NEAR(std::remainder(punkte[0]["kurs"].get<double>() - route["missweisung_von"].get<double>() -
                                       punkte[0]["mw_kurs"].get<double>(),
                                   360.0),
                    0, 0.011);
        EXPECT_TRUE(punkte.back()["mw_kurs"].is_null()) << format;
    }
    // Without --missweisung the points have no such field.
    const auto l = starte(mit({"--format", "json", "--wegpunkte", "10°"}, kSydneyLondon));
    EXPECT_FALSE(nlohmann::json::parse(l.aus)["wegpunkte"][0].contains("mw_kurs"));
}

// In batch mode every answer has its line, on one thread or several, and
// a failed line has none.
TEST_F(Cli, MissweisungImStapel)
{
    std::string eingabe;
    for (int i = 0; i < 300; ++i)
        eingabe += i % 50 == 7 ? "95 0 0 0 0 0 x 0 0 0 0 0\n" : "49 18 21 52 31 0 8 27 11 13 24 0\n";
    const auto eins = starte(mit(kMitMissweisung, {"-j1", "-"}), "C", eingabe);
    EXPECT_EQ(eins.status, 1);
    std::istringstream zeilen(eins.aus);
    std::string zeile;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(std::getline(zeilen, zeile));
        if (i % 50 == 7) {
            EXPECT_TRUE(zeile.starts_with("Fehler: ")) << zeile;
            continue;
        }
        EXPECT_EQ(zeile, "42.27\t498.08");
        ASSERT_TRUE(std::getline(zeilen, zeile));
        EXPECT_EQ(zeile, "Missweisung (WMM2025, 2026-06-21): Start 3.65° O, Ziel 5.14° O");
    }
    EXPECT_FALSE(std::getline(zeilen, zeile));
    const auto zwei = starte(mit(kMitMissweisung, {"-j2", "-"}), "C", eingabe);
    EXPECT_EQ(zwei.aus, eins.aus);
}

// Today by default; outside the model's years a note on stderr, the values
// still written.
TEST_F(Cli, DatumDerMissweisung)
{
    auto l = starte(mit({"--missweisung"}, kSpeyerBerlin));
    EXPECT_EQ(l.status, 0);
    EXPECT_NE(l.aus.find("(WMM2025, " + grosskreis::datumText(grosskreis::heute()) + ")"), std::string::npos)
        << l.aus;

    l = starte(mit({"--format", "json", "--missweisung", "--datum", "2031-02-01"}, kSpeyerBerlin));
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(nlohmann::json::parse(l.aus)["missweisung_von"], 4.27); // MagneticField: 4.2696230
    EXPECT_EQ(l.err, "grosskreis-cli: Hinweis: Das Datum 2031-02-01 liegt außerhalb der Jahre des Modells "
                     "WMM2025 (2025-01-01 bis 2029-12-31); die Missweisung ist dort nur geschätzt.\n");
}

// A date that is not one fails with status 1; options that do not fit are
// wrong usage (2).
TEST_F(Cli, MissweisungFalschAufgerufen)
{
    for (const char* datum : {"2026-02-30", "2026-6-1", "21.06.2026", "", "heute"}) {
        const auto l = starte(mit({"--missweisung", "--datum", datum}, kSpeyerBerlin));
        EXPECT_EQ(l.status, 1) << datum;
        EXPECT_EQ(l.aus, "") << datum;
        EXPECT_EQ(l.err, "grosskreis-cli: Ungültiges Datum »" + std::string(datum) +
                             "« für --datum; erwartet wird ein Tag als JJJJ-MM-TT, etwa 2026-06-21.\n");
    }
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {
        {mit({"--datum", "2026-06-21"}, kSpeyerBerlin), "--datum gehört zu --missweisung."},
        {mit({"--missweisung", "--format", "gpx"}, kSpeyerBerlin),
         "--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson."},
        {{"--missweisung", "--orte", "Speyer"},
         "--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson."},
        {mit({"--missweisung=ja"}, kSpeyerBerlin), "Die Option --missweisung nimmt keinen Wert."},
        // The answers of course and distance, position and nearness are no
        // routes with a start and a destination to give the variation for.
        {{"--missweisung", "--von", "Speyer", "--kurs", "45", "--entfernung", "100km"},
         "--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson."},
        {mit({"--missweisung", "--position", "50 10"}, kSpeyerBerlin),
         "--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson."},
        {{"--missweisung", "--naechste", "3", "--von", "Speyer"},
         "--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson."},
    };
    for (const Fall& f : faelle) {
        const auto l = starte(f.argumente);
        EXPECT_EQ(l.status, 2) << f.meldung;
        EXPECT_EQ(l.err, "grosskreis-cli: " + f.meldung + "\n»grosskreis-cli --help« zeigt alle Optionen.\n");
    }
}

} // namespace
