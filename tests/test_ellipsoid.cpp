// SPDX-License-Identifier: GPL-3.0-or-later
// The WGS84 comparison. Expected values from GeographicLib's GeodSolve -i
// (WGS84), and the sphere's raw distance from GeodSolve -i -e 6378000 0.

#include "Ellipsoid.h"
#include "Grosskreis.h"

#include <gtest/gtest.h>

#include <optional>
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
};

class Wgs84 : public ::testing::TestWithParam<Vergleichsfall> {};

TEST_P(Wgs84, VergleichtMitDerKugel)
{
    Arbeitswerte w;
    Berechne(GetParam().texte, ".", w);
    const auto f = wgs84(w);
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

} // namespace
