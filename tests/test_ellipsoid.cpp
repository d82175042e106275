// SPDX-License-Identifier: GPL-3.0-or-later
// The WGS84 comparison. Expected values from GeographicLib's GeodSolve -i
// (WGS84), and the sphere's raw distance from GeodSolve -i -e 6378000 0;
// rhumb lines from RhumbSolve -i (WGS84). Where a course leads on WGS84
// (Ellipsoidziel.h): GeodSolve and RhumbSolve.

#include "Ellipsoid.h"
#include "Ellipsoidziel.h"
#include "Grosskreis.h"
#include "Loxodrome.h"
#include "Richtungsfall.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace grosskreis;

namespace {

struct Vergleichsfall {
    const char* name;
    Koordinatentexte texte; // start lat d m s, destination lat d m s, start lon d m s, destination lon d m s
    std::optional<Ellipsoidfakten> erwartet;
};

const Vergleichsfall kFaelle[] = {
    {"Speyer_Berlin",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     Ellipsoidfakten{498.42, 42.35, 46.19, 0.07}},
    // Due north: the ellipsoid's course is 0, written 360 as the calculator does.
    {"genau_nach_Norden",
     {"10", "0", "0", "20", "0", "0", "5", "0", "0", "5", "0", "0"},
     Ellipsoidfakten{1106.51, 360, 360, -0.6}},
    {"Sydney_Greenwich",
     {"-33", "-52", "0", "51", "28", "0", "151", "12", "0", "0", "0", "0"},
     Ellipsoidfakten{16983.06, 319.13, 240.62, -0.14}},
    // Nearly antipodal: on the ellipsoid the shortest way runs close to the
    // pole, on the sphere far from it.
    {"fast_Gegenpunkte",
     {"30", "0", "0", "-29", "-59", "-24", "0", "0", "0", "-179", "-59", "-24"},
     Ellipsoidfakten{20002.81, 358.93, 181.07, -0.16}},
    // Minutes and seconds count with their signs, as in the calculation.
    {"negative_Minuten",
     {"-33", "-52", "0", "-33", "-27", "0", "151", "12", "0", "-70", "-40", "0"},
     Ellipsoidfakten{11369.71, 145.34, 34.47, 0.09}},
    // 11 cm: the per cent come from the sphere's distance taken afresh
    // (0.1113171 m), not from the calculation's arc cosine.
    {"elf_Zentimeter",
     {"0", "0", "0", "0.000001", "0", "0", "0", "0", "0", "0", "0", "0"},
     Ellipsoidfakten{0, 360, 360, -0.67}},
    {"Breite_ueber_90_Grad", {"95", "0", "0", "0", "0", "0", "10", "0", "0", "0", "0", "0"}, std::nullopt},
    // A longitude up to 100 000° is taken modulo 360°: here -80°, the
    // comparison of 10° N 80° W with 20° N 5° E.
    {"Laenge_100000_Grad",
     {"10", "0", "0", "20", "0", "0", "100000", "0", "0", "5", "0", "0"},
     Ellipsoidfakten{9123.72, 71.01, 97.83, 0.01}},
    // Beyond, the sphere's angle says nothing about the value read (1e300
    // is a multiple of 360 as a double, the calculator's sine and cosine
    // put it at 123.05° W): no comparison rather than one of other places.
    {"Laenge_ueber_100000_Grad",
     {"10", "0", "0", "20", "0", "0", "100001", "0", "0", "5", "0", "0"},
     std::nullopt},
    {"Laenge_1e300", {"0", "0", "0", "0", "0", "0", "1e300", "0", "0", "0", "0", "0"}, std::nullopt},
    {"Ziellaenge_minus_1e300",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "-1e300", "0", "0"},
     std::nullopt},
};

class Wgs84 : public ::testing::TestWithParam<Vergleichsfall> {};

TEST_P(Wgs84, VergleichtMitDerKugel)
{
    Arbeitswerte w;
    Berechne(GetParam().texte, ".", w);
    const auto f = wgs84(Route(w));
    const auto& e = GetParam().erwartet;
    ASSERT_EQ(f.has_value(), e.has_value());
    if (!f)
        return;
    EXPECT_EQ(f->entfernungKm, e->entfernungKm);
    EXPECT_EQ(f->anfangskurs, e->anfangskurs);
    EXPECT_EQ(f->endkurs, e->endkurs);
    EXPECT_EQ(f->abweichungProzent, e->abweichungProzent);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wgs84, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct Loxodromenfall {
    const char* name;
    Koordinatentexte texte;
    std::optional<Loxodromenfakten> erwartet;
};

const Loxodromenfall kLoxodromen[] = {
    // RhumbSolve 44.231778633 498.509640 km, GeodSolve 498.416309 km.
    {"Speyer_Berlin",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     Loxodromenfakten{44.23, 498.51, 0.09, 0.02}},
    // RhumbSolve -57.663044400 17679.247799 km, GeodSolve 16988.289948 km.
    {"Sydney_London",
     {"-33", "-52", "0", "51", "30", "0", "151", "12", "0", "0", "-7", "0"},
     Loxodromenfakten{302.34, 17679.25, 690.96, 4.07}},
    // RhumbSolve 90 788.468351 km, GeodSolve 787.967304 km.
    {"genau_nach_Osten",
     {"45", "0", "0", "45", "0", "0", "10", "0", "0", "20", "0", "0"},
     Loxodromenfakten{90, 788.47, 0.5, 0.06}},
    {"entlang_des_Aequators",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"},
     Loxodromenfakten{90, 10018.75, 0, 0}},
    // Down the meridian, GeodSolve's 8896.110896 km; RhumbSolve steers
    // 179.72° and finds 8896.213725 km.
    {"vom_Nordpol",
     {"90", "0", "0", "10", "0", "0", "0", "0", "0", "20", "0", "0"},
     Loxodromenfakten{180, 8896.11, 0, 0}},
    {"zum_Suedpol",
     {"10", "0", "0", "-90", "0", "0", "20", "0", "0", "0", "0", "0"},
     Loxodromenfakten{180, 11107.82, 0, 0}},
    {"Breite_ueber_90_Grad", {"95", "0", "0", "0", "0", "0", "10", "0", "0", "0", "0", "0"}, std::nullopt},
    {"Laenge_1e300", {"0", "0", "0", "0", "0", "0", "1e300", "0", "0", "0", "0", "0"}, std::nullopt},
};

void PrintTo(const Loxodromenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Wgs84Loxodrome : public ::testing::TestWithParam<Loxodromenfall> {};

TEST_P(Wgs84Loxodrome, WieRhumbSolve)
{
    Arbeitswerte w;
    Berechne(GetParam().texte, ".", w);
    const auto f = wgs84Loxodrome(Route(w));
    const auto& e = GetParam().erwartet;
    ASSERT_EQ(f.has_value(), e.has_value());
    if (!f)
        return;
    EXPECT_EQ(f->kurs, e->kurs);
    EXPECT_EQ(f->entfernungKm, e->entfernungKm);
    EXPECT_EQ(f->mehrKm, e->mehrKm);
    EXPECT_EQ(f->mehrProzent, e->mehrProzent);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wgs84Loxodrome, ::testing::ValuesIn(kLoxodromen),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Where a course leads on WGS84 -------------------------------------------

// Destinations from GeodSolve and RhumbSolve (WGS84), regenerated and
// checked by scripts/richtungstafel.sh.
const Richtungsfall kWgs84Geodaete[] = {
    {"Speyer_nach_Nordosten", {49.305833, 8.453056}, 42.27, 500, {52.530886333, 13.409960681}, 46.120272396},
    {"Aequator_ostwaerts", {0, 0}, 90, 10000, {0, 89.831528412}, 90},
    {"Aequator_ueber_180", {0, 170}, 90, 3000, {0, -163.050541476}, 90},
    {"westwaerts_ueber_180", {10, -175}, 270, 2000, {9.504636116, 166.776564782}, 266.887422828},
    {"suedwaerts_auf_180", {-10, 180}, 180, 3000, {-37.084195265, 180}, 180},
    {"Nordpol_Kurs_360", {90, 30}, 360, 1000, {81.046232816, -150}, 180},
    {"Nordpol_Kurs_90", {90, 30}, 90, 1000, {81.046232816, 120}, 180},
    {"Suedpol_Kurs_225", {-90, -150}, 225, 5000, {-45.153161611, 75}, 360},
    {"bis_zum_Nordpol", {0, 10}, 360, 10001.965729313, {90, -170}, 180},
    {"ueber_den_Nordpol", {60, 0}, 360, 5000, {75.20535009, 180}, 180},
    {"ueber_halben_Umfang", {-33.8688, 151.2093}, 300, 30000, {-24.767977309, -100.539022826}, 232.39917284},
    {"zweieinhalbmal_herum", {10, 20}, 30, 100000, {-10.164814362, -161.388995047}, 149.983184455},
    {"keine_Entfernung", {12, 34}, 56, 0, {12, 34}, 56},
    {"ein_Meter", {48, 11}, 200, 0.001, {47.999991549, 10.999995417}, 199.999996594},
};

class Wgs84Ziel : public ::testing::TestWithParam<Richtungsfall> {};

TEST_P(Wgs84Ziel, WieGeodSolve)
{
    const Richtungsfall& f = GetParam();
    pruefeGegen(wgs84Ziel(f.von, f.kurs, f.km), f);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wgs84Ziel, ::testing::ValuesIn(kWgs84Geodaete),
                         [](const auto& info) { return std::string(info.param.name); });

const Richtungsfall kWgs84Loxodrome[] = {
    {"Speyer_nach_Nordosten", {49.305833, 8.453056}, 42.27, 500, {52.631672282, 13.243509193}, 42.27},
    {"genau_nach_Osten", {45, 10}, 90, 787.13, {45, 19.98302594}, 90},
    {"den_Breitenkreis_herum", {60, 0}, 90, 30000, {60, 177.634393452}, 90},
    {"ueber_180", {10, 170}, 62.6, 2418.7, {20.059381408, -170.001872647}, 62.6},
    {"Sydney_suedostwaerts", {-33.8688, 151.2093}, 135, 4000, {-59.312991908, -170.844247637}, 135},
    {"fast_nach_Osten", {30, -60}, 89.999, 5000, {30.000787231, -8.178956444}, 89.999},
    {"nahe_am_Pol", {89, 12.78}, 45, 100, {89.633076083, 70.226000052}, 45},
    {"stoppt_am_Nordpol", {80, 30}, 45, 2000, {90, 30}, 45, 1579.43027431},
    {"stoppt_am_Suedpol", {-60, -100}, 200, 10000, {-90, -100}, 200, 3562.753219262},
    {"stoppt_nordwaerts", {0, 10}, 360, 15000, {90, 10}, 360, 10001.965729313},
    {"vom_Nordpol", {90, 30}, 135, 1000, {81.046232816, 75}, 180},
    {"vom_Suedpol_bis_zum_Nordpol", {-90, 30}, 0, 25000, {90, 30}, 360, 20003.931458625},
    {"keine_Entfernung", {10, 10}, 45, 0, {10, 10}, 45},
};

class Wgs84Loxodromenziel : public ::testing::TestWithParam<Richtungsfall> {};

TEST_P(Wgs84Loxodromenziel, WieRhumbSolve)
{
    const Richtungsfall& f = GetParam();
    pruefeGegen(wgs84Loxodromenziel(f.von, f.kurs, f.km), f);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wgs84Loxodromenziel, ::testing::ValuesIn(kWgs84Loxodrome),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules of the sphere: a course modulo 360, no answer for wrong values,
// a start within 1e-9° of a pole is the pole.
TEST(Wgs84Ziel, RegelnWieAufDerKugel)
{
    for (const auto ziel : {wgs84Ziel, wgs84Loxodromenziel}) {
        for (const double km : {0.0, 1000.0, 25000.0}) {
            for (const Punkt& p : {Punkt{49.3, 8.45}, Punkt{90, 30}, Punkt{-90, -150}}) {
                const auto a = ziel(p, 0, km), b = ziel(p, 360, km), c = ziel(p, 270, km),
                           d = ziel(p, -90, km);
                EXPECT_EQ(a.wert.ziel, b.wert.ziel);
                EXPECT_EQ(a.wert.endkurs, b.wert.endkurs);
                EXPECT_EQ(c.wert.ziel, d.wert.ziel);
            }
        }
        EXPECT_EQ(ziel({10, 20}, 30, -1).fehler, Richtungsfehler::NegativeEntfernung);
        EXPECT_EQ(ziel({10, 20}, std::nan(""), 1).fehler, Richtungsfehler::KeineZahl);
        EXPECT_EQ(ziel({-91, 20}, 30, 1).fehler, Richtungsfehler::BreiteAusserhalb);
        const auto pol = ziel({90, 30}, 135, 1000), fast = ziel({90 - 5e-10, 30}, 135, 1000);
        EXPECT_EQ(pol.wert.ziel, fast.wert.ziel);
    }
    // Sent on a thousand times, the rhumb line is still at the pole where it
    // stopped.
    const auto gewollt = wgs84Loxodromenziel({80, 30}, 45, 2000),
               weit = wgs84Loxodromenziel({80, 30}, 45, 2e6);
    EXPECT_TRUE(weit.wert.amPolGestoppt);
    EXPECT_EQ(weit.wert.ziel, gewollt.wert.ziel);
    EXPECT_EQ(weit.wert.gefahrenKm, gewollt.wert.gefahrenKm);
}

// Exactly half a turn apart in longitude both ways round are as short. The
// rhumb line goes the way the longitudes run, east where the
// destination's (in [-180, 180], the 180° meridian as 180) is the larger,
// west where it is the smaller: on the ellipsoid as RhumbSolve goes for
// those longitudes (its azimuth as a course), and on the sphere the same
// way, never east on one and west on the other.
struct Halbwende {
    const char* name;
    Koordinatentexte texte;
    double kurs;
};

const Halbwende kHalbwenden[] = {
    {"Aequator_nach_Osten", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "180", "0", "0"}, 90},
    {"Aequator_von_180_nach_Westen", {"0", "0", "0", "0", "0", "0", "180", "0", "0", "0", "0", "0"}, 270},
    // -180 is the 180° meridian, 180: from there to 0 the longitude falls.
    {"von_minus_180_wie_von_180", {"0", "0", "0", "0", "0", "0", "-180", "0", "0", "0", "0", "0"}, 270},
    {"Norden_nach_Osten", {"45", "0", "0", "45", "0", "0", "-160", "0", "0", "20", "0", "0"}, 90},
    {"Norden_nach_Westen", {"45", "0", "0", "45", "0", "0", "20", "0", "0", "-160", "0", "0"}, 270},
    {"Sueden_nach_Osten", {"-30", "0", "0", "-30", "0", "0", "-10", "0", "0", "170", "0", "0"}, 90},
    {"Sueden_nach_Westen", {"-30", "0", "0", "-30", "0", "0", "170", "0", "0", "-10", "0", "0"}, 270},
    {"ueber_den_Aequator_nach_Osten",
     {"45", "0", "0", "-45", "0", "0", "0", "0", "0", "180", "0", "0"},
     119.17},
    {"ueber_den_Aequator_nach_Westen",
     {"45", "0", "0", "-45", "0", "0", "180", "0", "0", "0", "0", "0"},
     240.83},
    {"nach_Norden_und_Westen", {"-70", "0", "0", "10", "0", "0", "135", "0", "0", "-45", "0", "0"}, 301.21},
};

void PrintTo(const Halbwende& f, std::ostream* os)
{
    *os << f.name;
}

class Halbwenden : public ::testing::TestWithParam<Halbwende> {};

TEST_P(Halbwenden, KugelUndEllipsoidGehenDenselbenWeg)
{
    Arbeitswerte w;
    Berechne(GetParam().texte, ".", w);
    const Route route(w);
    const auto ellipsoid = wgs84Loxodrome(route);
    ASSERT_TRUE(ellipsoid.has_value());
    EXPECT_EQ(ellipsoid->kurs, GetParam().kurs);
    const double kugel = loxodromenfakten(route).kurs;
    EXPECT_EQ(kugel < 180, GetParam().kurs < 180) << kugel;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Halbwenden, ::testing::ValuesIn(kHalbwenden),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
