// SPDX-License-Identifier: GPL-3.0-or-later
// The same route on the WGS84 ellipsoid, for comparison with the sphere.
//
// The calculator works on a sphere of 6378 km radius; real distances on the
// Earth follow the WGS84 ellipsoid (a = 6378.137 km, f = 1/298.257223563).
// The geodesic between the two positions comes from GeographicLib's
// Geodesic::WGS84().Inverse, accurate to about 15 nm; nothing of it is
// computed here.
//
// The positions are the calculator's read values in degrees (degrees plus
// minutes / 60 plus seconds / 3600, whatever their signs), the longitudes
// in [-180, 180] as the route gives them (Route::startpunkt(), 180 for the
// 180° meridian), so that where GeographicLib decides by the sign of a half
// turn it decides as the sphere does. A latitude beyond ±90°
// has no place on the ellipsoid, nor has a longitude beyond ±100 000°
// (kGroessteLaenge: there the calculator's angle says nothing about the
// longitude read, Konventionen.h), and a value that is not finite none
// anywhere: there is then no comparison.
//
// The rhumb line between the same positions comes from GeographicLib's
// Rhumb::WGS84().Inverse, compared with the geodesic as Loxodrome.h compares
// it with the great circle on the sphere.
#pragma once

#include "Loxodrome.h"
#include "Route.h"

#include <optional>

namespace grosskreis {

struct Ellipsoidfakten {
    double entfernungKm = 0; // geodesic distance, rounded to hundredths
    double anfangskurs = 0;  // azimuth at the start, degrees in (0, 360], rounded to hundredths
    double endkurs = 0;      // azimuth on arrival, likewise
    // (ellipsoid - sphere) / sphere * 100 from the unrounded distances (the
    // sphere's from kugelentfernungKm), rounded to hundredths.
    double abweichungProzent = 0;
    double entfernungRohKm = 0; // before rounding
};

// The comparison for the read positions of a route (Route::vonGelesen(),
// nachGelesen()).
std::optional<Ellipsoidfakten> wgs84(const Route& route);

// The rhumb line on the ellipsoid beside the geodesic: course and length
// rounded to hundredths, how much longer as the difference of the rounded
// lengths and in per cent of the geodesic (never below zero).
std::optional<Loxodromenfakten> wgs84Loxodrome(const Route& route);

} // namespace grosskreis
