// SPDX-License-Identifier: GPL-3.0-or-later
// Where a course leads on the WGS84 ellipsoid: the direct problem of
// Kursziel.h with GeographicLib, along the geodesic (Geodesic::Direct) and
// along the rhumb line (Rhumb::Direct), both accurate to some 15 nm.
//
// The same notation and rules as on the sphere (Kursziel.h): courses any
// finite value modulo 360, given back in (0, 360]; longitudes in
// [-180, 180]; the same answers without a destination (Richtungsfehler).
// From a pole a course counts from the meridian of the start's longitude,
// as GeographicLib counts it, and the geodesic keeps going round whatever
// the distance. A destination at a pole has the longitude GeographicLib
// gives, that of the meridian it arrives along.
//
// The rhumb line stops at a pole as on the sphere: after the meridian's arc
// from the start to the pole divided by the cosine of the course; the
// answer is then the pole with the start's longitude, amPolGestoppt and
// that distance (Rhumb::Direct itself gives NaN or the pole beyond it).
// From a pole it runs down the meridian the course picks, due south
// (north), as the geodesic does, and stops at the other pole.
#pragma once

#include "Kursziel.h"

namespace grosskreis {

Richtungsantwort<Kursziel> wgs84Ziel(const Punkt& von, double kurs, double km);
Richtungsantwort<Kursziel> wgs84Loxodromenziel(const Punkt& von, double kurs, double km);

} // namespace grosskreis
