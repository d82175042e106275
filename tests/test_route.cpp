// SPDX-License-Identifier: GPL-3.0-or-later
// The route's geometry on the calculator's sphere: final course, vertex,
// points along the route and around the circle, the latitude at a meridian,
// the route cut at the 180° meridian and at the poles, and the other units.
//
// The expected values are independent of this code: courses and midpoints
// from GeographicLib's GeodSolve on a sphere of 6378 km
// (GeodSolve -i -e 6378000 0, and GeodSolve -L for points along a line),
// vertices by searching GeodSolve's points around the whole circle for the
// highest (or lowest) latitude, the latitude at a meridian by bisecting
// GeographicLib's GeodesicLine on that sphere for the longitude.

#include "Grosskreis.h"
#include "Route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <ranges>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

struct Erwarteter {
    double breite;
    double laenge;
    bool aufDerRoute;
};

struct Routenfall {
    const char* name;
    Koordinatentexte texte; // start lat d m s, destination lat d m s, start lon d m s, destination lon d m s
    double endkurs;
    std::optional<Erwarteter> scheitel;
    Punkt mitte; // the point halfway along the route
    // Degrees allowed for vertex and midpoint. Near antipodes the circle
    // through two points is ill-conditioned: the calculator's pi, 1.3e-10
    // off, moves the positions by millimetres, and that turns the circle by
    // about 1e-4°.
    double toleranz = 1e-5;
};

const Routenfall kRouten[] = {
    {"Speyer_Berlin",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     46.11,
     Erwarteter{63.987157, 63.878305, false},
     {50.937353, 10.841137}},
    // Along a meridian the vertex is the pole, here beyond the destination.
    {"genau_nach_Norden",
     {"10", "0", "0", "20", "0", "0", "5", "0", "0", "5", "0", "0"},
     360,
     Erwarteter{90, 5, false},
     {15, 5}},
    {"genau_nach_Sueden",
     {"20", "0", "0", "10", "0", "0", "5", "0", "0", "5", "0", "0"},
     180,
     Erwarteter{90, 5, false},
     {15, 5}},
    {"entlang_des_Aequators", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"}, 90, {}, {0, 45}},
    {"Tokio_San_Francisco_ueber_180_Grad",
     {"35", "41", "0", "37", "47", "0", "139", "41", "0", "-122", "-25", "0"},
     123.35,
     Erwarteter{48.683296, -169.460206, true},
     {48.649200, -172.266531}},
    {"New_York_Frankfurt_durch_den_Scheitel",
     {"40", "42", "0", "50", "6", "0", "-74", "0", "0", "8", "42", "0"},
     114.61,
     Erwarteter{54.324045, -22.135477, true},
     {53.414655, -36.846398}},
    {"Sydney_Santiago_suedlicher_Scheitel",
     {"-33", "-52", "0", "-33", "-27", "0", "151", "12", "0", "-70", "-40", "0"},
     34.52,
     Erwarteter{-61.784078, -139.906081, true},
     {-61.783036, -139.370692}},
    {"ueber_den_Nordpol",
     {"80", "0", "0", "80", "0", "0", "0", "0", "0", "180", "0", "0"},
     180,
     Erwarteter{90, 0, true},
     {90, 0}},
    {"fast_Gegenpunkte",
     {"30", "0", "0", "-29", "-59", "-24", "0", "0", "0", "-179", "-59", "-24"},
     220.89,
     Erwarteter{55.459294, -66.583880, true},
     {40.894823, -119.99},
     2e-4},
    {"Sydney_Greenwich",
     {"-33", "-52", "0", "51", "28", "0", "151", "12", "0", "0", "0", "0"},
     240.97,
     Erwarteter{56.996401, 35.357709, true},
     {28.551453, 104.662071}},
};

class Route : public ::testing::TestWithParam<Routenfall> {
protected:
    grosskreis::Route rechne()
    {
        Arbeitswerte w;
        Berechne(GetParam().texte, ".", w);
        return grosskreis::Route(w);
    }
};

// Longitudes compared on the circle, so 180 and -180 agree.
double laengenabstand(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

TEST_P(Route, Endkurs)
{
    EXPECT_EQ(rechne().endkurs(), GetParam().endkurs);
}

TEST_P(Route, Scheitel)
{
    const auto s = rechne().scheitel();
    const auto& erwartet = GetParam().scheitel;
    ASSERT_EQ(s.has_value(), erwartet.has_value());
    if (!s)
        return;
    EXPECT_NEAR(s->punkt.breite, erwartet->breite, GetParam().toleranz);
    if (std::abs(erwartet->breite) < 90) {
        EXPECT_LT(laengenabstand(s->punkt.laenge, erwartet->laenge), GetParam().toleranz);
    } else {
        EXPECT_EQ(s->punkt.laenge, erwartet->laenge);
    }
    EXPECT_EQ(s->aufDerRoute, erwartet->aufDerRoute);
}

TEST_P(Route, PunkteVomStartZumZiel)
{
    const grosskreis::Route w = rechne();
    const auto punkte = w.routenpunkte(201);
    ASSERT_EQ(punkte.size(), 201u);
    const Routenfakten f = w.fakten();
    EXPECT_EQ(punkte.front(), f.von);
    EXPECT_EQ(punkte.back(), f.nach);
    const Punkt& mitte = punkte[100];
    EXPECT_NEAR(mitte.breite, GetParam().mitte.breite, GetParam().toleranz);
    if (std::abs(mitte.breite) < 90 - 1e-6) {
        EXPECT_LT(laengenabstand(mitte.laenge, GetParam().mitte.laenge), GetParam().toleranz);
    }
    // Evenly spaced: equal chords between neighbours.
    const auto sehne = [](const Punkt& a, const Punkt& b) {
        const double g = 3.14159265358979323846 / 180;
        const double dx =
            std::cos(a.breite * g) * std::cos(a.laenge * g) - std::cos(b.breite * g) * std::cos(b.laenge * g);
        const double dy =
            std::cos(a.breite * g) * std::sin(a.laenge * g) - std::cos(b.breite * g) * std::sin(b.laenge * g);
        const double dz = std::sin(a.breite * g) - std::sin(b.breite * g);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    const double erste = sehne(punkte[0], punkte[1]);
    for (std::size_t i = 2; i < punkte.size(); ++i)
        ASSERT_NEAR(sehne(punkte[i - 1], punkte[i]), erste, 1e-9) << i;
}

// The whole circle passes through the destination and reaches the vertex.
TEST_P(Route, GanzerKreis)
{
    const grosskreis::Route w = rechne();
    const auto kreis = w.grosskreispunkte(3601);
    const Routenfakten f = w.fakten();
    EXPECT_EQ(kreis.front(), f.von);
    EXPECT_EQ(kreis.back(), f.von);
    const double naechster = std::ranges::min(
        kreis | std::views::transform([&](const Punkt& p) {
            return std::hypot(p.breite - f.nach.breite, laengenabstand(p.laenge, f.nach.laenge) *
                                                            std::cos(p.breite * 3.14159265 / 180));
        }));
    EXPECT_LT(naechster, 0.1);
    const auto [tiefster, hoechster] = std::ranges::minmax(kreis | std::views::transform(&Punkt::breite));
    if (GetParam().scheitel) {
        const double b = GetParam().scheitel->breite;
        EXPECT_NEAR(b > 0 ? hoechster : tiefster, b, 1e-3);
    } else {
        EXPECT_EQ(hoechster, 0);
        EXPECT_EQ(tiefster, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Route, ::testing::ValuesIn(kRouten),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fakten, SpeyerBerlinInAllenEinheiten)
{
    Arbeitswerte werte;
    Berechne({"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"}, ".", werte);
    const grosskreis::Route w(werte);
    const Routenfakten f = w.fakten();
    EXPECT_EQ(f.entfernungKm, 498.08);
    EXPECT_EQ(f.seemeilen, 268.94);
    EXPECT_EQ(f.landmeilen, 309.49);
    EXPECT_EQ(f.anfangskurs, 42.27);
    EXPECT_EQ(f.endkurs, 46.11);
    EXPECT_NEAR(f.von.breite, 49 + 18 / 60.0 + 21 / 3600.0, 1e-12);
    EXPECT_NEAR(f.nach.laenge, 13.4, 1e-12);
}

// Positions outside the selectors' ranges are where the formulas put them.
TEST(Fakten, BreiteUeberNeunzigLiegtJenseitsDesPols)
{
    Arbeitswerte werte;
    Berechne({"95", "0", "0", "0", "0", "0", "10", "0", "0", "0", "0", "0"}, ".", werte);
    const grosskreis::Route w(werte);
    const Routenfakten f = w.fakten();
    EXPECT_NEAR(f.von.breite, 85, 1e-6);
    EXPECT_NEAR(f.von.laenge, -170, 1e-6);
    EXPECT_EQ(w.fakten().nach, (Punkt{0, 0}));
}

// Opposite latitudes put the route's middle on the equator: a tie, which
// takes the northern vertex whatever the rounding of the other values.
TEST(Scheitel, GegengleicheBreitenNehmenDenNoerdlichen)
{
    const Koordinatentexte faelle[] = {
        {"-53", "-54", "0", "53", "54", "0", "-24", "0", "0", "124", "0", "0"},
        {"-34", "-50", "0", "34", "50", "0", "94", "0", "0", "-166", "0", "0"},
        {"20", "0", "0", "-20", "0", "0", "10", "0", "0", "60", "0", "0"},
    };
    for (const auto& texte : faelle) {
        Arbeitswerte werte;
        Berechne(texte, ".", werte);
        const grosskreis::Route w(werte);
        const auto s = w.scheitel();
        ASSERT_TRUE(s.has_value());
        EXPECT_GT(s->punkt.breite, 0) << texte[0] << " " << texte[3] << " " << texte[6] << " " << texte[9];
    }
}

// Antipodes and the sphere's distance taken afresh (GeodSolve -i -e 6378000 0).
struct Laengenfall {
    const char* name;
    Koordinatentexte texte;
    bool gegenpunkte;
    double km;
};

const Laengenfall kLaengen[] = {
    {"Speyer_Berlin",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     false,
     498.084915743},
    // 11 cm, where the calculation's arc cosine gives 9.5 cm.
    {"elf_Zentimeter",
     {"0", "0", "0", "0.000001", "0", "0", "0", "0", "0", "0", "0", "0"},
     false,
     0.0001113170997},
    // 180° in the calculator's pi leaves the two 2.6 mm from antipodal.
    {"Gegenpunkte_am_Aequator",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "180", "0", "0"},
     true,
     20037.077945},
    {"Pol_zu_Pol", {"90", "0", "0", "-90", "0", "0", "0", "0", "0", "0", "0", "0"}, true, 20037.077945},
    {"Gegenpunkt_von_Speyer",
     {"49", "18", "21", "-49", "-18", "-21", "8", "27", "11", "-171", "-32", "-49"},
     true,
     20037.077945},
    // One second of latitude (31 m) off: a single route, ill-conditioned.
    {"eine_Sekunde_daneben",
     {"49", "18", "21", "-49", "-18", "-20", "8", "27", "11", "-171", "-32", "-49"},
     false,
     20037.047023},
    {"fast_Gegenpunkte",
     {"30", "0", "0", "-29", "-59", "-24", "0", "0", "0", "-179", "-59", "-24"},
     false,
     20035.605326},
};

class Laengen : public ::testing::TestWithParam<Laengenfall> {};

TEST_P(Laengen, GegenpunkteUndKugelentfernung)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route w(werte);
    EXPECT_EQ(w.gegenpunkte(), GetParam().gegenpunkte);
    EXPECT_EQ(w.fakten().gegenpunkte, GetParam().gegenpunkte);
    const double km = w.kugelentfernungKm();
    EXPECT_NEAR(km, GetParam().km, std::max(1e-4, GetParam().km * 1e-9)) << km;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Laengen, ::testing::ValuesIn(kLaengen),
                         [](const auto& info) { return std::string(info.param.name); });

struct Teilung {
    const char* name;
    std::vector<Punkt> linie;
    std::vector<std::vector<Punkt>> teile;
};

const Teilung kTeilungen[] = {
    {"ohne_Kreuzung", {{0, 10}, {5, 20}}, {{{0, 10}, {5, 20}}}},
    {"ostwaerts", {{10, 170}, {20, -170}}, {{{10, 170}, {15, 180}}, {{15, -180}, {20, -170}}}},
    {"westwaerts", {{-10, -175}, {-20, 165}}, {{{-10, -175}, {-12.5, -180}}, {{-12.5, 180}, {-20, 165}}}},
    {"zweimal",
     {{0, 179}, {0, -179}, {2, 179}},
     {{{0, 179}, {0, 180}}, {{0, -180}, {0, -179}, {1, -180}}, {{1, 180}, {2, 179}}}},
    {"Punkt_auf_dem_Meridian",
     {{0, 170}, {1, 180}, {2, -170}},
     {{{0, 170}, {1, 180}}, {{1, -180}, {2, -170}}}},
    // Longitudes on the meridian that flicker in the last digits stay whole.
    {"entlang_des_Meridians",
     {{0, 180}, {1, -179.99999999}, {2, 179.99999999}, {3, -180}},
     {{{0, 180}, {1, 180}, {2, 180}, {3, 180}}}},
    // Over the pole the longitude jumps by exactly 180°: no crossing.
    {"ueber_den_Pol", {{80, 0}, {90, 0}, {80, 180}}, {{{80, 0}, {90, 0}, {80, 180}}}},
    {"leer", {}, {}},
};

class Gegenmeridian : public ::testing::TestWithParam<Teilung> {};

TEST_P(Gegenmeridian, Teilt)
{
    EXPECT_EQ(teileAmGegenmeridian(GetParam().linie), GetParam().teile);
}

INSTANTIATE_TEST_SUITE_P(Linien, Gegenmeridian, ::testing::ValuesIn(kTeilungen),
                         [](const auto& info) { return std::string(info.param.name); });

// A real crossing: both pieces meet on the meridian at the same latitude,
// and that latitude lies on the great circle.
TEST(Gegenmeridian, TokioSanFrancisco)
{
    Arbeitswerte werte;
    Berechne({"35", "41", "0", "37", "47", "0", "139", "41", "0", "-122", "-25", "0"}, ".", werte);
    const grosskreis::Route w(werte);
    const auto teile = teileAmGegenmeridian(w.routenpunkte(721));
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[0].back().laenge, 180);
    EXPECT_EQ(teile[1].front().laenge, -180);
    EXPECT_EQ(teile[0].back().breite, teile[1].front().breite);
    // GeodSolve -L 35.683333 139.683333 54.372979 on the sphere reaches
    // longitude 180 at latitude 48.199347.
    EXPECT_NEAR(teile[0].back().breite, 48.199347, 1e-4);
    EXPECT_EQ(teile[0].size() + teile[1].size(), 723u);
}

} // namespace

// The vertex rules at the edges: along the equator there is none, however
// long the route (half way round, the circle comes from a course of 90°
// whose cosine the calculator's pi leaves at 2e-10); from, to or through a
// pole it is that pole, on the route, on the route's meridian.
struct Scheitelregel {
    const char* name;
    Koordinatentexte texte;
    std::optional<Erwarteter> scheitel;
};

const Scheitelregel kScheitelregeln[] = {
    {"Aequator_kurz", {"0", "0", "0", "0", "0", "0", "10", "0", "0", "20", "0", "0"}, {}},
    {"Aequator_halb_herum", {"0", "0", "0", "0", "0", "0", "10", "0", "0", "-170", "0", "0"}, {}},
    {"Aequator_westwaerts_halb_herum", {"0", "0", "0", "0", "0", "0", "-80", "0", "0", "100", "0", "0"}, {}},
    {"vom_Nordpol",
     {"90", "0", "0", "50", "0", "0", "0", "0", "0", "10", "0", "0"},
     Erwarteter{90, 10, true}},
    {"zum_Suedpol",
     {"-50", "0", "0", "-90", "0", "0", "20", "0", "0", "0", "0", "0"},
     Erwarteter{-90, 20, true}},
    {"durch_den_Nordpol",
     {"80", "0", "0", "80", "0", "0", "10", "0", "0", "-170", "0", "0"},
     Erwarteter{90, 10, true}},
    {"am_Pol_vorbei",
     {"10", "0", "0", "50", "0", "0", "30", "0", "0", "30", "0", "0"},
     Erwarteter{90, 30, false}},
    // -180 and 180 are one meridian: the route runs along it.
    {"entlang_des_180_Meridians",
     {"-10", "0", "0", "10", "0", "0", "180", "0", "0", "-180", "0", "0"},
     Erwarteter{90, 180, false}},
};

class Scheitelregeln : public ::testing::TestWithParam<Scheitelregel> {};

TEST_P(Scheitelregeln, GeltenInScheitelUndFakten)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route w(werte);
    const auto& erwartet = GetParam().scheitel;
    for (const auto& s : {w.scheitel(), w.fakten().scheitel}) {
        ASSERT_EQ(s.has_value(), erwartet.has_value());
        if (!s)
            continue;
        EXPECT_EQ(s->punkt.breite, erwartet->breite);
        EXPECT_EQ(s->punkt.laenge, erwartet->laenge);
        EXPECT_EQ(s->aufDerRoute, erwartet->aufDerRoute);
    }
}

INSTANTIATE_TEST_SUITE_P(Raender, Scheitelregeln, ::testing::ValuesIn(kScheitelregeln),
                         [](const auto& info) { return std::string(info.param.name); });

struct Meridianfall {
    const char* name;
    Koordinatentexte texte;
    double laenge;
    std::optional<double> breite; // GeographicLib on the 6378 km sphere
};

const Koordinatentexte kTokioSanFrancisco{"35",  "41", "0", "37",   "47",  "0",
                                          "139", "41", "0", "-122", "-25", "0"};

const Meridianfall kMeridianfaelle[] = {
    {"Tokio_San_Francisco_bei_180", kTokioSanFrancisco, 180, 48.199346623},
    {"Tokio_San_Francisco_bei_minus_180", kTokioSanFrancisco, -180, 48.199346623},
    {"Tokio_San_Francisco_bei_150_West", kTokioSanFrancisco, -150, 47.006672196},
    {"Speyer_Berlin_bei_10_Ost",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     10,
     50.380881194},
    // The far side of the same circle, in the southern hemisphere.
    {"Speyer_Berlin_bei_100_West",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     -100,
     -63.070015426},
    {"Sydney_Greenwich_bei_100_Ost",
     {"-33", "-52", "0", "51", "28", "0", "151", "12", "0", "0", "0", "0"},
     100,
     33.400241956},
    {"entlang_eines_Meridians", {"10", "0", "0", "50", "0", "0", "30", "0", "0", "30", "0", "0"}, 30, {}},
    {"ueber_den_Pol", {"80", "0", "0", "80", "0", "0", "10", "0", "0", "-170", "0", "0"}, 100, {}},
};

class BreiteAmMeridian : public ::testing::TestWithParam<Meridianfall> {};

TEST_P(BreiteAmMeridian, WieGeographicLib)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route w(werte);
    const auto breite = w.breiteAmMeridian(GetParam().laenge);
    ASSERT_EQ(breite.has_value(), GetParam().breite.has_value());
    if (breite) {
        EXPECT_NEAR(*breite, *GetParam().breite, 1e-7);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BreiteAmMeridian, ::testing::ValuesIn(kMeridianfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The route as lines for a map or GeoJSON: each part by its first and last
// point. Crossings of the 180° meridian at latitudes from GeographicLib on the
// sphere; through a pole the parts meet at ±90 on the two meridians.
struct Teilfall {
    const char* name;
    Koordinatentexte texte;
    std::vector<std::pair<Punkt, Punkt>> teile;
};

const Teilfall kTeilfaelle[] = {
    {"Speyer_Berlin_ganz",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     {{{49.305833, 8.453056}, {52.516667, 13.4}}}},
    {"ostwaerts_ueber_180",
     kTokioSanFrancisco,
     {{{35.683333, 139.683333}, {48.199347, 180}}, {{48.199347, -180}, {37.783333, -122.416667}}}},
    {"westwaerts_ueber_180",
     {"37", "47", "0", "35", "41", "0", "-122", "-25", "0", "139", "41", "0"},
     {{{37.783333, -122.416667}, {48.199347, -180}}, {{48.199347, 180}, {35.683333, 139.683333}}}},
    // Sampling every 100 km cut this one 46 km off the circle.
    {"nahe_am_Nordpol_ueber_180",
     {"89", "0", "0", "88", "0", "0", "10", "0", "0", "-171", "0", "0"},
     {{{89, 10}, {89.928241, 180}}, {{89.928241, -180}, {88, -171}}}},
    {"am_Aequator_ueber_180",
     {"0", "0", "0", "0", "0", "0", "170", "0", "0", "-100", "0", "0"},
     {{{0, 170}, {0, 180}}, {{0, -180}, {0, -100}}}},
    {"ueber_den_Nordpol",
     {"80", "0", "0", "80", "0", "0", "10", "0", "0", "-170", "0", "0"},
     {{{80, 10}, {90, 10}}, {{90, -170}, {80, -170}}}},
    {"ueber_den_Suedpol_vom_180_Grad_Meridian",
     {"-80", "0", "0", "-80", "0", "0", "180", "0", "0", "0", "0", "0"},
     {{{-80, 180}, {-90, 180}}, {{-90, 0}, {-80, 0}}}},
    {"vom_Nordpol_den_Meridian_hinab",
     {"90", "0", "0", "50", "0", "0", "0", "0", "0", "10", "0", "0"},
     {{{90, 10}, {50, 10}}}},
};

class Routenteile : public ::testing::TestWithParam<Teilfall> {};

TEST_P(Routenteile, EndenAufGrosskreisMeridianUndPol)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route w(werte);
    const auto teile = w.routenteile(101);
    const auto& erwartet = GetParam().teile;
    ASSERT_EQ(teile.size(), erwartet.size());
    const auto gleich = [](const Punkt& p, const Punkt& e) {
        return std::abs(p.breite - e.breite) < 1e-6 && std::abs(p.laenge - e.laenge) < 1e-6;
    };
    for (std::size_t i = 0; i < teile.size(); ++i) {
        ASSERT_GE(teile[i].size(), 2u);
        EXPECT_PRED2(gleich, teile[i].front(), erwartet[i].first) << "Teil " << i;
        EXPECT_PRED2(gleich, teile[i].back(), erwartet[i].second) << "Teil " << i;
        // Within a part no step jumps across the map.
        for (std::size_t j = 1; j < teile[i].size(); ++j)
            ASSERT_LT(std::abs(teile[i][j].laenge - teile[i][j - 1].laenge), 180) << i << " " << j;
        // Neighbouring parts meet at one place: the same latitude, on the
        // meridian or at the pole.
        if (i > 0) {
            EXPECT_EQ(teile[i].front().breite, teile[i - 1].back().breite);
        }
    }
}

// The whole circle is cut the same way, once around: two crossings of 180°,
// or both poles.
TEST_P(Routenteile, GanzerKreisEbenso)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route w(werte);
    const auto teile = w.grosskreisteile(721);
    const std::size_t schnitte = teile.size() - 1;
    // Both poles for a circle along a meridian, else the 180° meridian
    // once; one fewer where the start lies on the place of a cut.
    const Punkt& start = teile.front().front();
    const bool meridian = !w.breiteAmMeridian(0).has_value();
    const bool startAmSchnitt = meridian ? std::abs(start.breite) == 90 : std::abs(start.laenge) == 180;
    EXPECT_EQ(schnitte, (meridian ? 2u : 1u) - (startAmSchnitt ? 1u : 0u));
    for (std::size_t i = 1; i < teile.size(); ++i)
        EXPECT_EQ(teile[i].front().breite, teile[i - 1].back().breite);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Routenteile, ::testing::ValuesIn(kTeilfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Routes along the 180° meridian and over a pole along 0° and 180°. The
// calculator's pi puts 180° and -180° (or 180° and 540°) 8e-10 radians
// apart; that once tilted the circle of such a route across the meridian,
// so that its line doubled back with a gap and its waypoints alternated
// between -180 and 180. Each part lies on one meridian (180 as 180, not
// -180), its latitude running one way in steps no longer than the
// sampling's, and only a pole cuts the line.
struct Meridianlinie {
    const char* name;
    Punkt von, nach;
    std::vector<double> meridiane; // of each part in turn
};

const Meridianlinie kMeridianlinien[] = {
    {"nordwaerts_von_180_nach_minus_180", {-10, 180}, {10, -180}, {180}},
    {"vom_Aequator_bei_minus_180_nach_180", {0, -180}, {10, 180}, {180}},
    {"suedwaerts_von_minus_180_nach_180", {60, -180}, {-60, 180}, {180}},
    {"wenige_Meter_ueber_den_Aequator", {-0.0001, 180}, {0.0001, -180}, {180}},
    {"Laenge_540", {10, 540}, {-10, 180}, {180}},
    // 3600° is 0° taken as read, and the plane of the route that of 0° and
    // 180°, not of the angle the calculator's pi makes of 3600°, 5 cm east.
    {"vom_Suedpol_bei_3600_den_180_Meridian_hinauf", {-90, 3600}, {6, -180}, {180}},
    {"ueber_den_Nordpol_von_0_nach_180", {80, 0}, {80, 180}, {0, 180}},
    {"ueber_den_Nordpol_von_minus_180_nach_0", {80, -180}, {70, 0}, {180, 0}},
    {"ueber_den_Suedpol_von_180_nach_0", {-80, 180}, {-75, 0}, {180, 0}},
};

void PrintTo(const Meridianlinie& f, std::ostream* os)
{
    *os << f.name;
}

class Meridianlinien : public ::testing::TestWithParam<Meridianlinie> {};

// The longitude of a point on the meridian `meridian`: 180 exactly, or
// within the millimetres of the calculator's pi.
bool aufDemMeridian(double laenge, double meridian)
{
    return meridian == 180 ? laenge == 180 : std::abs(laenge - meridian) < 1e-6;
}

TEST_P(Meridianlinien, EineLinieJeMeridian)
{
    const auto& f = GetParam();
    const auto route = grosskreis::Route::ausGrad(f.von, f.nach);
    constexpr int kPunkte = 101;
    const auto teile = route.routenteile(kPunkte);
    ASSERT_EQ(teile.size(), f.meridiane.size());
    const double schritt = route.kugelentfernungKm() / 6378 * 180 / std::numbers::pi / (kPunkte - 1);
    EXPECT_EQ(teile.front().front().breite, f.von.breite);
    EXPECT_EQ(teile.back().back().breite, f.nach.breite);
    const double richtung = teile.front()[1].breite > f.von.breite ? 1 : -1;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const double r = i == 0 ? richtung : -richtung; // back down after the pole
        for (std::size_t j = 0; j < teile[i].size(); ++j) {
            EXPECT_PRED2(aufDemMeridian, teile[i][j].laenge, f.meridiane[i]) << i << " " << j;
            if (j > 0) {
                const double d = r * (teile[i][j].breite - teile[i][j - 1].breite);
                EXPECT_GT(d, 0) << i << " " << j;
                EXPECT_LE(d, schritt + 1e-7) << i << " " << j; // a sample beside a pole: 1e-8°
            }
        }
    }
    // Waypoints on the way lie on the meridians too.
    const auto orte = route.routenorteImAbstand(100 / 6378.0);
    EXPECT_GE(static_cast<double>(orte.size()), std::floor(route.kugelentfernungKm() / 100) - 1);
    for (const Routenort& o : orte) {
        const bool aufEinem =
            std::ranges::any_of(f.meridiane, [&](double m) { return aufDemMeridian(o.punkt.laenge, m); });
        EXPECT_TRUE(aufEinem) << o.punkt.breite << " " << o.punkt.laenge;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Meridianlinien, ::testing::ValuesIn(kMeridianlinien),
                         [](const auto& info) { return std::string(info.param.name); });

// The positions a route gives for its ends are the ends of its circle, the
// line it draws: a route computed afresh from them has the same length on
// the sphere. A longitude so large that the calculator's pi turns it
// elsewhere than the value modulo 360° (beyond 100 000°) is where the
// circle has it, as is a latitude beyond 90°; up to that bound the value as
// read (where the circle lies a hair away).
struct Lesart {
    const char* name;
    Koordinatentexte texte;
    Punkt von;
};

const Lesart kLesarten[] = {
    {"Laenge_1e300", {"0", "0", "0", "20", "0", "0", "1e300", "0", "0", "5", "0", "0"}, {0, -123.050200354}},
    {"Laenge_minus_1e300",
     {"0", "0", "0", "20", "0", "0", "-1e300", "0", "0", "5", "0", "0"},
     {0, 123.050200354}},
    // As read, -80 exactly; the calculator's pi puts it 14 km further east.
    {"Laenge_1e9", {"10", "0", "0", "20", "0", "0", "1e9", "0", "0", "5", "0", "0"}, {10, -79.869427208}},
    {"Laenge_100000_wie_gelesen",
     {"10", "0", "0", "20", "0", "0", "100000", "0", "0", "5", "0", "0"},
     {10, -80}},
    {"Laenge_720_wie_gelesen", {"10", "0", "0", "20", "0", "0", "720", "0", "0", "5", "0", "0"}, {10, 0}},
    {"Breite_95", {"95", "0", "0", "20", "0", "0", "10", "0", "0", "5", "0", "0"}, {85, -170}},
    // Latitude and longitude 100 000°: the latitude where the calculator's
    // sine puts it, on the meridian of -80° and 100° shared with the
    // destination.
    {"Breite_und_Laenge_100000",
     {"100000", "0", "0", "81", "0", "0", "100000", "0", "0", "-80", "0", "0"},
     {-79.999986943, -80}},
};

void PrintTo(const Lesart& f, std::ostream* os)
{
    *os << f.name;
}

class Lesarten : public ::testing::TestWithParam<Lesart> {};

TEST_P(Lesarten, PositionenPassenZurRechnung)
{
    Arbeitswerte werte;
    Berechne(GetParam().texte, ".", werte);
    const grosskreis::Route route(werte);
    const Punkt& von = route.startpunkt();
    EXPECT_NEAR(von.breite, GetParam().von.breite, 1e-7);
    EXPECT_LT(laengenabstand(von.laenge, GetParam().von.laenge), 1e-7) << von.laenge;
    const auto neu = grosskreis::Route::ausGrad(von, route.zielpunkt());
    EXPECT_NEAR(neu.kugelentfernungKm(), route.kugelentfernungKm(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lesarten, ::testing::ValuesIn(kLesarten),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
