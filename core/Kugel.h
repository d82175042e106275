// SPDX-License-Identifier: GPL-3.0-or-later
// The few operations on the sphere's unit vectors (Route.h, kugel::Vektor)
// that the route (Route.cpp) and the direct problem (Kursziel.cpp) compute
// with, in double precision. A position's vector is (cos(lat) cos(lon),
// cos(lat) sin(lon), sin(lat)); the angles come in as their sines and
// cosines, so each caller keeps its own way from degrees to radians.
#pragma once

#include "Route.h"

#include <cmath>
#include <math.h> // sincos
#include <vector>

namespace grosskreis::kugel {

inline Vektor operator*(double s, const Vektor& v)
{
    return {s * v.x, s * v.y, s * v.z};
}
inline Vektor operator+(const Vektor& a, const Vektor& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline double punkt(const Vektor& a, const Vektor& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vektor kreuz(const Vektor& a, const Vektor& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double betrag(const Vektor& v)
{
    return std::sqrt(punkt(v, v));
}

inline SinKos sinKos(double x)
{
    SinKos sk;
    ::sincos(x, &sk.sin, &sk.cos);
    return sk;
}

// The unit vector of a position given by the sines and cosines of its
// angles.
inline Vektor einheit(const SinKos& breite, const SinKos& laenge)
{
    return {breite.cos * laenge.cos, breite.cos * laenge.sin, breite.sin};
}

// North and east at a point: the directions a course is measured in. At a
// pole they follow the point's longitude, so every course is still defined.
inline Vektor nordAn(const SinKos& breite, const SinKos& laenge)
{
    return {-breite.sin * laenge.cos, -breite.sin * laenge.sin, breite.cos};
}
inline Vektor ostAn(const SinKos& laenge)
{
    return {-laenge.sin, laenge.cos, 0};
}

// The length of (x, y) for parts of a unit vector, where std::hypot's care
// for overflow is not needed.
inline double eben(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Points on the 180° meridian itself (within a centimetre) belong to the
// side the line comes from, so that a line along the meridian, whose
// longitudes flicker between +180 and -180 in the last digits, stays whole.
void legeAufSeite(std::vector<Punkt>& linie);

} // namespace grosskreis::kugel
