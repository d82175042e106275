// SPDX-License-Identifier: GPL-3.0-or-later
// The WGS84 comparison. Expected values from GeographicLib's GeodSolve -i
// (WGS84), and the sphere's raw distance from GeodSolve -i -e 6378000 0;
// rhumb lines from RhumbSolve -i (WGS84).

#include "Ellipsoid.h"
#include "Grosskreis.h"
#include "Loxodrome.h"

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
