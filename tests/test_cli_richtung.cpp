// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli's questions of direction as a user asks them: where a
// course leads (--kurs, --direkt), a position against the route
// (--position), the places near (--naechste, --umkreis), and what it says to
// values it cannot compute with. The numbers themselves are checked against
// GeographicLib's tools in test_richtung and test_ellipsoid
// (scripts/richtungstafel.sh); here the program must write exactly those
// answers, in every format, and they must agree with the program's own
// inverse, the textbook's cross-track formula and a scan of all places.

#include "Ellipsoidziel.h"
#include "Gpxpruefung.h"
#include "Kommandozeile.h"
#include "Konventionen.h"
#include "Kursziel.h"
#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <numbers>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace grosskreis;
using Json = nlohmann::json;

using kommandozeile::Lauf;

// Runs grosskreis-cli with the arguments and `eingabe` as standard input
// (a regular file).
Lauf starte(const std::vector<std::string>& argumente, const std::string& eingabe = "",
            const std::string& lcAll = "C")
{
    char vorlage[] = "/tmp/grosskreis-richtung-XXXXXX";
    if (!mkdtemp(vorlage))
        return {};
    const std::string verzeichnis = vorlage, ein = verzeichnis + "/ein", aus = verzeichnis + "/aus",
                      err = verzeichnis + "/err";
    std::ofstream(ein, std::ios::binary) << eingabe;
    const Lauf lauf = kommandozeile::starte(GROSSKREIS_CLI, argumente,
                                            {"LC_ALL=" + lcAll, "PATH=/usr/bin:/bin"}, ein, aus, err);
    for (const std::string& datei : {ein, aus, err})
        std::remove(datei.c_str());
    rmdir(verzeichnis.c_str());
    return lauf;
}

Json einSatz(const Lauf& l)
{
    EXPECT_EQ(l.status, 0) << l.err;
    return Json::parse(l.aus);
}

// A value as written: six decimals for positions, two for the rest.
void erwarteGerundet(const Json& wert, double genau, int stellen, const std::string& name)
{
    ASSERT_TRUE(wert.is_number()) << name << ": " << wert;
    EXPECT_NEAR(wert.get<double>(), genau, 0.5 * std::pow(10.0, -stellen) + 1e-9) << name;
}

void erwarteZiel(const Json& j, const std::string& vorsilbe, const Kursziel& k, bool mitPol)
{
    erwarteGerundet(j[vorsilbe + "ziel_breite"], k.ziel.breite, 6, vorsilbe + "ziel_breite");
    erwarteGerundet(j[vorsilbe + "ziel_laenge"], k.ziel.laenge, 6, vorsilbe + "ziel_laenge");
    erwarteGerundet(j[vorsilbe + "endkurs"], k.endkurs, 2, vorsilbe + "endkurs");
    if (mitPol) {
        erwarteGerundet(j[vorsilbe + "gefahren_km"], k.gefahrenKm, 2, vorsilbe + "gefahren_km");
        EXPECT_EQ(j[vorsilbe + "am_pol"], k.amPolGestoppt) << vorsilbe;
    }
}

struct Kursfall {
    const char* name;
    const char* von;
    const char* kurs;
    const char* entfernung;
    Punkt start;
    double kursGrad;
    double km;
    std::vector<const char*> hinweise; // what the note must say, in this order
};

void PrintTo(const Kursfall& f, std::ostream* os)
{
    *os << f.name;
}

const Kursfall kKursfaelle[] = {
    {"Speyer_nach_Osten", "49.305833 8.453056", "90", "500km", {49.305833, 8.453056}, 90, 500, {}},
    {"Seemeilen", "49 8", "45", "300sm", {49, 8}, 45, 555.6, {}},
    {"Seemeilen_nm", "49 8", "45", "300 NM", {49, 8}, 45, 555.6, {}},
    {"Landmeilen_mit_Komma", "49 8", "45,5", "200,5mi", {49, 8}, 45.5, 200.5 * 1.609344, {}},
    {"Kurs_0", "10 20", "0", "1000km", {10, 20}, 0, 1000, {}},
    {"Kurs_360", "10 20", "360°", "1000km", {10, 20}, 360, 1000, {}},
    {"ueber_180", "0 179", "90", "500km", {0, 179}, 90, 500, {}},
    {"nach_Westen_ueber_180", "-40 -179.5", "265", "2000km", {-40, -179.5}, 265, 2000, {}},
    {"Aequator", "0 0", "270", "10000km", {0, 0}, 270, 10000, {}},
    {"keine_Entfernung", "49 8", "123", "0km", {49, 8}, 123, 0, {}},
    {"vom_Nordpol", "90 8", "180", "1000km", {90, 8}, 180, 1000, {"Start am Nordpol", "Meridian 8°"}},
    {"vom_Suedpol", "-90 -30", "90", "1000km", {-90, -30}, 90, 1000, {"Start am Südpol", "Meridian 60°"}},
    {"ueber_den_halben_Umfang", "0 0", "90", "30000km", {0, 0}, 90, 30000, {"halbe Erdumfang"}},
    {"einmal_herum", "20 30", "40", "40074.155889km", {20, 30}, 40, 40074.155889, {"halbe Erdumfang"}},
    {"Loxodrome_zum_Nordpol",
     "80 8",
     "30",
     "2000km",
     {80, 8},
     30,
     2000,
     {"Kugel erreicht die Loxodrome den Nordpol", "WGS84 erreicht die Loxodrome den Nordpol"}},
    {"Loxodrome_zum_Suedpol", "-70 100", "200", "5000km", {-70, 100}, 200, 5000, {"den Südpol"}},
};

class Kursziele : public ::testing::TestWithParam<Kursfall> {};

// Every field as the core computes it, rounded as written; the notes where
// the case needs them and none elsewhere.
TEST_P(Kursziele, WieDerKern)
{
    const Kursfall& f = GetParam();
    const Json j = einSatz(starte({"--von", f.von, "--kurs", f.kurs, "--entfernung", f.entfernung,
                                   "--loxodrome", "--wgs84", "--format", "json"}));
    erwarteGerundet(j["entfernung_km"], f.km, 2, "entfernung_km");
    erwarteGerundet(j["kurs"], f.kursGrad, 2, "kurs");
    erwarteZiel(j, "", grosskreisziel(f.start, f.kursGrad, f.km).wert, false);
    erwarteZiel(j, "loxodrome_", loxodromenziel(f.start, f.kursGrad, f.km).wert, true);
    erwarteZiel(j, "wgs84_", wgs84Ziel(f.start, f.kursGrad, f.km).wert, false);
    erwarteZiel(j, "wgs84_loxodrome_", wgs84Loxodromenziel(f.start, f.kursGrad, f.km).wert, true);
    if (f.hinweise.empty()) {
        EXPECT_TRUE(j["hinweis"].is_null()) << j["hinweis"];
        return;
    }
    const std::string hinweis = j["hinweis"].get<std::string>();
    std::size_t ab = 0;
    for (const char* teil : f.hinweise) {
        const std::size_t wo = hinweis.find(teil, ab);
        ASSERT_NE(wo, std::string::npos) << teil << " in " << hinweis;
        ab = wo;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kursziele, ::testing::ValuesIn(kKursfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Kursziel, Kurs0Und360FuehrenGleich)
{
    const auto ziel = [](const char* kurs) {
        Json j = einSatz(starte({"--von", "-33.9 151.2", "--kurs", kurs, "--entfernung", "1234km",
                                 "--loxodrome", "--format", "json"}));
        j.erase("kurs");
        return j;
    };
    EXPECT_EQ(ziel("0"), ziel("360"));
}

// Text, csv, json and geojson carry the same answer: text the fields of the
// answer (not the start, course and distance given), the others all.
TEST(Kursziel, InAllenFormaten)
{
    const std::vector<std::string> frage{"--von",        "80 8",   "--kurs",     "30",
                                         "--entfernung", "2000km", "--loxodrome"};
    const auto mit = [&](std::vector<std::string> mehr) {
        std::vector<std::string> a = frage;
        a.insert(a.end(), mehr.begin(), mehr.end());
        return starte(a);
    };
    const Json j = einSatz(mit({"--format", "json"}));
    const std::vector<std::string> namen{"zeile",
                                         "von_breite",
                                         "von_laenge",
                                         "kurs",
                                         "entfernung_km",
                                         "ziel_breite",
                                         "ziel_laenge",
                                         "endkurs",
                                         "loxodrome_ziel_breite",
                                         "loxodrome_ziel_laenge",
                                         "loxodrome_endkurs",
                                         "loxodrome_gefahren_km",
                                         "loxodrome_am_pol",
                                         "hinweis"};
    std::vector<std::string> inJson;
    const nlohmann::ordered_json geordnet = nlohmann::ordered_json::parse(mit({"--format", "json"}).aus);
    for (auto it = geordnet.begin(); it != geordnet.end(); ++it)
        inJson.push_back(it.key());
    EXPECT_EQ(inJson, namen);

    const Lauf csv = mit({"--format", "csv"});
    ASSERT_EQ(csv.status, 0);
    std::string kopf;
    for (const std::string& n : namen)
        kopf += n + ",";
    const std::string zeile1 = csv.aus.substr(csv.aus.find("\r\n") + 2);
    EXPECT_EQ(csv.aus.substr(0, csv.aus.find("\r\n")), kopf + "fehler");
    EXPECT_TRUE(zeile1.starts_with("1,80,8,30,2000," + j["ziel_breite"].dump() + ",")) << zeile1;
    EXPECT_NE(zeile1.find(",true,Auf der Kugel erreicht"), std::string::npos) << zeile1;

    const Lauf text =
        starte({"--von", "80 8", "--kurs", "30", "--entfernung", "2000km", "--loxodrome"}, "", "de_DE.UTF-8");
    ASSERT_EQ(text.status, 0);
    const auto komma = [](std::string s) {
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    };
    EXPECT_EQ(text.aus, komma(j["ziel_breite"].dump()) + "\t" + komma(j["ziel_laenge"].dump()) + "\t" +
                            komma(j["endkurs"].dump()) + "\t90\t8\t30\t" +
                            komma(j["loxodrome_gefahren_km"].dump()) + "\tja\t" +
                            j["hinweis"].get<std::string>() + "\n");

    const Json geo = einSatz(mit({"--format", "geojson"}));
    ASSERT_EQ(geo["features"].size(), 1u);
    EXPECT_EQ(geo["features"][0]["geometry"],
              Json({{"type", "Point"}, {"coordinates", {j["ziel_laenge"], j["ziel_breite"]}}}));
    EXPECT_EQ(geo["features"][0]["properties"], j);
}

// The batch answers each line as the single question does, in the input's
// order on any number of threads; a wrong line gets its message and the
// others their answers, and the exit code says that one failed.
// GPX: per answer a route from the start to each destination asked for,
// valid against the schema and read by gpsbabel at the positions json
// gives; in batch mode a failed line is left out and named on stderr.
TEST(Kursziel, AlsGpx)
{
    const std::string datei = "/tmp/grosskreis-richtung-" + std::to_string(getpid()) + ".gpx";
    const auto pruefe = [&](const Lauf& l, std::size_t routen) {
        std::ofstream(datei, std::ios::binary) << l.aus;
        EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
        std::string fehler;
        auto punkte = gpxpruefung::gelesenVonGpsbabel(datei, "rte", fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(punkte.size(), 2 * routen) << l.aus;
        std::remove(datei.c_str());
        return punkte;
    };
    const std::vector<std::string> frage{"--von", "80 8", "--kurs", "30", "--entfernung", "2000km"};
    const auto mit = [&](std::vector<std::string> mehr) {
        mehr.insert(mehr.begin(), frage.begin(), frage.end());
        return starte(mehr);
    };
    const Json j = einSatz(mit({"--format", "json", "--loxodrome", "--wgs84"}));
    const Lauf alle = mit({"--format", "gpx", "--loxodrome", "--wgs84"});
    ASSERT_EQ(alle.status, 0) << alle.err;
    const auto punkte = pruefe(alle, 4);
    ASSERT_EQ(punkte.size(), 8U);
    const std::pair<const char*, const char*> ziele[] = {{"", "Ziel Großkreis"},
                                                         {"loxodrome_", "Ziel Loxodrome"},
                                                         {"wgs84_", "Ziel Geodäte WGS84"},
                                                         {"wgs84_loxodrome_", "Ziel Loxodrome WGS84"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& [vorsilbe, name] = ziele[i];
        const auto& start = punkte[2 * i];
        const auto& ziel = punkte[2 * i + 1];
        EXPECT_EQ(start.name, "Start");
        EXPECT_NEAR(start.breite, 80, 1e-9);
        EXPECT_NEAR(start.laenge, 8, 1e-9);
        EXPECT_EQ(ziel.name, name);
        EXPECT_NEAR(ziel.breite, j[std::string(vorsilbe) + "ziel_breite"].get<double>(), 1e-9) << name;
        EXPECT_NEAR(ziel.laenge, j[std::string(vorsilbe) + "ziel_laenge"].get<double>(), 1e-9) << name;
    }
    // The rhumb line stopped at the pole says so.
    EXPECT_NE(alle.aus.find("erreicht die Loxodrome den Nordpol"), std::string::npos) << alle.aus;

    // The great circle alone; with a comma where the user's notation has one.
    const Lauf gross = starte({"--von", "49 8", "--kurs", "87,5", "--entfernung", "300sm", "--format", "gpx"},
                              "", "de_DE.UTF-8");
    ASSERT_EQ(gross.status, 0) << gross.err;
    pruefe(gross, 1);
    EXPECT_NE(gross.aus.find("Kurs 87,50° für 555,60 km"), std::string::npos) << gross.aus;

    // Batch mode: each answered line numbered as its line, the failed one
    // on stderr only.
    const Lauf stapel = starte({"--direkt", "--loxodrome", "--format", "gpx", "-j", "2", "-"},
                               "49.3 8.45;90;500km\n49 8;400;5km\nFRA;45;200mi\n");
    EXPECT_EQ(stapel.status, 1);
    EXPECT_NE(stapel.err.find("Zeile 2: "), std::string::npos) << stapel.err;
    pruefe(stapel, 4);
    EXPECT_EQ(stapel.aus.find("<number>2</number>"), std::string::npos);
    EXPECT_NE(stapel.aus.find("<number>3</number>"), std::string::npos);
}

TEST(Kursziel, StapelWieEinzeln)
{
    std::string eingabe;
    std::vector<Json> einzeln;
    for (const Kursfall& f : kKursfaelle) {
        eingabe += std::string(f.von) + ";" + f.kurs + ";" + f.entfernung + "\n";
        Json j = einSatz(starte(
            {"--von", f.von, "--kurs", f.kurs, "--entfernung", f.entfernung, "--wgs84", "--format", "json"}));
        einzeln.push_back(j);
    }
    eingabe += "49 8;90\n";
    eingabe += "Speyer;90;100km\n";
    eingabe += "49 8;-3;100km\n";
    const Lauf l = starte({"--direkt", "--wgs84", "--format", "json", "-j", "1", "-"}, eingabe);
    EXPECT_EQ(l.status, 1);
    std::istringstream zeilen(l.aus);
    std::string zeile;
    std::size_t nummer = 0;
    std::vector<Json> saetze;
    while (std::getline(zeilen, zeile))
        saetze.push_back(Json::parse(zeile));
    ASSERT_EQ(saetze.size(), std::size(kKursfaelle) + 3);
    for (; nummer < std::size(kKursfaelle); ++nummer) {
        einzeln[nummer]["zeile"] = nummer + 1;
        EXPECT_EQ(saetze[nummer], einzeln[nummer]) << kKursfaelle[nummer].name;
    }
    EXPECT_EQ(saetze[nummer++]["fehler"], "Die Zeile hat nicht die Form »Position;Kurs;Entfernung«.");
    EXPECT_NEAR(saetze[nummer++]["von_breite"].get<double>(), 49.32, 0.01);
    EXPECT_EQ(saetze[nummer]["fehler"], "Der Kurs »-3« liegt außerhalb von 0° bis 360°.");

    // Many lines: two threads write what one writes, in every format.
    std::string viele;
    for (int i = 0; i < 20000; ++i)
        viele += std::to_string(i % 179 - 89) + " " + std::to_string(i % 359 - 179) + ";" +
                 std::to_string(i % 361) + ";" + std::to_string(i % 997) + "sm\n";
    for (const char* format : {"text", "csv", "json", "geojson"}) {
        const Lauf eins = starte({"--direkt", "--loxodrome", "--format", format, "-j", "1", "-"}, viele);
        const Lauf zwei = starte({"--direkt", "--loxodrome", "--format", format, "-j", "2", "-"}, viele);
        EXPECT_EQ(eins.status, 0) << format;
        EXPECT_EQ(eins.aus, zwei.aus) << format;
        if (std::string_view(format) == "geojson") {
            EXPECT_EQ(Json::parse(eins.aus)["features"].size(), 20000u);
        }
    }
}

// A destination, then the program's own inverse from the start to it: the
// course and the distance come back (to the hundredths shown; the
// destination is written to a millionth of a degree, 11 cm).
TEST(Kursziel, HinUndZurueck)
{
    struct Fall {
        const char* von;
        const char* kurs;
        const char* km;
    };
    for (const Fall f : {Fall{"49.3 8.45", "45", "500"}, Fall{"-33.87 151.21", "123.4", "11000"},
                         Fall{"0 179", "90", "3000"}, Fall{"60 -20", "315", "20"},
                         Fall{"10 10", "360", "1000"}, Fall{"-50 -60", "180", "4000"}}) {
        const Json hin = einSatz(starte({"--von", f.von, "--kurs", f.kurs, "--entfernung",
                                         std::string(f.km) + "km", "--format", "json"}));
        const std::string ziel = hin["ziel_breite"].dump() + " " + hin["ziel_laenge"].dump();
        const Json zurueck = einSatz(starte({"--von", f.von, "--nach", ziel, "--format", "json"}));
        EXPECT_NEAR(zurueck["entfernung_km"].get<double>(), std::stod(f.km), 0.011) << f.von;
        EXPECT_NEAR(std::remainder(zurueck["anfangskurs"].get<double>() - std::stod(f.kurs), 360), 0, 0.011)
            << f.von;
    }
}

// The textbook on the sphere of 6378 km: the cross-track distance
// asin(sin d13 sin(t13 - t12)) R, the along-track distance
// acos(cos d13 / cos dxt) R, from the start's distance d13 and courses t13
// to the position and t12 to the destination.
struct Lehrbuch {
    double quer, laengs, rest, kurs;
};

double bogen(double grad)
{
    return grad * std::numbers::pi / 180;
}

double winkel(const Punkt& a, const Punkt& b)
{
    const double h = std::pow(std::sin(bogen(b.breite - a.breite) / 2), 2) +
                     std::cos(bogen(a.breite)) * std::cos(bogen(b.breite)) *
                         std::pow(std::sin(bogen(b.laenge - a.laenge) / 2), 2);
    return 2 * std::asin(std::sqrt(h));
}

double kurs(const Punkt& a, const Punkt& b)
{
    const double dl = bogen(b.laenge - a.laenge);
    return std::atan2(std::sin(dl) * std::cos(bogen(b.breite)),
                      std::cos(bogen(a.breite)) * std::sin(bogen(b.breite)) -
                          std::sin(bogen(a.breite)) * std::cos(bogen(b.breite)) * std::cos(dl));
}

Lehrbuch lehrbuch(const Punkt& von, const Punkt& nach, const Punkt& p)
{
    constexpr double r = 6378;
    const double d13 = winkel(von, p), t13 = kurs(von, p), t12 = kurs(von, nach);
    const double quer = std::asin(std::sin(d13) * std::sin(t13 - t12));
    const double laengs = std::acos(std::cos(d13) / std::cos(quer)) * (std::cos(t13 - t12) < 0 ? -1 : 1);
    const double k = kurs(p, nach) * 180 / std::numbers::pi;
    return {quer * r, laengs * r, winkel(p, nach) * r, k <= 0 ? k + 360 : k};
}

TEST(Standort, WieDasLehrbuch)
{
    struct Fall {
        Punkt von, nach, p;
    };
    const auto text = [](const Punkt& p) {
        return std::to_string(p.breite) + " " + std::to_string(p.laenge);
    };
    for (const Fall& f :
         {Fall{{49.3, 8.45}, {52.5, 13.4}, {51, 10}}, Fall{{0, 0}, {0, 10}, {-1, 5}},
          Fall{{0, 0}, {0, 10}, {1, 5}}, Fall{{50, -5}, {40, -70}, {45, -30}},
          Fall{{-33.9, 151.2}, {37.6, -122.4}, {10, -170}}, Fall{{10, 170}, {20, -170}, {12, 179}},
          Fall{{49.3, 8.45}, {52.5, 13.4}, {48, 6}}}) {
        const Json j = einSatz(starte(
            {"--von", text(f.von), "--nach", text(f.nach), "--position", text(f.p), "--format", "json"}));
        const Lehrbuch e = lehrbuch(f.von, f.nach, f.p);
        EXPECT_NEAR(j["quer_km"].get<double>(), e.quer, 0.006) << text(f.p);
        EXPECT_NEAR(j["laengs_km"].get<double>(), e.laengs, 0.006) << text(f.p);
        EXPECT_NEAR(j["rest_km"].get<double>(), e.rest, 0.006) << text(f.p);
        EXPECT_NEAR(std::remainder(j["kurs_zum_ziel"].get<double>() - e.kurs, 360), 0, 0.006) << text(f.p);
        EXPECT_EQ(j["position_breite"], f.p.breite);
    }
    // Starboard is positive: south of a track due east, north of one due west.
    const auto quer = [](const char* von, const char* nach) {
        return einSatz(starte(
            {"--von", von, "--nach", nach, "--position", "-1 5", "--format", "json"}))["quer_km"]
            .get<double>();
    };
    EXPECT_GT(quer("0 0", "0 10"), 111);
    EXPECT_LT(quer("0 10", "0 0"), -111);
}

TEST(Standort, InAllenFormaten)
{
    const std::vector<std::string> frage{"--von", "0 0", "--nach", "0 10", "--position", "-1 5"};
    auto a = frage;
    a.insert(a.end(), {"--format", "json"});
    const Json j = einSatz(starte(a));
    const Lauf text = starte(frage, "", "de_DE.UTF-8");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.aus, "111,32\t556,59\t567,58\t78,72\n");
    a = frage;
    a.insert(a.end(), {"--format", "geojson"});
    const Json geo = einSatz(starte(a));
    EXPECT_EQ(geo["features"][0]["geometry"]["coordinates"], Json({5, -1}));
    EXPECT_EQ(geo["features"][0]["properties"], j);
    a = frage;
    a.insert(a.end(), {"--format", "csv"});
    const Lauf csv = starte(a);
    EXPECT_EQ(csv.aus,
              "zeile,position_breite,position_laenge,quer_km,laengs_km,rest_km,kurs_zum_ziel,fehler\r\n"
              "1,-1,5,111.32,556.59,567.58,78.72,\r\n");
}

// The nearest places against a scan of all: the same distances, nearest
// first, of the kind asked for; and all within a radius.
struct Abstand {
    double km;
    const Ort* ort;
};

std::vector<Abstand> scan(const Punkt& p, std::optional<Ort::Art> art)
{
    std::vector<Abstand> alle;
    for (const Ort& o : ortsverzeichnis().orte())
        if (!art || o.art == *art)
            alle.push_back({winkel(p, o.position) * 6378, &o});
    std::sort(alle.begin(), alle.end(), [](const Abstand& a, const Abstand& b) { return a.km < b.km; });
    return alle;
}

std::vector<Json> zeilenAus(const std::string& aus)
{
    std::vector<Json> z;
    std::istringstream s(aus);
    for (std::string zeile; std::getline(s, zeile);)
        z.push_back(Json::parse(zeile));
    return z;
}

TEST(Naechste, WieDerScan)
{
    const auto text = [](const Punkt& p) {
        return std::to_string(p.breite) + " " + std::to_string(p.laenge);
    };
    for (const Punkt p : {Punkt{49.3, 8.45}, Punkt{0, 0}, Punkt{89, 0}, Punkt{-33.9, 151.2}, Punkt{0, 179.9},
                          Punkt{-90, 0}}) {
        for (const char* art : {"", "flughafen", "stadt"}) {
            std::vector<std::string> a{"--naechste", "10", "--von", text(p), "--format", "json"};
            std::optional<Ort::Art> ortsart;
            if (*art) {
                a.insert(a.end(), {"--art", art});
                ortsart = std::string_view(art) == "stadt" ? Ort::Art::Stadt : Ort::Art::Flughafen;
            }
            const Lauf l = starte(a);
            ASSERT_EQ(l.status, 0) << l.err;
            const std::vector<Json> z = zeilenAus(l.aus);
            const std::vector<Abstand> s = scan(p, ortsart);
            ASSERT_EQ(z.size(), 10u);
            for (std::size_t i = 0; i < z.size(); ++i) {
                EXPECT_EQ(z[i]["rang"], i + 1);
                EXPECT_NEAR(z[i]["entfernung_km"].get<double>(), s[i].km, 0.0051) << text(p) << " " << i;
                if (*art) {
                    EXPECT_EQ(z[i]["art"], art);
                }
                const Punkt ort{z[i]["breite"].get<double>(), z[i]["laenge"].get<double>()};
                EXPECT_NEAR(winkel(p, ort) * 6378, s[i].km, 0.0051);
                if (z[i]["entfernung_km"].get<double>() > 1 && std::abs(p.breite) < 90) {
                    EXPECT_NEAR(std::remainder(
                                    z[i]["kurs"].get<double>() - kurs(p, ort) * 180 / std::numbers::pi, 360),
                                0, 0.0051);
                }
            }
        }
        const Lauf u = starte({"--umkreis", "300km", "--von", text(p), "--format", "json"});
        ASSERT_EQ(u.status, 0) << u.err;
        const std::vector<Abstand> s = scan(p, std::nullopt);
        const auto innen = static_cast<std::size_t>(
            std::count_if(s.begin(), s.end(), [](const Abstand& a) { return a.km <= 300; }));
        EXPECT_EQ(zeilenAus(u.aus).size(), innen) << text(p);
    }
}

TEST(Naechste, InAllenFormaten)
{
    const std::vector<std::string> frage{"--naechste", "3", "--von", "50.05 8.6", "--art", "flughafen"};
    const auto mit = [&](const char* format) {
        auto a = frage;
        a.insert(a.end(), {"--format", format});
        return starte(a);
    };
    const std::vector<Json> z = zeilenAus(mit("json").aus);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0]["iata"], "FRA");
    EXPECT_EQ(z[0]["entfernung_km"], 3.15);
    EXPECT_EQ(z[0]["entfernung_sm"], 1.7);
    EXPECT_EQ(z[0]["kurs"], 241.56);
    const Json geo = Json::parse(mit("geojson").aus);
    ASSERT_EQ(geo["features"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(geo["features"][i]["geometry"]["type"], "Point");
        EXPECT_EQ(geo["features"][i]["properties"], z[i]);
    }
    const std::string csv = mit("csv").aus;
    EXPECT_TRUE(
        csv.starts_with("rang,art,name,bezeichnung,region,land,landcode,einwohner,iata,icao,breite,laenge,"
                        "entfernung_km,entfernung_sm,kurs\r\n1,flughafen,Frankfurt Airport,"))
        << csv;
    const std::string text = mit("text").aus;
    EXPECT_TRUE(text.starts_with("Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland\t50.036521\t"
                                 "8.561268\tFlughafen FRA/EDDF\t3.15\t241.56\n"))
        << text;
    // Nearest within a radius: at most N, all inside.
    const Lauf beides =
        starte({"--naechste", "5", "--umkreis", "12km", "--von", "Speyer", "--format", "json"});
    const std::vector<Json> b = zeilenAus(beides.aus);
    EXPECT_EQ(b.size(), 5u);
    for (const Json& j : b)
        EXPECT_LE(j["entfernung_km"].get<double>(), 12);
}

// Values the program cannot compute with: a message that names them, exit
// code 1, nothing on standard output in any format.
TEST(Richtung, FalscheEingaben)
{
    struct Fall {
        std::vector<std::string> argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"--von", "49 8", "--kurs", "360.5", "--entfernung", "5km"},
         "Der Kurs »360.5« liegt außerhalb von 0° bis 360°."},
        {{"--von", "49 8", "--kurs", "-1", "--entfernung", "5km"},
         "Der Kurs »-1« liegt außerhalb von 0° bis 360°."},
        {{"--von", "49 8", "--kurs", "Nord", "--entfernung", "5km"},
         "Kein Kurs erkannt in »Nord«: erwartet eine Zahl von 0 bis 360, etwa 90 oder 87,5."},
        {{"--von", "49 8", "--kurs", "90", "--entfernung", "500"},
         "Der Entfernung »500« fehlt die Einheit: km, sm oder mi, etwa 500km, 300sm oder 200mi."},
        {{"--von", "49 8", "--kurs", "90", "--entfernung", "fünf km"},
         "Keine Entfernung erkannt in »fünf km«: erwartet eine Zahl mit Einheit, etwa 500km, 300sm oder "
         "200mi."},
        {{"--von", "49 8", "--kurs", "90", "--entfernung", "500 Meilen"},
         "Keine Entfernung erkannt in »500 Meilen«: erwartet eine Zahl mit Einheit, etwa 500km, 300sm oder "
         "200mi."},
        {{"--von", "49 8", "--kurs", "90", "--entfernung", "-5km"},
         "Die Entfernung »-5km« ist negativ; sie muss 0 oder mehr sein."},
        {{"--von", "49 8", "--kurs", "90", "--entfernung", "-5"},
         "Die Entfernung »-5« ist negativ; sie muss 0 oder mehr sein."},
        {{"--von", "Xyzzyq", "--kurs", "90", "--entfernung", "5km"}, "Kein Ort gefunden für »Xyzzyq«"},
        {{"--position", "49 8"}, "--position braucht eine Route: --von und --nach."},
        {{"--von", "Speyer", "--position", "49 8"}, "--position braucht eine Route: --von und --nach."},
        {{"--naechste", "0", "--von", "Speyer"},
         "--naechste braucht eine ganze Zahl von 1 bis 1000, nicht »0«."},
        {{"--naechste", "1000000", "--von", "Speyer"},
         "--naechste braucht eine ganze Zahl von 1 bis 1000, nicht »1000000«."},
        {{"--naechste", "-3", "--von", "Speyer"},
         "--naechste braucht eine ganze Zahl von 1 bis 1000, nicht »-3«."},
        {{"--umkreis", "0km", "--von", "Speyer"},
         "--umkreis braucht einen Radius über 0 bis zum halben Erdumfang (20037,08 km), nicht »0km«."},
        {{"--umkreis", "500", "--von", "Speyer"},
         "Der Entfernung »500« fehlt die Einheit: km, sm oder mi, etwa 500km, 300sm oder 200mi."},
        {{"--naechste", "3", "--von", "Speyer", "--art", "Hafen"},
         "Unbekannte Art »Hafen« für --art; möglich sind flughafen und stadt."},
    };
    for (const Fall& f : faelle)
        for (const char* format : {"text", "csv", "json", "geojson"}) {
            auto a = f.argumente;
            a.insert(a.end(), {"--format", format});
            const Lauf l = starte(a);
            EXPECT_EQ(l.status, 1) << f.meldung;
            EXPECT_EQ(l.aus, "") << f.meldung;
            EXPECT_TRUE(l.err.starts_with(std::string("grosskreis-cli: ") + f.meldung)) << l.err;
        }
}

// Options that do not go together are wrong usage (exit code 2).
TEST(Richtung, FalscherAufruf)
{
    for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
             {"--kurs", "90", "--von", "49 8"},
             {"--entfernung", "5km", "--von", "49 8"},
             {"--kurs", "90", "--entfernung", "5km"},
             {"--kurs", "90", "--entfernung", "5km", "--von", "49 8", "--nach", "50 8"},
             {"--naechste", "3"},
             {"--naechste", "3", "--von", "49 8", "--format", "gpx"},
             {"--umkreis", "50km", "--von", "49 8", "--format", "gpx"},
             {"--position", "50 8", "--von", "49 8", "--nach", "50 9", "--format", "gpx"},
             {"--kurs", "90", "--entfernung", "5km", "--von", "49 8", "--format", "gpx", "--wegpunkte",
              "10°"},
             {"--naechste", "3", "--von", "49 8", "--wgs84"},
             {"--art", "stadt", "--von", "49 8", "--nach", "50 8"},
             {"--direkt", "--von", "49 8", "-"},
             {"--direkt"},
             {"--kurs", "90", "--entfernung", "5km", "--von", "49 8", "-j", "2"},
             {"--naechste", "3", "--von", "49 8", "--orte", "Speyer"},
         }) {
        const Lauf l = starte(a);
        EXPECT_EQ(l.status, 2) << a.front() << " " << l.err;
        EXPECT_EQ(l.aus, "");
    }
}

} // namespace
