// SPDX-License-Identifier: GPL-3.0-or-later
// Where a course leads on the calculator's sphere (Kursziel.h), where a
// position stands against a route (Route::standort), and the small circle
// round a point.
//
// The expected values are independent of this code: destinations and final
// courses from GeographicLib's GeodSolve and RhumbSolve on a sphere of
// 6378 km (GeodSolve -e 6378000 0, RhumbSolve -e 6378000 0), regenerated
// and checked by scripts/richtungstafel.sh, which also says how a rhumb line
// that reaches a pole is checked; the distance off and along the track from
// the textbook formulas; distances to the destination from GeodSolve -i.

#include "Kursziel.h"
#include "Loxodrome.h"
#include "Richtungsfall.h"
#include "Route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

constexpr double kHalberUmfang = std::numbers::pi * 6378;

// --- The great circle -------------------------------------------------------

const Richtungsfall kKugelGrosskreis[] = {
    {"Speyer_nach_Nordosten", {49.305833, 8.453056}, 42.27, 500, {52.528636143, 13.420309804}, 46.128246179},
    {"Aequator_ostwaerts", {0, 0}, 90, 10000, {0, 89.833458001}, 90},
    {"Aequator_ueber_180", {0, 170}, 90, 3000, {0, -163.0499626}, 90},
    {"westwaerts_ueber_180", {10, -175}, 270, 2000, {9.507714307, 166.774340426}, 266.886719503},
    {"suedwaerts_auf_180", {-10, 180}, 180, 3000, {-36.9500374, 180}, 180},
    // From a pole the course counts from the start's meridian: from the North
    // Pole at 30° the course C leaves down the meridian 210° - C, from the
    // South Pole down 30° + C.
    {"Nordpol_Kurs_360", {90, 30}, 360, 1000, {81.0166542, -150}, 180},
    {"Nordpol_Kurs_90", {90, 30}, 90, 1000, {81.0166542, 120}, 180},
    {"Nordpol_Kurs_180", {90, 30}, 180, 1000, {81.0166542, 30}, 180},
    {"Suedpol_Kurs_90", {-90, 30}, 90, 1000, {-81.0166542, 120}, 360},
    {"Suedpol_Kurs_225", {-90, -150}, 225, 5000, {-45.083270999, 75}, 360},
    // Onto the pole: GeodSolve puts the point just past it, on the far
    // meridian with course 180; the program gives the meridian it arrives
    // along with course 360, the same direction (pruefeGegen).
    {"bis_zum_Nordpol", {0, 10}, 360, 10018.53897229785, {90, -170}, 180},
    {"ueber_den_Nordpol", {60, 0}, 360, 5000, {75.083270999, 180}, 180},
    // Half the circumference reaches the antipode; beyond it the great circle
    // keeps going round.
    {"halber_Umfang", {30, 40}, 123, 20037.0779445957, {-30, -140}, 57},
    {"ueber_halben_Umfang", {-33.8688, 151.2093}, 300, 30000, {-24.222585686, -100.521916949}, 232.045084515},
    {"ganzer_Umfang", {51.5, -0.12}, 77, 40074.1558891914, {51.5, -0.12}, 77},
    {"zweieinhalbmal_herum", {10, 20}, 30, 100000, {-8.556692082, -160.841994847}, 150.135768689},
    {"keine_Entfernung", {12, 34}, 56, 0, {12, 34}, 56},
    {"ein_Meter", {48, 11}, 200, 0.001, {47.999991558, 10.999995408}, 199.999996588},
};

class KugelGrosskreis : public ::testing::TestWithParam<Richtungsfall> {};

TEST_P(KugelGrosskreis, WieGeodSolve)
{
    const Richtungsfall& f = GetParam();
    pruefeGegen(grosskreisziel(f.von, f.kurs, f.km), f);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KugelGrosskreis, ::testing::ValuesIn(kKugelGrosskreis),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The rhumb line ---------------------------------------------------------

const Richtungsfall kKugelLoxodrome[] = {
    {"Speyer_nach_Nordosten", {49.305833, 8.453056}, 42.27, 500, {52.629596304, 13.253194677}, 42.27},
    {"genau_nach_Osten", {45, 10}, 90, 787.13, {45, 19.999990338}, 90},
    {"den_Breitenkreis_herum", {60, 0}, 90, 30000, {60, 179.000748006}, 90},
    {"ueber_180", {10, 170}, 62.6, 2418.7, {19.999229431, -170.000020764}, 62.6},
    {"Aequator_westwaerts", {0, 0}, 270, 12345, {0, -110.899403902}, 270},
    {"Sydney_suedostwaerts", {-33.8688, 151.2093}, 135, 4000, {-59.277538932, -170.797188136}, 135},
    {"fast_nach_Osten", {30, -60}, 89.999, 5000, {30.000783945, -8.13442399}, 89.999},
    {"nahe_am_Pol", {89, 12.78}, 45, 100, {89.635218473, 70.561571462}, 45},
    // A course with a northward or southward part ends at the pole, with the
    // start's longitude: RhumbSolve gives NaN or the pole beyond it, and the
    // script checks it 1 mm short of the distance travelled.
    {"stoppt_am_Nordpol", {80, 30}, 45, 2000, {90, 30}, 45, 1574.261521087},
    {"stoppt_am_Suedpol", {-60, -100}, 200, 10000, {-90, -100}, 200, 3553.835495668},
    {"stoppt_nordwaerts", {0, 10}, 360, 15000, {90, 10}, 360, 10018.538972298},
    // From a pole: down the meridian the course picks, due south, as the
    // great circle goes (GeodSolve); RhumbSolve, whose pole is a large finite
    // isometric latitude, would end at 83.65°.
    {"vom_Nordpol", {90, 30}, 135, 1000, {81.0166542, 75}, 180},
    {"vom_Suedpol_bis_zum_Nordpol", {-90, 30}, 0, 25000, {90, 30}, 360, 20037.077944596},
    {"keine_Entfernung", {10, 10}, 45, 0, {10, 10}, 45},
};

class KugelLoxodrome : public ::testing::TestWithParam<Richtungsfall> {};

TEST_P(KugelLoxodrome, WieRhumbSolve)
{
    const Richtungsfall& f = GetParam();
    pruefeGegen(loxodromenziel(f.von, f.kurs, f.km), f);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KugelLoxodrome, ::testing::ValuesIn(kKugelLoxodrome),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The rules --------------------------------------------------------------

const Punkt kStarts[] = {{49.3, 8.45}, {90, 30}, {-90, -150}, {0, 180}, {-33.87, 151.21}};
const double kStrecken[] = {0, 1000, 25000, 123456};

// A course is taken modulo 360: 0, 360 and 720 are due north, -90 is 270.
TEST(Kursziel, KurseGleichModulo360)
{
    using Ziel = Richtungsantwort<Kursziel> (*)(const Punkt&, double, double);
    for (const Ziel ziel : {Ziel{grosskreisziel}, Ziel{loxodromenziel}})
        for (const Punkt& p : kStarts)
            for (const double km : kStrecken)
                for (const auto& [a, b] :
                     {std::pair{0.0, 360.0}, {0.0, 720.0}, {270.0, -90.0}, {45.0, -315.0}}) {
                    const auto x = ziel(p, a, km), y = ziel(p, b, km);
                    ASSERT_TRUE(x && y);
                    EXPECT_EQ(x.wert.ziel, y.wert.ziel) << p.breite << " " << a << " " << km;
                    EXPECT_EQ(x.wert.endkurs, y.wert.endkurs);
                    EXPECT_EQ(x.wert.gefahrenKm, y.wert.gefahrenKm);
                }
}

TEST(Kursziel, OhneZielBeiFalschenWerten)
{
    const double nan = std::nan(""), inf = INFINITY;
    struct Fall {
        Punkt von;
        double kurs, km;
        Richtungsfehler fehler;
    };
    const Fall faelle[] = {
        {{10, 20}, 30, -1, Richtungsfehler::NegativeEntfernung},
        {{10, 20}, 30, -1e-300, Richtungsfehler::NegativeEntfernung},
        {{10, 20}, 30, nan, Richtungsfehler::KeineZahl},
        {{10, 20}, 30, inf, Richtungsfehler::KeineZahl},
        {{10, 20}, nan, 100, Richtungsfehler::KeineZahl},
        {{10, 20}, -inf, 100, Richtungsfehler::KeineZahl},
        {{nan, 20}, 30, 100, Richtungsfehler::KeineZahl},
        {{10, inf}, 30, 100, Richtungsfehler::KeineZahl},
        {{90.5, 20}, 30, 100, Richtungsfehler::BreiteAusserhalb},
        {{-95, 20}, 30, -1, Richtungsfehler::BreiteAusserhalb},
    };
    for (const Fall& f : faelle) {
        for (const auto& a : {grosskreisziel(f.von, f.kurs, f.km), loxodromenziel(f.von, f.kurs, f.km)}) {
            EXPECT_FALSE(a);
            EXPECT_EQ(a.fehler, f.fehler) << f.von.breite << " " << f.kurs << " " << f.km;
        }
    }
    EXPECT_EQ(meldungZu(Richtungsfehler::NegativeEntfernung), "Die Entfernung darf nicht negativ sein");
    EXPECT_EQ(meldungZu(Richtungsfehler::KeineZahl), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(meldungZu(Richtungsfehler::BreiteAusserhalb), "Breite außerhalb von -90° bis 90°");
    // Minus zero is no distance below zero; a longitude beyond ±180° is
    // one of the same meridian.
    const auto null = grosskreisziel({10, 20}, 30, -0.0);
    ASSERT_TRUE(null);
    EXPECT_EQ(null.wert.ziel, (Punkt{10, 20}));
    const auto weit = grosskreisziel({10, 380}, 30, 100), nah = grosskreisziel({10, 20}, 30, 100);
    EXPECT_LE(abstandMm(weit.wert.ziel, nah.wert.ziel), 1e-3);
}

// One circumference more or less: the same place, the same course.
TEST(Kursziel, GrosskreisGehtImmerWeiter)
{
    const double umfang = 2 * kHalberUmfang;
    for (const Punkt& p : kStarts)
        for (const double kurs : {0.0, 42.27, 90.0, 200.0})
            for (const double km : {0.0, 1000.0, 15000.0}) {
                const auto a = grosskreisziel(p, kurs, km), b = grosskreisziel(p, kurs, km + 3 * umfang);
                EXPECT_LE(abstandMm(a.wert.ziel, b.wert.ziel), 1) << p.breite << " " << kurs << " " << km;
                if (!amPol(a.wert.ziel.breite)) {
                    EXPECT_LE(kursabstand(a.wert.endkurs, b.wert.endkurs), 1e-9);
                }
            }
}

// A start within 1e-9° of a pole is the pole: the course counts from its
// meridian there too.
TEST(Kursziel, FastAmPolIstAmPol)
{
    for (const double kurs : {0.0, 90.0, 135.0, 270.0}) {
        const auto pol = grosskreisziel({90, 30}, kurs, 1000),
                   fast = grosskreisziel({90 - 5e-10, 30}, kurs, 1000);
        EXPECT_LE(abstandMm(pol.wert.ziel, fast.wert.ziel), 1e-3) << kurs;
        const auto lpol = loxodromenziel({-90, 30}, kurs, 1000),
                   lfast = loxodromenziel({-90 + 5e-10, 30}, kurs, 1000);
        EXPECT_EQ(lpol.wert.ziel, lfast.wert.ziel) << kurs;
    }
}

// A rhumb line that reaches a pole stops there, however far it was sent
// and however close to east or west its course: no winding round the pole.
TEST(Kursziel, LoxodromeBleibtAmPol)
{
    const auto gewollt = loxodromenziel({80, 30}, 45, 2000), weit = loxodromenziel({80, 30}, 45, 1e12);
    EXPECT_TRUE(weit.wert.amPolGestoppt);
    EXPECT_EQ(weit.wert.ziel, gewollt.wert.ziel);
    EXPECT_EQ(weit.wert.gefahrenKm, gewollt.wert.gefahrenKm);
    // 1e-6° off due east, 30° from the pole: 1.9e11 km of winding, then the
    // pole.
    const auto fastOst = loxodromenziel({60, 0}, 90 - 1e-6, 1e12);
    EXPECT_TRUE(fastOst.wert.amPolGestoppt);
    EXPECT_EQ(fastOst.wert.ziel, (Punkt{90, 0}));
    const double bisZumPol = bogenGenau(30) * 6378 / std::sin(bogenGenau(1e-6));
    // (The course itself, 90 - 1e-6 as a double, is 7e-9 of its 1e-6 off.)
    EXPECT_NEAR(fastOst.wert.gefahrenKm, bisZumPol, bisZumPol * 1e-7);
    // Due east it never gets there: once round the parallel of 60° is
    // half the equator's length.
    const auto ost = loxodromenziel({60, 10}, 90, 1e6 * kHalberUmfang + 100);
    EXPECT_FALSE(ost.wert.amPolGestoppt);
    EXPECT_EQ(ost.wert.ziel.breite, 60);
    EXPECT_NEAR(ost.wert.ziel.laenge, 10 + gradGenau(100 / (6378 * 0.5)), 1e-6);
    // Exactly as far as the pole: there, not stopped.
    const auto genau = loxodromenziel({0, 10}, 360, kHalberUmfang / 2);
    EXPECT_FALSE(genau.wert.amPolGestoppt);
    EXPECT_EQ(genau.wert.ziel, (Punkt{90, 10}));
}

// --- Direct problem and the program's own inverse --------------------------

// The destination handed to the calculator gives back the course and the
// distance: the calculator's own figures to the hundredth, its unrounded
// distance within the 5 mm its pi may move a position (Kursziel.h). Starts
// at a pole are left out: the calculator's pi puts 90° a hair beyond the
// pole, on the far meridian, and its course from there is its own.
TEST(Kursziel, HinUndZurueckGrosskreis)
{
    std::mt19937_64 zufall(25);
    std::uniform_real_distribution<double> breite(-89, 89), laenge(-180, 180), kurs(0, 360), km(100, 19900);
    for (int i = 0; i < 2000; ++i) {
        const Punkt von{breite(zufall), laenge(zufall)};
        const double k = std::round(kurs(zufall) * 100) / 100, d = std::round(km(zufall) * 100) / 100;
        const auto ziel = grosskreisziel(von, k, d);
        ASSERT_TRUE(ziel);
        const Route zurueck = Route::ausGrad(von, ziel.wert.ziel);
        ASSERT_EQ(zurueck.kurs(), kursGerundet(k)) << von.breite << " " << von.laenge << " " << k << " " << d;
        ASSERT_EQ(zurueck.entfernungKm(), d) << von.breite << " " << von.laenge << " " << k << " " << d;
        ASSERT_NEAR(zurueck.kugelentfernungKm(), d, 5e-6);
        ASSERT_EQ(zurueck.endkurs(), kursGerundet(ziel.wert.endkurs));
    }
}

// The same with the rhumb line (Loxodrome.h), unrounded: short of the poles
// and less than half a turn in longitude (tan(course) times the isometric
// latitude gained), beyond which the inverse goes the other way round.
TEST(Kursziel, HinUndZurueckLoxodrome)
{
    std::mt19937_64 zufall(26);
    std::uniform_real_distribution<double> breite(-70, 70), laenge(-180, 180), kurs(0, 360), km(1, 5000);
    const auto iso = [](double breite) { return std::asinh(std::tan(bogenGenau(breite))); };
    int geprueft = 0;
    for (int i = 0; i < 2000; ++i) {
        const Punkt von{breite(zufall), laenge(zufall)};
        const double k = kurs(zufall), d = km(zufall);
        const auto ziel = loxodromenziel(von, k, d);
        ASSERT_TRUE(ziel);
        const double dIso = iso(ziel.wert.ziel.breite) - iso(von.breite);
        if (ziel.wert.amPolGestoppt || std::abs(gradGenau(std::tan(bogenGenau(k)) * dIso)) > 179)
            continue;
        ++geprueft;
        const Loxodrome zurueck = loxodrome(von, ziel.wert.ziel);
        ASSERT_LE(kursabstand(zurueck.kurs, k), 1e-7)
            << von.breite << " " << von.laenge << " " << k << " " << d;
        ASSERT_NEAR(zurueck.entfernungKm, d, 5e-6);
    }
    EXPECT_GT(geprueft, 1500);
}

// --- A position and the route -----------------------------------------------

// The textbook on the sphere, in the extended format, with the positions
// where the program puts them (the calculator's pi): the angle from a to b
// (haversine) and the course from a to b, in radians.
long double winkelZwischen(const Punkt& a, const Punkt& b)
{
    const long double f1 = bogenLang(a.breite), f2 = bogenLang(b.breite), dl = bogenLang(b.laenge - a.laenge);
    const long double h =
        std::pow(std::sin((f2 - f1) / 2), 2) + std::cos(f1) * std::cos(f2) * std::pow(std::sin(dl / 2), 2);
    return 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h));
}
long double kursZwischen(const Punkt& a, const Punkt& b)
{
    const long double f1 = bogenLang(a.breite), f2 = bogenLang(b.breite), dl = bogenLang(b.laenge - a.laenge);
    return std::atan2(std::sin(dl) * std::cos(f2),
                      std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
}

// Off the track: asin(sin(d13) sin(theta13 - theta12)) R; along it:
// acos(cos(d13) / cos(dxt)) R, behind the start where theta13 - theta12 is
// more than a right angle off.
TEST(Standort, WieDasLehrbuch)
{
    std::mt19937_64 zufall(27);
    std::uniform_real_distribution<double> breite(-89, 89), laenge(-180, 180);
    int geprueft = 0;
    for (int i = 0; i < 3000; ++i) {
        const Punkt von{breite(zufall), laenge(zufall)}, nach{breite(zufall), laenge(zufall)};
        const Punkt p{breite(zufall), laenge(zufall)};
        const long double d12 = winkelZwischen(von, nach), d13 = winkelZwischen(von, p);
        // Not too short, not near the antipode, not near the circle's pole.
        if (d12 < 1e-3 || d12 > std::numbers::pi - 1e-3 || d13 < 1e-6)
            continue;
        const Route route = Route::ausGrad(von, nach);
        const Standort s = route.standort(p);
        const long double dt = kursZwischen(von, p) - kursZwischen(von, nach);
        const long double quer = std::asin(std::sin(d13) * std::sin(dt));
        if (std::abs(quer) > 1.4)
            continue;
        ASSERT_NEAR(s.querKm, static_cast<double>(quer * 6378), 1e-6) << i;
        ASSERT_TRUE(s.laengsKm) << i;
        const long double laengs = std::acos(std::clamp(std::cos(d13) / std::cos(quer), -1.0L, 1.0L));
        ASSERT_NEAR(*s.laengsKm, static_cast<double>((std::cos(dt) < 0 ? -laengs : laengs) * 6378), 1e-5)
            << i;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 2000);
}

// The signs, the ends and the degenerate places on a route east along the
// equator; distances to the destination from GeodSolve -i -e 6378000 0,
// rounded as the calculator rounds.
TEST(Standort, AmAequator)
{
    const Route route = Route::ausGrad({0, 0}, {0, 90});
    const double grad = 6378 * std::numbers::pi / 180;
    struct Fall {
        Punkt p;
        double quer;
        std::optional<double> laengs;
        double rest;
        std::optional<double> kurs;
    };
    const Fall faelle[] = {
        // North of an eastbound track is port.
        {{1, 45}, -grad, 45 * grad, 5010.24, 91},
        {{-1, 45}, grad, 45 * grad, 5010.24, 89},
        // Behind the start, and past the destination.
        {{0, -10}, 0, -10 * grad, 11131.71, 90},
        {{0, 100}, 0, 100 * grad, 1113.17, 270},
        // The poles of the circle: a quarter of the circumference off, no
        // foot. From a pole the course counts from its meridian, 0°.
        {{90, 0}, -90 * grad, std::nullopt, 10018.54, 90},
        {{-90, 0}, 90 * grad, std::nullopt, 10018.54, 90},
        // At the destination, and 5 cm from it: no course to it.
        {{0, 90}, 0, 90 * grad, 0, std::nullopt},
        {{0, 90 - 4.5e-7}, 0, (90 - 4.5e-7) * grad, 0, std::nullopt},
        // 1 m from it: a course, the distance rounding to nothing.
        {{0, 90 - 9e-6}, 0, (90 - 9e-6) * grad, 0, 90},
    };
    for (const Fall& f : faelle) {
        const Standort s = route.standort(f.p);
        EXPECT_NEAR(s.querKm, f.quer, 1e-5) << f.p.breite << " " << f.p.laenge;
        ASSERT_EQ(s.laengsKm.has_value(), f.laengs.has_value()) << f.p.breite << " " << f.p.laenge;
        if (f.laengs) {
            EXPECT_NEAR(*s.laengsKm, *f.laengs, 1e-5) << f.p.breite << " " << f.p.laenge;
        }
        EXPECT_EQ(s.restKm, f.rest) << f.p.breite << " " << f.p.laenge;
        EXPECT_EQ(s.kursZumZiel, f.kurs) << f.p.breite << " " << f.p.laenge;
    }
}

// The ship off Frankfurt on the way from Speyer to Berlin: left of the
// track, what is left as the calculator gives it (GeodSolve -i: 423.499 km,
// 48.968°).
TEST(Standort, SpeyerBerlin)
{
    const Route route = Route::ausGrad({49.305833, 8.453056}, {52.516667, 13.4});
    const Standort s = route.standort({50.1109, 8.6821});
    EXPECT_LT(s.querKm, 0);
    EXPECT_EQ(s.restKm, 423.5);
    EXPECT_EQ(s.kursZumZiel, 48.97);
}

// Antipodes: the track is the circle the calculator's course picks, and a
// position along that course lies on it.
TEST(Standort, GegenpunkteAufDemGewaehltenKreis)
{
    const Route route = Route::ausGrad({10, 20}, {-10, -160});
    ASSERT_TRUE(route.gegenpunkte());
    const auto p = grosskreisziel({10, 20}, route.fakten().anfangskurs, 5000);
    const Standort s = route.standort(p.wert.ziel);
    EXPECT_NEAR(s.querKm, 0, 1e-3);
    EXPECT_NEAR(*s.laengsKm, 5000, 1e-3);
}

// --- The small circle -------------------------------------------------------

struct Kleinkreisfall {
    const char* name;
    Punkt mitte;
    double radiusKm;
    std::size_t teile;
    bool nordpolInnen, suedpolInnen;
};

void PrintTo(const Kleinkreisfall& f, std::ostream* os)
{
    *os << f.name;
}

const Kleinkreisfall kKleinkreise[] = {
    {"Speyer_500_km", {49.3, 8.45}, 500, 1, false, false},
    {"ueber_180", {0, 175}, 1000, 2, false, false},
    {"ueber_180_von_Westen", {-30, -178}, 2000, 2, false, false},
    {"beruehrt_180", {0, 170}, 10 * 6378 * std::numbers::pi / 180, 1, false, false},
    {"um_den_Nordpol", {85, 0}, 1000, 1, true, false},
    {"um_den_Suedpol_ueber_180", {-80, 170}, 3000, 1, false, true},
    {"Mitte_am_Nordpol", {90, 45}, 1000, 1, true, false},
    {"durch_den_Nordpol", {80, 20}, 10 * 6378 * std::numbers::pi / 180, 1, false, false},
    {"durch_den_Suedpol_ueber_180", {-70, 170}, 20 * 6378 * std::numbers::pi / 180, 2, false, false},
    {"durch_beide_Pole", {0, 30}, kHalberUmfang / 2, 2, false, false},
    {"mehr_als_die_Haelfte", {10, 0}, 15000, 2, true, true},
};

class Kleinkreise : public ::testing::TestWithParam<Kleinkreisfall> {};

// Every point, the cuts included, is the radius from the centre; no part
// crosses 180° on its own; where one part ends the next begins, on the
// other side of 180° or at the same pole; due north of the centre is on it.
TEST_P(Kleinkreise, AufDemKreisUndGeteilt)
{
    const Kleinkreisfall& f = GetParam();
    const auto antwort = kleinkreis(f.mitte, f.radiusKm, 361);
    ASSERT_TRUE(antwort);
    const Kleinkreis& k = antwort.wert;
    EXPECT_EQ(k.nordpolInnen, f.nordpolInnen);
    EXPECT_EQ(k.suedpolInnen, f.suedpolInnen);
    ASSERT_EQ(k.teile.size(), f.teile);
    std::size_t punkte = 0;
    bool norden = false;
    const Punkt nord = grosskreisziel(f.mitte, 0, f.radiusKm).wert.ziel;
    for (std::size_t i = 0; i < k.teile.size(); ++i) {
        const auto& teil = k.teile[i];
        ASSERT_GE(teil.size(), 2u);
        punkte += teil.size();
        for (std::size_t j = 0; j < teil.size(); ++j) {
            ASSERT_NEAR(abstandMm(f.mitte, teil[j]), f.radiusKm * 1e6, 1) << i << " " << j;
            ASSERT_LE(std::abs(teil[j].laenge), 180);
            norden = norden || abstandMm(teil[j], nord) < 1;
            if (j > 0 && !amPol(teil[j].breite) && !amPol(teil[j - 1].breite)) {
                ASSERT_LE(std::abs(teil[j].laenge - teil[j - 1].laenge), 180) << i << " " << j;
            }
        }
        const Punkt& ende = teil.back();
        const Punkt& weiter = k.teile[(i + 1) % k.teile.size()].front();
        if (k.teile.size() == 1 && !amPol(ende.breite)) {
            EXPECT_TRUE(ende == weiter || std::abs(ende.laenge) == 180);
        } else if (amPol(ende.breite)) {
            EXPECT_EQ(weiter.breite, ende.breite);
        } else {
            EXPECT_EQ(std::abs(ende.laenge), 180);
            EXPECT_EQ(weiter.laenge, -ende.laenge);
            EXPECT_EQ(weiter.breite, ende.breite);
        }
    }
    EXPECT_TRUE(norden);
    EXPECT_GE(punkte, 361u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kleinkreise, ::testing::ValuesIn(kKleinkreise),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the circle crosses 180°: cos(radius) = cos(lat) cos(5°). From due
// north clockwise it goes east across 180° north of the equator (out at
// +180), comes back south of it; the part that holds due north runs from
// the one crossing to the other.
TEST(Kleinkreis, SchnittAm180WieDieFormel)
{
    const double radius = 1000 / 6378.0;
    const double breite = gradGenau(std::acos(std::cos(radius) / std::cos(bogenGenau(5))));
    const auto k = kleinkreis({0, 175}, 1000, 100).wert;
    ASSERT_EQ(k.teile.size(), 2u);
    EXPECT_EQ(k.teile[0].front().laenge, 180);
    EXPECT_NEAR(k.teile[0].front().breite, -breite, 1e-9);
    EXPECT_EQ(k.teile[0].back().laenge, 180);
    EXPECT_NEAR(k.teile[0].back().breite, breite, 1e-9);
    EXPECT_EQ(k.teile[1].front().laenge, -180);
    EXPECT_EQ(k.teile[1].front().breite, k.teile[0].back().breite);
    EXPECT_EQ(k.teile[1].back().laenge, -180);
    EXPECT_EQ(k.teile[1].back().breite, k.teile[0].front().breite);
}

// Through a pole the line leaves it along the meridian east of the centre
// (its course there, 90°, counts from the centre's meridian) and comes back
// along the one west of it.
TEST(Kleinkreis, DurchDenPol)
{
    const auto k = kleinkreis({80, 20}, 10 * 6378 * std::numbers::pi / 180, 100).wert;
    ASSERT_EQ(k.teile.size(), 1u);
    EXPECT_EQ(k.teile[0].front().breite, 90);
    EXPECT_NEAR(k.teile[0].front().laenge, 110, 1e-9);
    EXPECT_EQ(k.teile[0].back().breite, 90);
    EXPECT_NEAR(k.teile[0].back().laenge, -70, 1e-9);
}

TEST(Kleinkreis, OhneLinie)
{
    const auto null = kleinkreis({10, 20}, 0, 100);
    ASSERT_TRUE(null);
    EXPECT_TRUE(null.wert.teile.empty());
    const auto ganz = kleinkreis({10, 20}, kHalberUmfang, 100);
    ASSERT_TRUE(ganz);
    EXPECT_TRUE(ganz.wert.teile.empty());
    EXPECT_TRUE(ganz.wert.nordpolInnen && ganz.wert.suedpolInnen);
    EXPECT_EQ(kleinkreis({10, 20}, -1, 100).fehler, Richtungsfehler::NegativeEntfernung);
    EXPECT_EQ(kleinkreis({91, 20}, 1, 100).fehler, Richtungsfehler::BreiteAusserhalb);
}

} // namespace
