// SPDX-License-Identifier: GPL-3.0-or-later
// Routes as GPX 1.1 (https://www.topografix.com/GPX/1/1/) for chart plotters
// and GPS receivers, written with Qt's QXmlStreamWriter, which takes care of
// the escapes and the UTF-8 encoding. Needs QtCore only; the command line
// reaches it through Ausgabe's Dokumentschreiber, the map window directly.
//
// A route is a <rte> with a <rtept> for the start, every waypoint ("WP01",
// ...) and the destination, start and destination named after their places
// ("von" and "nach" where there are none); each point's <desc> tells its
// distance from the start and the rhumb-line leg on to the next point. A
// <trk> of the great circle, a point at least every kSpurSchrittKm, follows
// for display: a chart drawing the route straight from point to point would
// cut across a route over a pole. The metadata name the program as the
// <gpx> element's creator, without a link.
// Positions are written to six decimals (about 0.1 m), longitudes in
// [-180, 180) as GPX asks: a point on the 180° meridian is written at -180.
// GPX positions refer to WGS84; the points are the calculator's, on its
// sphere, written as they are, just as the calculator takes the positions
// typed into it.
#pragma once

#include "Ausgabe.h"
#include "Route.h"
#include "Wegpunkte.h"

#include <memory>
#include <string>
#include <string_view>

namespace grosskreis {

// The batch mode's GPX for Ausgabe: one document, one <rte> per answer
// with the waypoints the options ask for (start and destination at least),
// numbered N for line N and named after its ends, "Speyer – Berlin", with the line's ID (--id-spalte) as its
// <cmt>: the names Ortsnamen::vonKurz and nachKurz give (a place's short name, or the text as given), else
// the positions to six decimals, "49.305833 8.453056 – 52.516667 13.4"; its start and destination points
// carry the same names. After every route (GPX wants them so) one <trk> per answer, named "Großkreis " and
// the route's name and numbered as it, of the great circle as gpxDatei() writes it. The tracks are held until
// then: up to a MiB in memory, beyond that in a temporary file (Ausgabe::nachlauf() hands them out in
// pieces); std::runtime_error where that file cannot be written. Figures in the descriptions with the
// options' decimal separator. A failed line is left out and named in Ausgabe's meldungen().
std::unique_ptr<Dokumentschreiber> gpxSchreiber(const Ausgabeoptionen& optionen);

// The names of the route's two ends.
struct Gpxnamen {
    std::string von = "von";
    std::string nach = "nach";
};

// The track of the great circle: a point at least every so many
// kilometres.
inline constexpr double kSpurSchrittKm = 10;

// One route as a whole file: the <rte> with its points and, for display,
// a <trk> of the great circle from start to destination.
std::string gpxDatei(const Route& route, const Wegpunkte& wegpunkte, std::string_view trenner,
                     const Gpxnamen& namen = {});

// A longitude as GPX writes it: rounded to six decimals, in [-180, 180).
std::string gpxLaenge(double laenge);

} // namespace grosskreis
