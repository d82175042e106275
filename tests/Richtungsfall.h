// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a table of the direct problem (Kursziel.h, Ellipsoidziel.h):
// start, course and distance, and what GeographicLib's tools give for them.
// scripts/richtungstafel.sh reads these rows, computes them afresh with
// GeodSolve and RhumbSolve and compares (or, with --neu, writes them).
#pragma once

#include "Kursziel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>

namespace grosskreis {

struct Richtungsfall {
    const char* name;
    Punkt von;
    double kurs;
    double km;
    Punkt ziel;
    double endkurs;                                    // in (0, 360]
    std::optional<double> gestopptNach = std::nullopt; // km: where a rhumb line stopped at a pole
};

inline void PrintTo(const Richtungsfall& f, std::ostream* os)
{
    *os << f.name;
}

// The distance between two points in mm along a sphere of 6378 km, with the
// exact pi: a yardstick for the difference of two answers (on WGS84 too,
// where the difference is millimetres and the radius hardly matters).
inline double abstandMm(const Punkt& a, const Punkt& b)
{
    const auto v = [](const Punkt& p) {
        const double breite = p.breite * std::numbers::pi / 180, laenge = p.laenge * std::numbers::pi / 180;
        return std::array<double, 3>{std::cos(breite) * std::cos(laenge), std::cos(breite) * std::sin(laenge),
                                     std::sin(breite)};
    };
    const auto p = v(a), q = v(b);
    const double x = p[1] * q[2] - p[2] * q[1], y = p[2] * q[0] - p[0] * q[2], z = p[0] * q[1] - p[1] * q[0];
    return std::atan2(std::sqrt(x * x + y * y + z * z), p[0] * q[0] + p[1] * q[1] + p[2] * q[2]) * 6378e6;
}

// How far apart two courses are, in degrees, whichever way round.
inline double kursabstand(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// At a pole a course counts from the meridian given with the point: the
// meridian along which the course leaves the pole says the same for any.
inline double amPolVergleichbar(const Punkt& p, double kurs)
{
    if (p.breite == 90)
        return p.laenge + 180 - kurs;
    if (p.breite == -90)
        return p.laenge + kurs;
    return kurs;
}

// An answer against its row: the destination within 1 mm, in [-180, 180]
// (180, not -180); the final course within 1e-7°, in (0, 360]; the distance
// travelled within 1e-6 km and the stop as the row has it. (GeodSolve gives
// a destination on the pole itself the longitude just past it, the far
// meridian, and the course from there.)
inline void pruefeGegen(const Richtungsantwort<Kursziel>& a, const Richtungsfall& f)
{
    ASSERT_TRUE(a);
    const Kursziel& z = a.wert;
    EXPECT_LE(abstandMm(z.ziel, f.ziel), 1) << z.ziel.breite << " " << z.ziel.laenge;
    EXPECT_LE(z.ziel.laenge, 180);
    EXPECT_GT(z.ziel.laenge, -180);
    EXPECT_LE(kursabstand(amPolVergleichbar(z.ziel, z.endkurs), amPolVergleichbar(f.ziel, f.endkurs)), 1e-7)
        << z.endkurs;
    EXPECT_GT(z.endkurs, 0);
    EXPECT_LE(z.endkurs, 360);
    EXPECT_EQ(z.amPolGestoppt, f.gestopptNach.has_value());
    EXPECT_NEAR(z.gefahrenKm, f.gestopptNach.value_or(f.km), 1e-6);
}

} // namespace grosskreis
