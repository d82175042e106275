// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys: the legs against the single answers, the times against hand
// computation and Python's zoneinfo, grosskreis-cli --reise and --reisen
// with bad input, and GPX written for journeys and read from other programs.

#include "Fehler.h"
#include "Gpx.h"
#include "Gpxleser.h"
#include "Gpxpruefung.h"
#include "Kommandozeile.h"
#include "Reise.h"
#include "Reiseausgabe.h"
#include "Reisen.h"
#include "Zeiten.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using namespace grosskreis;
using Json = nlohmann::json;

std::vector<Station> stationen(const std::vector<Punkt>& punkte)
{
    std::vector<Station> s;
    for (std::size_t i = 0; i < punkte.size(); ++i)
        s.push_back({punkte[i], "S" + std::to_string(i + 1), {}, {}});
    return s;
}

std::string meldungVon(const std::vector<Station>& s)
{
    try {
        berechneReise(s);
    } catch (const Fehler& f) {
        return f.meldung();
    }
    return {};
}

// --- the core ---------------------------------------------------------------

TEST(Reise, ZweiStationenGebenDieEinzelrechnung)
{
    const std::vector<std::pair<Punkt, Punkt>> paare = {
        {{49.3, 8.45}, {52.52, 13.4}}, {{0, 0}, {0, 180}},          {{-33.9, 151.2}, {51.5, -0.1}},
        {{89.9, 10}, {-89.9, -170}},   {{10, 179.9}, {10, -179.9}}, {{40.64, -73.78}, {33.94, -118.41}},
    };
    for (const auto& [von, nach] : paare) {
        const Reise r = berechneReise(stationen({von, nach}));
        const Route einzeln = Route::ausGrad(von, nach);
        ASSERT_TRUE(r.etappen[0].route);
        const Routenfakten a = r.etappen[0].route->fakten(), b = einzeln.fakten();
        EXPECT_EQ(a.entfernungKm, b.entfernungKm);
        EXPECT_EQ(a.anfangskurs, b.anfangskurs);
        EXPECT_EQ(a.endkurs, b.endkurs);
        EXPECT_EQ(a.seemeilen, b.seemeilen);
        EXPECT_EQ(r.gesamtKm, b.entfernungKm);
        EXPECT_EQ(r.gesamtSm, b.seemeilen);
        EXPECT_EQ(r.gesamtMi, b.landmeilen);
        EXPECT_EQ(r.etappen[0].loxodrome.entfernungKm, loxodromenfakten(einzeln).entfernungKm);
    }
}

TEST(Reise, GleicheStationenNennenIhreEtappeUndDieAnderenBleiben)
{
    const Punkt a{49.3, 8.45}, b{52.52, 13.4};
    const Reise r = berechneReise(stationen({a, a, b, b, a}));
    ASSERT_EQ(r.etappen.size(), 4U);
    EXPECT_FALSE(r.vollstaendig());
    EXPECT_FALSE(r.etappen[0].route);
    EXPECT_EQ(r.etappen[0].fehler.rfind("Etappe 1 (S1 – S2): Start und Ziel sind derselbe Punkt", 0), 0U)
        << r.etappen[0].fehler;
    EXPECT_FALSE(r.etappen[2].route);
    EXPECT_NE(r.etappen[2].fehler.find("Etappe 3 (S3 – S4)"), std::string::npos);
    ASSERT_TRUE(r.etappen[1].route);
    ASSERT_TRUE(r.etappen[3].route);
    const double km = Route::ausGrad(a, b).entfernungKm();
    EXPECT_EQ(r.etappen[1].bisherKm, km);
    EXPECT_EQ(r.etappen[2].bisherKm, km);
    EXPECT_DOUBLE_EQ(r.gesamtKm, hundertstel(2 * km));
}

TEST(Reise, StationszahlGrenzen)
{
    std::vector<Punkt> viele;
    for (int i = 0; i < 501; ++i)
        viele.push_back({0, -170 + i * 0.5});
    EXPECT_EQ(meldungVon({}), "Die Reise hat keine Station.");
    EXPECT_NE(meldungVon(stationen({{1, 2}})).find("nur eine Station"), std::string::npos);
    EXPECT_NE(meldungVon(stationen(viele)).find("501 Stationen; mehr als 500"), std::string::npos);
    viele.pop_back();
    EXPECT_EQ(meldungVon(stationen(viele)), "");
    EXPECT_EQ(berechneReise(stationen(viele)).etappen.size(), 499U);
}

TEST(Reise, FahrzeitenVonHand)
{
    // Along the equator: 1° is 6378 * pi / 180 km, 111.32 km to the hundredth.
    const Reise r = berechneReise(stationen({{0, 0}, {0, 1}, {0, 3}}));
    ASSERT_EQ(r.etappen[0].entfernungKm, 111.32);
    ASSERT_EQ(r.etappen[1].entfernungKm, 222.63);
    const std::vector<double> h = fahrzeiten(r, {20, 0.75});
    ASSERT_EQ(h.size(), 3U);
    EXPECT_EQ(h[0], 0);
    EXPECT_NEAR(h[1], 111.32 / 20, 1e-12);
    EXPECT_NEAR(h[2], 111.32 / 20 + 0.75 + 222.63 / 20, 1e-12);
}

// Every computed leg goes to the collector in order, named after its
// stations, and is the route of the single answer.
TEST(Reise, SammlerBekommtJedeEtappe)
{
    struct Sammler : Routensammler {
        std::vector<std::tuple<Routenfakten, std::string, std::string>> routen;
        void nimm(const Route& route, const Ortsnamen& orte) override
        {
            // A place comes with its label and short name, a position with neither.
            EXPECT_EQ(orte.von.empty(), orte.vonKurz.empty());
            EXPECT_EQ(orte.nach.empty(), orte.nachKurz.empty());
            routen.emplace_back(route.fakten(), orte.vonKurz, orte.nachKurz);
        }
    } sammler;
    Reiseoptionen o;
    o.sammler = &sammler;
    const std::vector<Reise> reisen = berechneReisen("FRA-JFK-LAX,MUC-MUC-SIN", o);
    ASSERT_EQ(reisen.size(), 2U);
    ASSERT_EQ(sammler.routen.size(), 3U); // MUC-MUC has no route
    EXPECT_EQ(std::get<1>(sammler.routen[1]), reisen[0].stationen[1].name);
    EXPECT_EQ(std::get<2>(sammler.routen[1]), reisen[0].stationen[2].name);
    EXPECT_EQ(std::get<1>(sammler.routen[2]), reisen[1].stationen[1].name);
    EXPECT_EQ(std::get<2>(sammler.routen[2]), reisen[1].stationen[2].name);
    EXPECT_FALSE(std::get<1>(sammler.routen[1]).empty());
    const Route jfkLax = Route::ausGrad(reisen[0].stationen[1].position, reisen[0].stationen[2].position);
    EXPECT_EQ(std::get<0>(sammler.routen[1]).entfernungKm, jfkLax.entfernungKm());
    EXPECT_EQ(std::get<0>(sammler.routen[1]).endkurs, jfkLax.endkurs());

    // A bare position has no name on the map.
    sammler.routen.clear();
    berechneReisen("FRA;50 10", o);
    ASSERT_EQ(sammler.routen.size(), 1U);
    EXPECT_EQ(std::get<2>(sammler.routen[0]), "");
}

// --- the times ----------------------------------------------------------------

TEST(Zeiten, Zonenzeit)
{
    const std::vector<std::pair<double, std::string>> faelle = {
        {0, "Zonenzeit 0"},      {7.4, "Zonenzeit 0"},     {7.5, "Zonenzeit +1"},     {-45, "Zonenzeit −3"},
        {-52.6, "Zonenzeit −4"}, {179.9, "Zonenzeit +12"}, {-179.9, "Zonenzeit −12"}, {180, "Zonenzeit +12"},
    };
    for (const auto& [laenge, name] : faelle)
        EXPECT_EQ(zonenzeit(laenge).name(), name) << laenge;
    EXPECT_EQ(zeitzoneFuer(nullptr, {30, -45}).name(), "Zonenzeit −3");
    EXPECT_EQ(ortszeitText(0, zonenzeit(-45)), "1969-12-31T21:00:00-03:00");
}

TEST(Zeiten, AbfahrtLesen)
{
    const Zeitzone berlin{"Europe/Berlin", 0};
    EXPECT_EQ(utcText(leseAbfahrt("2026-12-20T10:00", berlin)), "2026-12-20T09:00:00Z");
    EXPECT_EQ(utcText(leseAbfahrt("2026-07-20 10:00:30", berlin)), "2026-07-20T08:00:30Z");
    EXPECT_EQ(utcText(leseAbfahrt("2026-12-20T10:00Z", berlin)), "2026-12-20T10:00:00Z");
    EXPECT_EQ(utcText(leseAbfahrt("2026-12-20T10:00-03:30", berlin)), "2026-12-20T13:30:00Z");
    EXPECT_EQ(utcText(leseAbfahrt("2026-12-20T10:00+0545", berlin)), "2026-12-20T04:15:00Z");
    // Twice at the change back: the first, still in summer time.
    EXPECT_EQ(utcText(leseAbfahrt("2026-10-25T02:30", berlin)), "2026-10-25T00:30:00Z");

    const std::vector<std::pair<std::string, std::string>> falsch = {
        {"2026-02-29T10:00", "nennt einen Tag, den es nicht gibt"},
        {"2026-13-01T10:00", "nennt einen Tag, den es nicht gibt"},
        {"2026-12-20T24:00", "nennt eine Uhrzeit, die es nicht gibt"},
        {"2026-12-20T10:60", "nennt eine Uhrzeit, die es nicht gibt"},
        {"20.12.2026 10:00", "ist keine Zeitangabe"},
        {"2026-12-20", "ist keine Zeitangabe"},
        {"2026-12-20T10:00+25:00", "ist keine Zeitangabe"},
        {"2026-12-20T10:00 Uhr", "ist keine Zeitangabe"},
        {"2026-03-29T02:30", "gibt es in Europe/Berlin nicht"},
    };
    for (const auto& [text, meldung] : falsch) {
        try {
            leseAbfahrt(text, berlin);
            ADD_FAILURE() << text;
        } catch (const Fehler& f) {
            EXPECT_NE(f.meldung().find(meldung), std::string::npos) << text << ": " << f.meldung();
        }
    }
}

// What Python's zoneinfo says: for each line "UTC-ISO ZONE" the local time
// with its offset, in ISO 8601.
std::vector<std::string> nachZoneinfo(const std::vector<std::pair<std::string, std::string>>& faelle)
{
    char vorlage[] = "/tmp/grosskreis-zoneinfo-XXXXXX";
    const int fd = mkstemp(vorlage);
    close(fd);
    std::ofstream(vorlage) << "import sys\nfrom datetime import datetime\nfrom zoneinfo import ZoneInfo\n"
                              "for z in sys.argv[1:]:\n"
                              "    t, zone = z.split('|')\n"
                              "    u = datetime.fromisoformat(t.replace('Z', '+00:00'))\n"
                              "    print(u.astimezone(ZoneInfo(zone)).isoformat())\n";
    std::string befehl = "python3 " + std::string(vorlage);
    for (const auto& [utc, zone] : faelle)
        befehl += " " + gpxpruefung::inAnfuehrung(utc + "|" + zone);
    const gpxpruefung::Ergebnis e = gpxpruefung::fuehreAus(befehl);
    std::remove(vorlage);
    EXPECT_EQ(e.status, 0) << e.ausgabe;
    std::vector<std::string> zeilen;
    std::istringstream s(e.ausgabe);
    for (std::string z; std::getline(s, z);)
        zeilen.push_back(z);
    return zeilen;
}

// Every arrival of the journey in its zone, as zoneinfo has it.
void pruefeMitZoneinfo(const Reise& r, const std::vector<Zeitzone>& zonen)
{
    std::vector<std::pair<std::string, std::string>> faelle;
    for (std::size_t i = 0; i < r.ankuenfte.size(); ++i)
        if (!zonen[i].iana.empty())
            faelle.push_back({r.ankuenfte[i].utc, zonen[i].iana});
    const std::vector<std::string> erwartet = nachZoneinfo(faelle);
    ASSERT_EQ(erwartet.size(), faelle.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < r.ankuenfte.size(); ++i)
        if (!zonen[i].iana.empty()) {
            EXPECT_EQ(r.ankuenfte[i].ortszeit, erwartet[k++]) << i;
        }
}

TEST(Zeiten, UeberDasEndeDerSommerzeit)
{
    // Hamburg – Wien – Lissabon at 100 km/h, an hour at Wien, leaving
    // shortly before the clocks go back in the night of 25 October 2026.
    std::vector<Station> s = stationen({{53.55073, 9.99302}, {48.20849, 16.37208}, {38.72509, -9.1498}});
    const std::vector<Zeitzone> zonen = {{"Europe/Berlin", 0}, {"Europe/Vienna", 0}, {"Europe/Lisbon", 0}};
    Reise r = berechneReise(std::move(s));
    const Fahrt fahrt{100, 1};
    const std::int64_t ab = leseAbfahrt("2026-10-25T01:00", zonen[0]);
    EXPECT_EQ(utcText(ab), "2026-10-24T23:00:00Z");
    r.ankuenfte = ankuenfte(r, fahrt, ab, zonen);
    ASSERT_EQ(r.ankuenfte.size(), 3U);
    // By hand: 743.95 km at 100 km/h are 7.4395 h, 7 h 26 min 22.2 s.
    EXPECT_EQ(r.etappen[0].entfernungKm, 743.95);
    EXPECT_DOUBLE_EQ(r.ankuenfte[1].stunden, 7.4395);
    EXPECT_EQ(r.ankuenfte[1].utc, "2026-10-25T06:26:22Z");
    EXPECT_EQ(r.ankuenfte[1].ortszeit, "2026-10-25T07:26:22+01:00");
    EXPECT_EQ(r.ankuenfte[0].ortszeit, "2026-10-25T01:00:00+02:00");
    const double zweite = 7.4395 + 1 + r.etappen[1].entfernungKm / 100;
    EXPECT_DOUBLE_EQ(r.ankuenfte[2].stunden, zweite);
    EXPECT_EQ(r.ankuenfte[2].zeitzone, "Europe/Lisbon");
    pruefeMitZoneinfo(r, zonen);
}

TEST(Zeiten, UeberDieDatumsgrenze)
{
    // Tokio – Honolulu – Los Angeles at 480 kn, then two positions at sea
    // either side of 180° in zone time.
    Reise r = berechneReise(
        stationen({{35.7647, 140.3864}, {21.3187, -157.9225}, {33.9425, -118.408}, {20, -175}, {20, 175}}));
    const std::vector<Zeitzone> zonen = {{"Asia/Tokyo", 0},
                                         {"Pacific/Honolulu", 0},
                                         {"America/Los_Angeles", 0},
                                         zonenzeit(-175),
                                         zonenzeit(175)};
    const Fahrt fahrt{480 * 1.852, 0};
    const std::int64_t ab = leseAbfahrt("2026-12-20T20:00", zonen[0]);
    r.ankuenfte = ankuenfte(r, fahrt, ab, zonen);
    const double h = r.etappen[0].entfernungKm / (480 * 1.852);
    EXPECT_DOUBLE_EQ(r.ankuenfte[1].stunden, h);
    const std::int64_t an = ab + std::llround(h * 3600);
    EXPECT_EQ(r.ankuenfte[1].utc, utcText(an));
    // Honolulu's clocks are 19 hours behind Tokyo's: the day before.
    EXPECT_EQ(r.ankuenfte[1].ortszeit.substr(0, 10), "2026-12-20");
    EXPECT_EQ(r.ankuenfte[3].zeitzone, "Zonenzeit −12");
    EXPECT_EQ(r.ankuenfte[4].zeitzone, "Zonenzeit +12");
    EXPECT_EQ(r.ankuenfte[4].ortszeit.substr(19), "+12:00");
    pruefeMitZoneinfo(r, zonen);
}

// --- the command line -----------------------------------------------------------

using kommandozeile::Lauf;
using kommandozeile::lies;

class ReiseCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        char vorlage[] = "/tmp/grosskreis-reise-test-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        verzeichnis_ = vorlage;
    }
    void TearDown() override
    {
        for (const char* name : {"/ein", "/aus", "/err", "/datei.gpx"})
            std::remove((verzeichnis_ + name).c_str());
        rmdir(verzeichnis_.c_str());
    }

    Lauf starte(const std::vector<std::string>& argumente, const std::string& eingabe = "")
    {
        std::ofstream(verzeichnis_ + "/ein", std::ios::binary) << eingabe;
        return kommandozeile::starte(GROSSKREIS_CLI, argumente, {"LC_ALL=C", "PATH=/usr/bin:/bin"},
                                     verzeichnis_ + "/ein", verzeichnis_ + "/aus", verzeichnis_ + "/err");
    }

    std::string verzeichnis_;
};

TEST_F(ReiseCli, JedeEtappeGleichtDerEinzelantwort)
{
    const Lauf r = starte({"--format", "json", "--wgs84", "--loxodrome", "--reise", "FRA-JFK-LAX"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json reise = Json::parse(r.aus);
    ASSERT_EQ(reise["etappen"].size(), 2U);
    const std::vector<std::pair<std::string, std::string>> paare = {{"FRA", "JFK"}, {"JFK", "LAX"}};
    double summe = 0;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const Lauf e = starte({"--format", "json", "--wgs84", "--loxodrome", "--von", paare[i].first,
                               "--nach", paare[i].second});
        ASSERT_EQ(e.status, 0) << e.err;
        const Json einzeln = Json::parse(e.aus);
        const Json& etappe = reise["etappen"][i];
        for (const auto& [name, wert] : einzeln.items())
            if (name != "zeile") {
                EXPECT_EQ(etappe.at(name), wert) << name;
            }
        EXPECT_EQ(etappe["etappe"], i + 1);
        EXPECT_EQ(etappe["von_name"], paare[i].first);
        summe += einzeln["entfernung_km"].get<double>();
        EXPECT_DOUBLE_EQ(etappe["bisher_km"].get<double>(), summe);
    }
    EXPECT_DOUBLE_EQ(reise["gesamt_km"].get<double>(), summe);

    // The text format: one line per leg with the single answer's columns.
    const Lauf t = starte({"--reise", "FRA-JFK-LAX"});
    const Lauf e = starte({"--von", "JFK", "--nach", "LAX"});
    EXPECT_NE(t.aus.find("2\tJFK\tLAX\t" + e.aus.substr(0, e.aus.size() - 1) + "\t"), std::string::npos)
        << t.aus;
}

// With --missweisung each leg carries the single answer's variation at its
// ends and its magnetic course: the leg's initial course less the
// variation at its start, in (0, 360]; text writes that course as a column
// after the single answer's and the variation at the journey's ends as the
// single answer's line after "Gesamt".
TEST_F(ReiseCli, MissweisenderKursJeEtappe)
{
    const std::vector<std::string> mw{"--missweisung", "--datum", "2026-06-21"};
    const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Lauf r = starte(mit({"--format", "json", "--reise", "FRA-JFK-LAX"}, mw));
    ASSERT_EQ(r.status, 0) << r.err;
    const Json reise = Json::parse(r.aus);
    ASSERT_EQ(reise["etappen"].size(), 2U);
    const Missweisung missweisung(Datum{2026, 6, 21});
    const std::vector<std::pair<std::string, std::string>> paare = {{"FRA", "JFK"}, {"JFK", "LAX"}};
    const Lauf t = starte(mit({"--reise", "FRA-JFK-LAX"}, mw));
    ASSERT_EQ(t.status, 0) << t.err;
    std::vector<std::string> einzeltexte;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const Lauf e =
            starte(mit({"--format", "json", "--von", paare[i].first, "--nach", paare[i].second}, mw));
        ASSERT_EQ(e.status, 0) << e.err;
        const Json einzeln = Json::parse(e.aus);
        const Json& etappe = reise["etappen"][i];
        for (const auto& [name, wert] : einzeln.items())
            if (name != "zeile") {
                EXPECT_EQ(etappe.at(name), wert) << name;
            }
        const double mwKurs = etappe.at("mw_kurs").get<double>();
        EXPECT_GT(mwKurs, 0);
        EXPECT_LE(mwKurs, 360);
        const double kurs = einzeln["anfangskurs"].get<double>();
        EXPECT_NEAR(std::remainder(kurs - einzeln["missweisung_von"].get<double>() - mwKurs, 360.0), 0,
                    0.011);
        const Punkt von{einzeln["von_breite"].get<double>(), einzeln["von_laenge"].get<double>()};
        EXPECT_NEAR(std::remainder(kurs - missweisung.bei(von) - mwKurs, 360.0), 0, 0.0051);

        const Lauf et = starte(mit({"--von", paare[i].first, "--nach", paare[i].second}, mw));
        ASSERT_EQ(et.status, 0) << et.err;
        einzeltexte.push_back(et.aus);
        const std::string spalten = et.aus.substr(0, et.aus.find('\n'));
        std::ostringstream mwText;
        mwText << mwKurs;
        EXPECT_NE(t.aus.find(std::to_string(i + 1) + "\t" + paare[i].first + "\t" + paare[i].second + "\t" +
                             spalten + "\t" + mwText.str() + "\t"),
                  std::string::npos)
            << t.aus;
    }
    // The journey's line of the variation: FRA's as the first leg has it,
    // LAX's as the second.
    const auto zeile = [](const std::string& text) { return text.substr(text.find("Missweisung (")); };
    const std::string erste = zeile(einzeltexte[0]), zweite = zeile(einzeltexte[1]);
    EXPECT_EQ(zeile(t.aus), erste.substr(0, erste.find(", Ziel")) + zweite.substr(zweite.find(", Ziel")));
    EXPECT_EQ(zeile(t.aus).find('\n'), zeile(t.aus).size() - 1) << t.aus;

    // csv and geojson carry the same field after the variation's.
    const Lauf c = starte(mit({"--format", "csv", "--reise", "FRA-JFK-LAX"}, mw));
    EXPECT_NE(c.aus.find(",missweisung_von,missweisung_nach,mw_kurs,von_ort,"), std::string::npos) << c.aus;
    const Lauf g = starte(mit({"--format", "geojson", "--reise", "FRA-JFK-LAX"}, mw));
    const Json features = Json::parse(g.aus)["features"];
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(features[i]["properties"]["mw_kurs"], reise["etappen"][i]["mw_kurs"]);

    // Without --missweisung, none of it; a day that is none fails.
    EXPECT_FALSE(Json::parse(starte({"--format", "json", "--reise", "FRA-JFK"}).aus)["etappen"][0].contains(
        "mw_kurs"));
    const Lauf falsch = starte({"--reise", "FRA-JFK", "--missweisung", "--datum", "2026-02-30"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_NE(falsch.err.find("Ungültiges Datum »2026-02-30«"), std::string::npos) << falsch.err;
}

TEST_F(ReiseCli, ZeitenInJsonUndCsv)
{
    const Lauf r = starte({"--format", "json", "--reise", "Hamburg;Wien", "--geschwindigkeit", "100kmh",
                           "--abfahrt", "2026-10-25T01:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.aus);
    const Json& e = j["etappen"][0];
    EXPECT_EQ(e["ankunft"], "2026-10-25T07:26:22+01:00");
    EXPECT_EQ(e["ankunft_utc"], "2026-10-25T06:26:22Z");
    EXPECT_EQ(e["ankunft_zeitzone"], "Europe/Vienna");
    EXPECT_EQ(e["dauer_h"], 7.44);
    EXPECT_EQ(j["dauer_h"], 7.44);
    EXPECT_EQ(j["abfahrt"], "2026-10-25T01:00:00+02:00");

    // 40 kn are 74.08 km/h; 30 min at each stop between.
    const Lauf c = starte({"--format", "csv", "--reise", "0 0;0 1;0 3", "--geschwindigkeit", "40kn",
                           "--aufenthalt", "30min", "--abfahrt", "2026-01-01T00:00Z"});
    ASSERT_EQ(c.status, 0) << c.err;
    std::istringstream zeilen(c.aus);
    std::string kopf, eins, zwei;
    std::getline(zeilen, kopf);
    std::getline(zeilen, eins);
    std::getline(zeilen, zwei);
    EXPECT_EQ(kopf.rfind("reise,etappe,von_name,nach_name,entfernung_km,", 0), 0U) << kopf;
    EXPECT_NE(kopf.find(",bisher_km,dauer_h,ankunft,ankunft_utc,ankunft_zeitzone,fehler\r"),
              std::string::npos);
    // 111.32 km at 74.08 km/h: 1.502699 h, 5409.7 s; then 0.5 h and 222.63 km
    // (3.005265 h): 5.007964 h, 18028.7 s.
    EXPECT_NE(eins.find(",111.32,1.5,2026-01-01T01:30:10+00:00,2026-01-01T01:30:10Z,Zonenzeit 0,"),
              std::string::npos)
        << eins;
    EXPECT_EQ(eins.rfind("1,1,0 0,0 1,", 0), 0U);
    EXPECT_NE(zwei.find(",333.95,5.01,2026-01-01T05:00:29+00:00,"), std::string::npos) << zwei;
}

TEST_F(ReiseCli, FalscheEingabenSchreibenNichts)
{
    std::string lang;
    for (int i = 0; i < 501; ++i)
        lang += (i > 0 ? ";" : "") + std::to_string(i % 80) + " " + std::to_string(i % 170);
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {{"--reise", "FRA-JFK-XXQ"},
         "Reise 1, »FRA-JFK-XXQ«: Station 3 (»XXQ«): Kein Flughafen mit dem Code"},
        {{"--reise", "FRA-JFK,MUC-QQQ"}, "Reise 2, »FRA-JFK,MUC-QQQ«: Station 2 (»QQQ«)"},
        {{"--reise", "Speyer;Xyzzyq;Wien"}, "Station 2 (»Xyzzyq«): Kein Ort gefunden"},
        {{"--reise", "Speyer"}, "nur eine Station"},
        {{"--reise", ""}, "keine Station"},
        {{"--reise", " ;Wien"}, "Station 1 (»«): Die Station ist leer"},
        {{"--reise", lang}, "501 Stationen; mehr als 500"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450"}, "»450« hat keine Einheit"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "0kn"}, "größer als 0"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "-3kmh"}, "größer als 0"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450knoten"}, "unbekannte Einheit"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450kn", "--aufenthalt", "45"}, "keine Dauer"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450kn", "--abfahrt", "2026-02-30T10:00"}, "Tag"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450kn", "--abfahrt", "2026-12-20T25:00"}, "Uhrzeit"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450kn", "--abfahrt", "morgen"}, "keine Zeitangabe"},
        {{"--reise", "FRA-JFK", "--geschwindigkeit", "450kn", "--abfahrt", "2026-03-29T02:30"},
         "gibt es in Europe/Berlin nicht"},
    };
    for (const std::string format : {"text", "json", "gpx"})
        for (const Fall& f : faelle) {
            std::vector<std::string> a{"--format", format};
            a.insert(a.end(), f.argumente.begin(), f.argumente.end());
            const Lauf l = starte(a);
            EXPECT_EQ(l.status, 1) << f.meldung;
            EXPECT_EQ(l.aus, "") << f.meldung;
            EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        }
}

TEST_F(ReiseCli, HilfeUndHandbuchNennenJedesFeld)
{
    const Lauf l = starte({"--help"});
    const std::string handbuch = lies(GROSSKREIS_HANDBUCH);
    std::vector<std::string> namen{kReisefeld, kEtappenfeld, kEtappenlistenfeld};
    for (const auto& tafel :
         {std::span<const char* const>(kStationsnamenFelder), std::span<const char* const>(kEtappenFelder),
          std::span<const char* const>(kGesamtFelder), std::span<const char* const>(kAbfahrtFelder)})
        namen.insert(namen.end(), tafel.begin(), tafel.end());
    for (const char* option : {"--reise", "--reisen", "--geschwindigkeit", "--abfahrt", "--aufenthalt"})
        namen.push_back(option);
    for (const std::string& name : namen) {
        EXPECT_NE(l.aus.find(name), std::string::npos) << name << " fehlt in der Hilfe";
        std::string roff;
        for (const char c : name)
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_TRUE(handbuch.find(roff) != std::string::npos || handbuch.find(name) != std::string::npos)
            << name << " fehlt im Handbuch";
    }
}

TEST_F(ReiseCli, FalscherAufruf)
{
    const std::vector<std::vector<std::string>> faelle = {
        {"--reise", "FRA-JFK", "--reisen"},
        {"--reise", "FRA-JFK", "--von", "FRA", "--nach", "JFK"},
        {"--reise", "FRA-JFK", "--format", "json", "--wegpunkte", "10°"},
        {"--reise", "FRA-JFK", "--abfahrt", "2026-12-20T10:00"},
        {"--von", "FRA", "--nach", "JFK", "--geschwindigkeit", "450kn"},
        {"--reise", "FRA-JFK", "-j", "2"},
        {"--reise", "FRA-JFK", "LAX"},
        {"--reise", "FRA-JFK", "--datum", "2026-06-21"},
        {"--reise", "FRA-JFK", "--missweisung", "--format", "gpx"},
        {"--reisen", "--missweisung", "--format", "gpx"},
    };
    for (const auto& a : faelle) {
        const Lauf l = starte(a);
        EXPECT_EQ(l.status, 2) << a[0];
        EXPECT_EQ(l.aus, "");
    }
}

TEST_F(ReiseCli, GleicheStationenImStapel)
{
    const Lauf l = starte({"--reisen", "--format", "json"}, "FRA-JFK\nFRA-XXQ\nFRA-FRA-JFK\n\nParis;Rom\n");
    EXPECT_EQ(l.status, 1);
    std::istringstream zeilen(l.aus);
    std::vector<Json> j;
    for (std::string z; std::getline(zeilen, z);)
        j.push_back(Json::parse(z));
    ASSERT_EQ(j.size(), 5U) << l.aus;
    EXPECT_EQ(j[0]["etappen"].size(), 1U);
    EXPECT_EQ(j[1]["reise"], 2);
    EXPECT_EQ(j[1]["fehler"], "Station 2 (»XXQ«): Kein Flughafen mit dem Code »XXQ«.");
    EXPECT_EQ(j[2]["etappen"][0]["fehler"].get<std::string>().rfind("Etappe 1 (FRA – FRA)", 0), 0U);
    EXPECT_TRUE(j[2]["etappen"][0]["entfernung_km"].is_null());
    EXPECT_EQ(j[2]["etappen"][1]["entfernung_km"], j[0]["etappen"][0]["entfernung_km"]);
    EXPECT_EQ(j[3]["fehler"], "Die Reise hat keine Station.");
    EXPECT_EQ(j[4]["etappen"][0]["von_name"], "Paris");

    // Several threads answer as one does.
    std::string viele;
    for (int i = 0; i < 300; ++i)
        viele += i % 7 == 3 ? "FRA-XXQ\n" : "FRA-JFK-LAX\nHamburg;Wien;48.2 16.4\n";
    for (const std::string format : {"text", "csv", "json", "geojson"}) {
        const Lauf eins = starte({"--reisen", "--format", format, "-j", "1"}, viele);
        const Lauf vier = starte({"--reisen", "--format", format, "-j", "4"}, viele);
        EXPECT_EQ(eins.aus, vier.aus) << format;
        EXPECT_EQ(vier.status, 1);
    }
}

TEST_F(ReiseCli, GeoJsonTeiltAm180Meridian)
{
    const Lauf l = starte({"--format", "geojson", "--reise", "NRT-HNL;LAX"});
    EXPECT_EQ(l.status, 1); // "NRT-HNL;LAX" is two stations by ";", the first no place
    const Lauf g = starte({"--format", "geojson", "--reise", "NRT-HNL-LAX"});
    ASSERT_EQ(g.status, 0) << g.err;
    const Json j = Json::parse(g.aus);
    ASSERT_EQ(j["features"].size(), 2U);
    EXPECT_EQ(j["features"][0]["geometry"]["type"], "MultiLineString");
    EXPECT_EQ(j["features"][1]["geometry"]["type"], "LineString");
    EXPECT_EQ(j["features"][1]["properties"]["etappe"], 2);
    EXPECT_EQ(j["features"][1]["properties"]["reise"], 1);
}

TEST_F(ReiseCli, GpxGueltigUndVonGpsbabelGelesen)
{
    const Lauf l = starte({"--format", "gpx", "--reise", "FRA-JFK-LAX,MUC-SIN", "--geschwindigkeit", "480kn",
                           "--abfahrt", "2026-12-20T10:00"});
    ASSERT_EQ(l.status, 0) << l.err;
    const std::string datei = verzeichnis_ + "/datei.gpx";
    std::ofstream(datei, std::ios::binary) << l.aus;
    EXPECT_EQ(gpxpruefung::schemafehler(datei), "");
    std::string fehler;
    const auto punkte = gpxpruefung::gelesenVonGpsbabel(datei, "rte", fehler);
    ASSERT_EQ(fehler, "");
    ASSERT_EQ(punkte.size(), 5U);
    const char* namen[] = {"FRA", "JFK", "LAX", "MUC", "SIN"};
    for (std::size_t i = 0; i < punkte.size(); ++i)
        EXPECT_EQ(punkte[i].name, namen[i]);
    EXPECT_NEAR(punkte[1].breite, 40.639447, 1e-6);
    EXPECT_NEAR(punkte[1].laenge, -73.779317, 1e-6);
    const auto spur = gpxpruefung::gelesenVonGpsbabel(datei, "trk", fehler);
    EXPECT_GT(spur.size(), 1000U);
    // And read back as a route: the first journey.
    const Gpxroute r = leseGpxRoute(l.aus);
    ASSERT_EQ(r.punkte.size(), 3U);
    EXPECT_EQ(r.name, "FRA – JFK – LAX");
    EXPECT_EQ(r.punkte[2].name, "LAX");
    EXPECT_EQ(r.punkte[2].position, (Punkt{33.942501, -118.407997}));
}

// --- GPX read from other programs ---------------------------------------------------

TEST(Gpxleser, RouteVonGpsbabel)
{
    ASSERT_STRNE(GROSSKREIS_GPSBABEL, "") << "gpsbabel fehlt (Paket gpsbabel)";
    char vorlage[] = "/tmp/grosskreis-gpsbabel-XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    const std::string csv = std::string(vorlage) + "/punkte.csv", gpx = std::string(vorlage) + "/route.gpx";
    std::ofstream(csv) << "Name,Latitude,Longitude\nLissabon,38.7167,-9.1333\nFunchal,32.6333,-16.9\n"
                          "Las Palmas,28.1,-15.4167\nEnglish Harbour,17.0,-61.76\n";
    for (const std::string version : {"1.0", "1.1"}) {
        const auto e =
            gpxpruefung::fuehreAus(std::string(GROSSKREIS_GPSBABEL) + " -i unicsv -f " + csv +
                                   " -x transform,rte=wpt,del -o gpx,gpxver=" + version + " -F " + gpx);
        ASSERT_EQ(e.status, 0) << e.ausgabe;
        const Gpxroute r = leseGpxRoute(lies(gpx));
        EXPECT_FALSE(r.ausWegpunkten);
        ASSERT_EQ(r.punkte.size(), 4U) << version;
        EXPECT_EQ(r.punkte[0].name, "Lissabon");
        EXPECT_EQ(r.punkte[3].name, "English Harbour");
        EXPECT_EQ(r.punkte[3].position, (Punkt{17.0, -61.76}));
    }
    std::remove(csv.c_str());
    std::remove(gpx.c_str());
    rmdir(vorlage);
}

TEST(Gpxleser, WegpunkteOhneRoute)
{
    const Gpxroute r = leseGpxRoute(
        "<?xml version=\"1.0\"?><gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
        "<metadata><name>x</name></metadata><wpt lat=\"1.5\" lon=\"2\"><name>A</name></wpt>"
        "<wpt lat=\"-3\" lon=\"-4.25\"/><trk><trkseg><trkpt lat=\"9\" lon=\"9\"/></trkseg></trk></gpx>");
    EXPECT_TRUE(r.ausWegpunkten);
    ASSERT_EQ(r.punkte.size(), 2U);
    EXPECT_EQ(r.punkte[0].name, "A");
    EXPECT_EQ(r.punkte[1].position, (Punkt{-3, -4.25}));
}

TEST(Gpxleser, KaputteLeereUndFeindlicheDateien)
{
    std::string viele = "<gpx><rte>";
    for (std::size_t i = 0; i <= kMeisteGpxPunkte; ++i)
        viele += "<rtept lat=\"1\" lon=\"2\"/>";
    viele += "</rte></gpx>";
    const std::string lachen = "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"haha\">"
                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><gpx><rte><name>&b;</name>"
                               "<rtept lat=\"1\" lon=\"2\"/></rte></gpx>";
    const std::string extern_ =
        "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<gpx><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>";
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", "Die Datei ist leer."},
        {" \n", "Die Datei ist leer."},
        {"<gpx><rte><rtept lat=\"1\" lon=\"2\">", "kein gültiges XML"},
        {"<gpx><rte></gpx>", "kein gültiges XML"},
        {"kein xml", "kein gültiges XML"},
        {"<kml></kml>", "keine GPX-Datei: ihr äußerstes Element ist <kml>"},
        {"<gpx version=\"1.1\"></gpx>", "weder eine Route (<rte>) noch Wegpunkte (<wpt>)"},
        {"<gpx><rte><name>leer</name></rte></gpx>", "Die erste Route der Datei hat keine Punkte."},
        {"<gpx><rte><rtept lat=\"91\" lon=\"2\"/></rte></gpx>",
         "Routenpunkt 1 (Zeile 1) hat keine gültige Position"},
        {"<gpx><wpt lat=\"1\" lon=\"x\"/></gpx>", "Wegpunkt 1 (Zeile 1) hat keine gültige Position"},
        {"<gpx><wpt lat=\"1\"/></gpx>", "hat keine gültige Position"},
        {viele, "mehr als 500 Routenpunkte"},
        {lachen, "Dokumenttypdeklaration (DTD)"},
        {extern_, "Dokumenttypdeklaration (DTD)"},
        {"<gpx><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>", "kein gültiges XML"},
    };
    for (const auto& [datei, meldung] : faelle) {
        try {
            leseGpxRoute(datei);
            ADD_FAILURE() << datei.substr(0, 80);
        } catch (const Fehler& f) {
            EXPECT_NE(f.meldung().find(meldung), std::string::npos) << f.meldung();
        }
    }
    EXPECT_THROW(leseGpxRoute(std::string(kGroessteGpxDatei + 1, ' ') + "<gpx/>"), Fehler);
}

TEST(Gpxleser, ReiseDateiGueltig)
{
    Reise r =
        berechneReise(stationen({{38.7167, -9.1333}, {32.6333, -16.9}, {28.1, -15.4167}, {17, -61.76}}));
    const std::string datei = gpxReiseDatei(r, ",");
    char vorlage[] = "/tmp/grosskreis-reise-XXXXXX.gpx";
    const int fd = mkstemps(vorlage, 4);
    close(fd);
    std::ofstream(vorlage, std::ios::binary) << datei;
    EXPECT_EQ(gpxpruefung::schemafehler(vorlage), "");
    std::remove(vorlage);
    const Gpxroute zurueck = leseGpxRoute(datei);
    ASSERT_EQ(zurueck.punkte.size(), 4U);
    EXPECT_EQ(zurueck.punkte[1].name, "S2");
    EXPECT_EQ(zurueck.punkte[3].position, (Punkt{17, -61.76}));
}

} // namespace
