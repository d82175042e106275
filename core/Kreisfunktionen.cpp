// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kreisfunktionen.h"

#include <cmath>
#include <math.h> // sincosl

namespace grosskreis {

SinusKosinus sinusKosinus(long double x)
{
    constexpr long double kViertelPi = 0.785398163397448309615660845819875721L;
    constexpr long double kGrenze = 8192; // n stays below 2^13, so n * P1 and n * P2 are exact
    long double s, c;
    if (!(std::abs(x) > kViertelPi && std::abs(x) <= kGrenze)) {
        sincosl(x, &s, &c);
        return {s, c};
    }
    // pi/2 = P1 + P2 + P3 to about 2^-170.
    constexpr long double P1 = 0x3243f6a8885a3p-49L;
    constexpr long double P2 = 0x234c4c6628b81p-103L;
    constexpr long double P3 = -0x47c65dadfb63eeebp-168L;
    constexpr long double kZweiDurchPi = 0x517cc1b727220a95p-63L;

    const long double n = std::rint(x * kZweiDurchPi);
    const long double a = x - n * P1; // exact: x and n * P1 lie within a factor of two
    const long double b = n * P2;     // exact
    // a - b as hi + lo without rounding error (TwoSum), then the last part.
    const long double hi = a - b;
    const long double bv = hi - a;
    long double lo = (a - (hi - bv)) + (-b - bv);
    lo -= n * P3;
    const long double r = hi + lo;
    const long double rRest = lo - (r - hi);

    sincosl(r, &s, &c);
    const long double sr = s + rRest * c, cr = c - rRest * s;
    switch (static_cast<long long>(n) & 3) {
    case 0:
        return {sr, cr};
    case 1:
        return {cr, -sr};
    case 2:
        return {-sr, -cr};
    default:
        return {-cr, sr};
    }
}

} // namespace grosskreis
