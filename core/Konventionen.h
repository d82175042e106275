// SPDX-License-Identifier: GPL-3.0-or-later
// The program's conventions for numbers, in one place: the calculator's pi
// and sphere, units, rounding, courses, longitudes and the poles. Every part
// of the program that states a figure goes through these, so that the same
// figure comes out the same everywhere. Standard C++ only.
//
// Precision. Where a function works in the extended format (long double on
// x86-64), that is part of its result: the same formula in double precision,
// or with its operations in another order, differs in the last bits. Keep
// each expression as it is.
#pragma once

#include <cmath>
#include <numbers>

namespace grosskreis {

// The calculator's pi and sphere.
inline constexpr long double Pi = 3.141592654L; // deliberately not the exact value
inline constexpr long double Erdradius = 6378;  // km

// Units.
inline constexpr long double KmJeSeemeile = 1.852L;     // international nautical mile
inline constexpr long double KmJeLandmeile = 1.609344L; // international statute mile

// Kilometres to nautical and statute miles, unrounded.
inline double seemeilen(double km)
{
    return static_cast<double>(km / KmJeSeemeile);
}
inline double landmeilen(double km)
{
    return static_cast<double>(km / KmJeLandmeile);
}

// Degrees and radians through the calculator's pi, in the extended format:
// (grad * Pi) / 180 and (bogen * 180) / Pi. The angles the calculation
// derives come back as typed, since both ways use the same pi.
inline constexpr long double bogenLang(long double grad)
{
    return grad * Pi / 180;
}
inline constexpr long double gradLang(long double bogen)
{
    return bogen * 180 / Pi;
}
// The same, stored as a double (an overflow becomes infinity; the
// calculation's own angles check for it with alsDouble()).
inline double bogenAusGrad(long double grad)
{
    return static_cast<double>(bogenLang(grad));
}
inline double gradAusBogen(long double bogen)
{
    return static_cast<double>(gradLang(bogen));
}
// Degrees and radians through the exact pi, for the points the program
// computes rather than reads: the direct problem (Kursziel.h) goes a given
// distance from a start, and through the calculator's pi its destination
// would lie up to 1.3e-10 of the angle swept away from the standard answer
// (GeographicLib's, a few millimetres). Figures the calculator shows keep
// its own pi.
inline double bogenGenau(double grad)
{
    return grad * (std::numbers::pi / 180);
}
inline double gradGenau(double bogen)
{
    return bogen * (180 / std::numbers::pi);
}
// Pi / 180 as one factor. grad * BogenJeGrad rounds once more than
// bogenLang() and may differ from it in the last bit; the meridians of the
// waypoints are converted so.
inline constexpr long double BogenJeGrad = Pi / 180;

// Rounding to hundredths, ties to even, as the calculator shows its results:
// the product and the quotient in the extended format. A value that is not
// finite stays as it is; -0.004 gives -0.
inline double hundertstel(double x)
{
    return static_cast<double>(std::rint(static_cast<long double>(x) * 100) / 100);
}
// Rounds to the nearest integer, ties to even, as the processor stores an
// integer: "Ungültige Gleitkommaoperation" (Fehler) for NaN and beyond the
// 64-bit range.
long long runde(long double x);
// The calculator's own rounding of its course and distance: the hundredths
// of hundertstel(), through runde(), so it fails as runde() fails beyond
// ±2^63 hundredths or for NaN, and -0.004 gives +0.
double gerundetAufHundertstel(double x);

// Courses are measured clockwise from north in degrees and lie in (0, 360]:
// due north is 360, not 0.
//
// A direction given by its east and north parts as such a course, unrounded.
inline double kursAusRichtung(double ost, double nord)
{
    const long double a = std::atan2(ost, nord);
    const long double kurs = ost > 0 ? a : 2 * Pi - std::abs(a);
    return gradAusBogen(kurs);
}
// An azimuth in [-180, 180] (GeographicLib's) as such a course, unrounded.
inline double kursAusAzimut(double azimut)
{
    return azimut <= 0 ? azimut + 360 : azimut;
}
// A course rounded as the calculator shows courses: to hundredths, ties to
// even, in (0, 360] (a course that rounds to 0 is 360).
inline double kursGerundet(double kurs)
{
    const double k = hundertstel(kurs);
    return k == 0 ? 360 : k;
}

// Longitudes are given in [-180, 180], the 180° meridian as 180, not -180.
//
// A longitude in that range: within one and a half turns either side one
// exact step of 360° (all angles the geometry computes, at a fraction of
// std::remainder's cost), std::remainder beyond. -360 gives +0.
inline double normiereLaenge(double laenge)
{
    double l = laenge;
    if (std::abs(l) > 540)
        l = std::remainder(l, 360.0);
    else if (l > 180)
        l -= 360;
    else if (l < -180)
        l += 360;
    return l == -180 ? 180 : l;
}
// The same value through std::remainder for every longitude; it differs from
// normiereLaenge() only in the sign of a zero: -360 gives -0. The rhumb line
// takes its longitudes and its difference in longitude so.
inline double normiereLaengeRest(double laenge)
{
    const double l = std::remainder(laenge, 360.0);
    return l == -180 ? 180 : l;
}

// The difference in longitude from `von` to `nach` (both in [-180, 180],
// the 180° meridian as 180), the shorter way round, in [-180, 180] as
// normiereLaengeRest() gives it. Exactly half a turn apart both ways are as
// short: the difference then goes the way the two longitudes run, +180
// (east) where `nach` is the larger, -180 (west) where it is the smaller,
// as GeographicLib decides it (Math::AngDiff) for the same longitudes. The
// rhumb line on the sphere and on the ellipsoid so go the same way.
inline double laengendifferenz(double von, double nach)
{
    const double d = nach - von;
    const double l = normiereLaengeRest(d);
    return l == 180 && d < 0 ? -180 : l;
}

// How far a longitude is taken as read. The calculator turns degrees into
// radians through its pi, 4.1e-10 too large, which moves a longitude of x
// degrees by x times 2.3e-12 radians: 1.5 m at 100 000° (some 280 turns).
// Far beyond, the value read, taken modulo 360°, no longer tells where the
// calculation put the position: 1e300 as a double is a whole multiple of
// 360, but its sine and cosine put it at 123.05° W (and the calculator's
// difference of the two longitudes, 1e300° less 5°, loses the other one).
// Such a longitude is where the route's circle has it (Route::startpunkt()),
// and the ellipsoid takes none (Ellipsoid.h).
inline constexpr double kGroessteLaenge = 1e5;
inline bool laengeWieGelesen(double laenge)
{
    return std::abs(laenge) <= kGroessteLaenge;
}

// Whether a latitude in degrees is a pole: within 1e-9° (a few millionths
// of an arc second) of ±90°, since the calculator's pi leaves 90° typed a
// hair off it.
inline bool amPol(double breite)
{
    return std::abs(breite) > 90 - 1e-9;
}

} // namespace grosskreis
