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
#include "Feldsatz.h"
#include "Reise.h"
#include "Route.h"
#include "Wegpunkte.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The journeys' GPX for Ausgabe, which gpxSchreiber() gives where the
// options ask for journeys (Ausgabeoptionen::reisen): one document, one
// <rte> per journey, numbered as the journey and named after its stations
// ("FRA – JFK – LAX"; from five stations on "Lissabon – … – Funchal (7
// Stationen)"), with a <rtept> per station named after it (a place's short
// name, or the text as given), its <desc> the leg to it ("Etappe 2:
// 3978,53 km, Anfangskurs 273,84°, bisher 10174,07 km") and, with times,
// its arrival in local time, and the arrival in UTC as its <time>. After
// every journey one <trk> per journey, "Großkreise " and its name, with a
// <trkseg> of the great circle of each leg that was computed (a point at
// least every kSpurSchrittKm). A journey that could not be made is left out
// and named in Ausgabe's meldungen().

// Where a course leads (--kurs, --direkt) as GPX, for Ausgabe::satz() with
// the records of `gruppen` (kurszielgruppen()): one document, per answer a
// <rte> numbered as its line from the start ("Start") to the destination
// along the great circle ("Ziel Großkreis"), named "Großkreis " and the two
// positions to six decimals, and one more such <rte> for each further
// destination the groups hold: "Loxodrome", "Geodäte WGS84", "Loxodrome
// WGS84". The descriptions give the course and distance, and the final
// course at the destination, with the options' decimal separator. A failed
// line is left out and named in Ausgabe's meldungen().
std::unique_ptr<Dokumentschreiber> gpxKurszielSchreiber(const Ausgabeoptionen& optionen,
                                                        const std::vector<Satzgruppe>& gruppen);

// One journey as a whole file, its <rte> and its <trk> as above.
std::string gpxReiseDatei(const Reise& reise, std::string_view trenner);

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
