// SPDX-License-Identifier: GPL-3.0-or-later
// The rhumb line (loxodrome) beside the great circle, on the calculator's
// sphere of 6378 km radius.
//
// A rhumb line crosses every meridian at the same angle: the one constant
// course a helmsman can steer. On the Mercator chart it is straight. With
// the isometric latitude psi = asinh(tan(lat)) it runs straight in (lon,
// psi): its course is atan2(dlon, dpsi), and its length is
// hypot(dlat, q dlon) times the radius, where q = dlat / dpsi, or
// cos(lat) on a course due east or west (dpsi = 0). Of the two ways round
// in longitude it takes the shorter, as GeographicLib's Rhumb does; exactly
// half a turn apart it goes the way the longitudes run, as Rhumb does with
// the same longitudes: east where the destination's is the larger (from
// -10° to 170°), west where it is the smaller (from 180° to 0°;
// laengendifferenz() in Konventionen.h).
//
// Poles. A pole's isometric latitude is infinite: a rhumb line from or to a
// pole runs along the meridian of its other end, due north or south, and its
// length is the difference in latitude. It is computed so, without dividing
// by anything (RhumbSolve gives the same length; its course differs from
// 180° by the finite value it stands in for the pole's infinite isometric
// latitude).
//
// Units and angles as in Route.h (Konventionen.h): points in degrees,
// courses in (0, 360] with due north 360, degrees and radians converted
// through the calculator's pi. Double precision throughout.
#pragma once

#include "Grosskreis.h"
#include "Route.h"

#include <vector>

namespace grosskreis {

struct Loxodrome {
    double kurs = 0;         // degrees, (0, 360], unrounded
    double entfernungKm = 0; // unrounded
};

// The rhumb line from `von` to `nach` on the sphere.
Loxodrome loxodrome(const Punkt& von, const Punkt& nach);

// The rhumb line of a route beside its great circle, rounded as the
// calculator rounds.
struct Loxodromenfakten {
    double kurs = 0;         // degrees, (0, 360], rounded to hundredths
    double entfernungKm = 0; // rounded to hundredths
    // How much longer than the great circle: the difference of the two
    // rounded distances (so a reader can check it), and per cent of the
    // great circle from the unrounded ones, rounded to hundredths. Never
    // negative: the great circle is the shortest way, and where the two
    // coincide (along the equator or a meridian) both are 0.
    double mehrKm = 0;
    double mehrProzent = 0;
    double entfernungRohKm = 0; // before rounding
};

// The rhumb line from start to destination of a route.
Loxodromenfakten loxodromenfakten(const Route& route);

// `anzahl` (at least 2) points evenly spaced along the rhumb line from
// `von` to `nach`, for a map: the line is straight in longitude and
// isometric latitude, so short steps are nearly straight on any map.
// Longitudes in [-180, 180]; teileAmGegenmeridian() cuts the line where it
// crosses 180°. From or to a pole the line lies on the other end's meridian.
std::vector<Punkt> loxodromenpunkte(const Punkt& von, const Punkt& nach, int anzahl);

} // namespace grosskreis
