// SPDX-License-Identifier: GPL-3.0-or-later
// Sailing the great circle on the calculator's sphere: the rhumb line beside
// it, and the waypoints with their rhumb-line legs.
//
// The expected values are independent of this code: rhumb lines from
// GeographicLib's RhumbSolve on a sphere of 6378 km (RhumbSolve -i -e
// 6378000 0); the latitude where a great circle crosses a meridian from the
// textbook formula
//   tan(lat) = (tan(lat1) sin(lon2 - lon) + tan(lat2) sin(lon - lon1)) / sin(lon2 - lon1),
// and its distance from the start from GeodSolve -i -e 6378000 0; points at
// a distance from GeodSolve -L on the same sphere.

#include "Grosskreis.h"
#include "Loxodrome.h"
#include "Route.h"
#include "Wegpunkte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

Route rechne(const Koordinatentexte& texte)
{
    Arbeitswerte w;
    Berechne(texte, ".", w);
    return Route(w);
}

double laengenabstand(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

const Koordinatentexte kSpeyerBerlin{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
const Koordinatentexte kSydneyLondon{"-33", "-52", "0", "51", "30", "0", "151", "12", "0", "0", "-7", "0"};
const Koordinatentexte kTokioSanFrancisco{"35",  "41", "0", "37",   "47",  "0",
                                          "139", "41", "0", "-122", "-25", "0"};
const Koordinatentexte kAequator{"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"};
const Koordinatentexte kNachNorden{"10", "0", "0", "20", "0", "0", "5", "0", "0", "5", "0", "0"};
const Koordinatentexte kFastGegenpunkte{"30", "0", "0", "-29",  "-59", "-24",
                                        "0",  "0", "0", "-179", "-59", "-24"};

// --- The rhumb line ---------------------------------------------------------

struct Loxodromenfall {
    const char* name;
    Koordinatentexte texte;
    double kurs; // RhumbSolve's azimuth as a course in (0, 360]
    double km;
};

const Loxodromenfall kLoxodromen[] = {
    {"Speyer_Berlin", kSpeyerBerlin, 44.155204583, 498.178184566},
    {"Sydney_London", kSydneyLondon, 360 - 57.524188401, 17697.894839873},
    {"genau_nach_Osten", {"45", "0", "0", "45", "0", "0", "10", "0", "0", "20", "0", "0"}, 90, 787.130760544},
    {"genau_nach_Westen",
     {"45", "0", "0", "45", "0", "0", "20", "0", "0", "10", "0", "0"},
     270,
     787.130760544},
    {"entlang_des_Aequators", kAequator, 90, 10018.538972298},
    {"ueber_180_Grad",
     {"10", "0", "0", "20", "0", "0", "170", "0", "0", "-170", "0", "0"},
     62.598172669,
     2418.737573591},
    {"Tokio_San_Francisco", kTokioSanFrancisco, 88.466645704, 8736.010303270},
    // Exactly half a turn apart in longitude both ways round are as short:
    // the line goes the way the longitudes run, east where the
    // destination's is the larger (here from -60° to 120°), west where it
    // is the smaller, as RhumbSolve does for the same longitudes.
    {"Gegenpunkte_ostwaerts",
     {"-60", "0", "0", "60", "0", "0", "-60", "0", "0", "120", "0", "0"},
     50.023483151,
     20791.597123270},
    {"halb_herum_nach_Osten",
     {"45", "0", "0", "45", "0", "0", "-160", "0", "0", "20", "0", "0"},
     90,
     14168.353689787},
    {"halb_herum_nach_Westen",
     {"45", "0", "0", "45", "0", "0", "20", "0", "0", "-160", "0", "0"},
     270,
     14168.353689787},
    {"halb_herum_im_Sueden_nach_Westen",
     {"-30", "0", "0", "-30", "0", "0", "170", "0", "0", "-10", "0", "0"},
     270,
     17352.618517629},
    {"halb_herum_am_Aequator_von_180_nach_Westen",
     {"0", "0", "0", "0", "0", "0", "180", "0", "0", "0", "0", "0"},
     270,
     20037.077944596},
    {"halb_herum_ueber_den_Aequator_nach_Westen",
     {"45", "0", "0", "-45", "0", "0", "180", "0", "0", "0", "0", "0"},
     360 - 119.296776511,
     20473.851201571},
    {"halb_herum_nach_Norden_und_Westen",
     {"-70", "0", "0", "10", "0", "0", "135", "0", "0", "-45", "0", "0"},
     360 - 58.690377673,
     17136.826694483},
    // From or to a pole the line runs down the meridian: its length is the
    // meridian's arc (GeodSolve). RhumbSolve, whose pole stands in for an
    // infinite isometric latitude with a large finite one, steers 179.72°
    // and finds 103 m more (8905.470896 km) from the North Pole, 128 m more
    // (11131.837385 km) to the South Pole.
    {"vom_Nordpol", {"90", "0", "0", "10", "0", "0", "0", "0", "0", "20", "0", "0"}, 180, 8905.367975376},
    {"zum_Suedpol", {"10", "0", "0", "-90", "0", "0", "20", "0", "0", "0", "0", "0"}, 180, 11131.709969220},
};

void PrintTo(const Loxodromenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Loxodromen : public ::testing::TestWithParam<Loxodromenfall> {};

TEST_P(Loxodromen, WieRhumbSolve)
{
    const Route w = rechne(GetParam().texte);
    const Loxodrome l = loxodrome(w.startpunkt(), w.zielpunkt());
    // The calculator's pi moves each position by millimetres.
    EXPECT_NEAR(l.kurs, GetParam().kurs, 1e-7);
    EXPECT_NEAR(l.entfernungKm, GetParam().km, 1e-5);
}

// Every point of the line lies on it: the rhumb line from the start to any
// of them has the same course, and they are evenly spaced along it.
TEST_P(Loxodromen, PunkteAufDerLinie)
{
    const Route w = rechne(GetParam().texte);
    const Punkt von = w.startpunkt(), nach = w.zielpunkt();
    const Loxodrome ganz = loxodrome(von, nach);
    const auto punkte = loxodromenpunkte(von, nach, 101);
    ASSERT_EQ(punkte.size(), 101u);
    EXPECT_EQ(punkte.front(), von);
    EXPECT_EQ(punkte.back(), nach);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const Loxodrome teil = loxodrome(von, punkte[i]);
        ASSERT_NEAR(teil.kurs, ganz.kurs, 1e-6) << i;
        ASSERT_NEAR(teil.entfernungKm, ganz.entfernungKm * i / 100, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Loxodromen, ::testing::ValuesIn(kLoxodromen),
                         [](const auto& info) { return std::string(info.param.name); });

// Beside the great circle, rounded as the calculator rounds.
struct Vergleichsfall {
    const char* name;
    Koordinatentexte texte;
    Loxodromenfakten erwartet;
};

const Vergleichsfall kVergleiche[] = {
    // 498.18 - 498.08 as shown; the unrounded difference is 0.093 km.
    {"Speyer_Berlin", kSpeyerBerlin, {44.16, 498.18, 0.10, 0.02}},
    {"Sydney_London", kSydneyLondon, {302.48, 17697.89, 686.30, 4.03}},
    {"entlang_des_Aequators", kAequator, {90, 10018.54, 0, 0}},
    {"entlang_eines_Meridians", kNachNorden, {360, 1113.17, 0, 0}},
};

void PrintTo(const Vergleichsfall& f, std::ostream* os)
{
    *os << f.name;
}

class Vergleich : public ::testing::TestWithParam<Vergleichsfall> {};

TEST_P(Vergleich, MitDemGrosskreis)
{
    const Loxodromenfakten f = loxodromenfakten(rechne(GetParam().texte));
    const Loxodromenfakten& e = GetParam().erwartet;
    EXPECT_EQ(f.kurs, e.kurs);
    EXPECT_EQ(f.entfernungKm, e.entfernungKm);
    EXPECT_EQ(f.mehrKm, e.mehrKm);
    EXPECT_EQ(f.mehrProzent, e.mehrProzent);
    EXPECT_FALSE(std::signbit(f.mehrKm));
    EXPECT_FALSE(std::signbit(f.mehrProzent));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vergleich, ::testing::ValuesIn(kVergleiche),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Waypoints --------------------------------------------------------------

struct Erwartet {
    double breite;
    double laenge;
    double abStartKm;
};

struct Wegpunktfall {
    const char* name;
    Koordinatentexte texte;
    Teilung teilung;
    std::vector<Erwartet> zwischen; // the waypoints between start and destination
    bool entlangMeridian = false;
    double toleranz = 1e-7; // degrees
};

const Wegpunktfall kWegpunkte[] = {
    {"Sydney_London_alle_10_Grad",
     kSydneyLondon,
     {Teilung::Art::Meridiane, 10},
     {{-32.693016314, 150, 171.87},
      {-21.199119094, 140, 1789.07},
      {-6.962045051, 130, 3704.84},
      {8.381805398, 120, 5741.73},
      {22.407364308, 110, 7634.38},
      {33.614784675, 100, 9220.59},
      {41.892787946, 90, 10493.08},
      {47.778551520, 80, 11517.50},
      {51.860285867, 70, 12366.25},
      {54.584755880, 60, 13097.62},
      {56.246871267, 50, 13755.33},
      {57.020050929, 40, 14373.01},
      {56.982537443, 30, 14978.74},
      {56.130574967, 20, 15598.93},
      {54.377762973, 10, 16262.00},
      {51.540577166, 0, 17002.34}}},
    // Eastward across 180°: the meridian there is one crossing like the
    // others, at 180 (not -180).
    {"Tokio_San_Francisco_ueber_180",
     kTokioSanFrancisco,
     {Teilung::Art::Meridiane, 10},
     {{35.866824523, 140, 35.14},
      {40.844392952, 150, 1068.04},
      {44.415257821, 160, 1977.56},
      {46.810632567, 170, 2799.92},
      {48.199346623, 180, 3567.03},
      {48.682035259, -170, 4306.92},
      {48.293919328, -160, 5045.44},
      {47.006672196, -150, 5808.31},
      {44.726884464, -140, 6623.25},
      {41.293094618, -130, 7521.68}}},
    // The start lies on a meridian of the table: it is no waypoint itself.
    {"entlang_des_Aequators_alle_20_Grad",
     kAequator,
     {Teilung::Art::Meridiane, 20},
     {{0, 20, 2226.34}, {0, 40, 4452.68}, {0, 60, 6679.03}, {0, 80, 8905.37}}},
    {"entlang_eines_Meridians", kNachNorden, {Teilung::Art::Meridiane, 1}, {}, true},
    // 95° N is 85° N on the far meridian, 170° W: the route leaves eastward
    // over the pole, whatever the typed longitude says (the fuzzer found the
    // far side of the circle counted instead).
    {"Breite_jenseits_des_Pols",
     {"95", "0", "0", "0", "0", "0", "10", "0", "0", "0", "0", "0"},
     {Teilung::Art::Meridiane, 20},
     {{87.456641538, -160, 282.07},
      {88.646069722, -140, 432.66},
      {88.994992115, -120, 492.17},
      {89.116190352, -100, 531.03},
      {89.116190352, -80, 565.19},
      {88.994992115, -60, 604.04},
      {88.646069722, -40, 663.56},
      {87.456641538, -20, 814.14}}},
    // 91° N is 89° N on 180°, which the calculator's pi puts 2e-8° east of
    // it: the meridian of 180° is the start itself, no waypoint a full turn
    // round the circle (the fuzzer found one at 40 074 km).
    {"Start_knapp_neben_dem_180_Meridian",
     {"91", "0", "0", "10", "0", "0", "0", "0", "0", "20", "0", "0"},
     {Teilung::Art::Meridiane, 20},
     {{89.468742350, 160, 59.30},
      {89.605935490, 140, 82.67},
      {89.653610137, 120, 97.91},
      {89.653738328, 100, 111.30},
      {89.606412796, 80, 126.51},
      {89.470069719, 60, 149.79},
      {89.005749946, 40, 208.61}},
     false,
     1e-6},
    // The circle through the two points, ill-conditioned this close to the
    // antipode: the calculator's pi turns it by some 1e-4 degrees.
    {"fast_Gegenpunkte_alle_20_Grad",
     kFastGegenpunkte,
     {Teilung::Art::Meridiane, 20},
     {{44.956866022, -20, 2415.07},
      {52.414519176, -40, 4095.02},
      {55.282023395, -60, 5441.51},
      {54.715305311, -80, 6715.69},
      {50.489386902, -100, 8141.45},
      {40.888157099, -120, 10018.92},
      {22.521607372, -140, 12792.21},
      {-4.947652228, -160, 16545.85}},
     false,
     1e-4},
    // 1000 km does not divide 17011.59 km: a last leg of 11.59 km.
    {"Sydney_London_alle_1000_km",
     kSydneyLondon,
     {Teilung::Art::Kilometer, 1000},
     {{-26.895060919, 144.623585636, 1000},
      {-19.655021578, 138.827943593, 2000},
      {-12.245603536, 133.540350065, 3000},
      {-4.740667963, 128.544506726, 4000},
      {2.799348402, 123.656764261, 5000},
      {10.318773597, 118.705508624, 6000},
      {17.759150273, 113.512061291, 7000},
      {25.051037064, 107.870670686, 8000},
      {32.103257443, 101.525590460, 9000},
      {38.787250954, 94.145832345, 10000},
      {44.914122806, 85.307714531, 11000},
      {50.205132663, 74.523230591, 12000},
      {54.270825347, 61.407658325, 13000},
      {56.648818579, 46.089695293, 14000},
      {56.966767955, 29.650798519, 15000},
      {55.167521989, 13.844553691, 16000},
      {51.550795255, 0.029464286, 17000}}},
    // 1000 NM along the equator: 1852 km, 16.637156° of longitude.
    {"entlang_des_Aequators_alle_1000_sm",
     kAequator,
     {Teilung::Art::Seemeilen, 1000},
     {{0, 16.637156422, 1852},
      {0, 33.274312844, 3704},
      {0, 49.911469265, 5556},
      {0, 66.548625687, 7408},
      {0, 83.185782109, 9260}}},
    {"laenger_als_die_Route", kSpeyerBerlin, {Teilung::Art::Kilometer, 500}, {}},
};

void PrintTo(const Wegpunktfall& f, std::ostream* os)
{
    *os << f.name;
}

class Wegpunkttabelle : public ::testing::TestWithParam<Wegpunktfall> {};

TEST_P(Wegpunkttabelle, WieDieFormelUndGeodSolve)
{
    const Wegpunktfall& fall = GetParam();
    const Route w = rechne(fall.texte);
    const Wegpunkte wp = wegpunkte(w, fall.teilung);
    EXPECT_EQ(wp.entlangMeridian, fall.entlangMeridian);
    ASSERT_EQ(wp.punkte.size(), fall.zwischen.size() + 2);
    EXPECT_EQ(wp.punkte.front().punkt, w.startpunkt());
    EXPECT_EQ(wp.punkte.front().abStartKm, 0);
    EXPECT_EQ(wp.punkte.back().punkt, w.zielpunkt());
    EXPECT_EQ(wp.punkte.back().abStartKm, w.entfernungKm());
    for (std::size_t i = 0; i < fall.zwischen.size(); ++i) {
        const Wegpunkt& p = wp.punkte[i + 1];
        const Erwartet& e = fall.zwischen[i];
        EXPECT_NEAR(p.punkt.breite, e.breite, fall.toleranz) << i;
        EXPECT_LT(laengenabstand(p.punkt.laenge, e.laenge), fall.toleranz) << i;
        EXPECT_NEAR(p.abStartKm, e.abStartKm, 0.011) << i;
        EXPECT_LE(wp.punkte[i].abStartKm, p.abStartKm) << i;
    }
    // Every leg but the last is the rhumb line to the next point.
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        const Wegpunkt& p = wp.punkte[i];
        ASSERT_EQ(p.weiter.has_value(), i + 1 < wp.punkte.size()) << i;
        if (!p.weiter)
            continue;
        const Loxodrome l = loxodrome(p.punkt, wp.punkte[i + 1].punkt);
        EXPECT_EQ(p.weiter->kurs, kursGerundet(l.kurs)) << i;
        EXPECT_EQ(p.weiter->streckeKm, hundertstel(l.entfernungKm)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wegpunkttabelle, ::testing::ValuesIn(kWegpunkte),
                         [](const auto& info) { return std::string(info.param.name); });

// Two legs of Sydney - London checked against RhumbSolve by themselves: the
// first, from Sydney to 150° E, and the last before London.
TEST(Wegpunkte, SchlaegeWieRhumbSolve)
{
    const Wegpunkte wp = wegpunkte(rechne(kSydneyLondon), Teilung{Teilung::Art::Meridiane, 10});
    ASSERT_EQ(wp.punkte.size(), 18u);
    EXPECT_EQ(wp.punkte[0].weiter->kurs, 319.48);      // 360 - 40.521892379
    EXPECT_EQ(wp.punkte[0].weiter->streckeKm, 171.87); // 171.868735959
    EXPECT_EQ(wp.punkte[16].weiter->kurs, 240.80);     // 360 - 119.203335536
    EXPECT_EQ(wp.punkte[16].weiter->streckeKm, 9.26);  // 9.257707410
}

// A step that divides the route evenly ends on the destination itself: no
// leg of a few millimetres before it.
TEST(Wegpunkte, GeradeAufgehenderSchritt)
{
    const Route w = rechne(kSydneyLondon);
    const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Kilometer, w.entfernungRohKm() / 4});
    ASSERT_EQ(wp.punkte.size(), 5u);
    EXPECT_NEAR(wp.punkte[3].weiter->streckeKm, wp.punkte[0].weiter->streckeKm, 200);
    EXPECT_GT(wp.punkte[3].weiter->streckeKm, 4000);
}

TEST(Wegpunkte, Namen)
{
    EXPECT_EQ(wegpunktname(0, 5), "von");
    EXPECT_EQ(wegpunktname(1, 5), "WP01");
    EXPECT_EQ(wegpunktname(3, 5), "WP03");
    EXPECT_EQ(wegpunktname(4, 5), "nach");
    EXPECT_EQ(wegpunktname(123, 200), "WP123");
}

} // namespace
