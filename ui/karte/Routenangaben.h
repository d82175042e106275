// SPDX-License-Identifier: GPL-3.0-or-later
// The facts the map window tells about a route, as texts with their units in
// the user's notation: the figures on the calculator's sphere and, for
// comparison, on the WGS84 ellipsoid. Every course and distance has exactly
// two decimals (zweiStellen); the calculator's own fields keep the
// calculation's texts.
#pragma once

#include "Route.h"

#include <string>
#include <string_view>

namespace grosskreis {

struct Routenangaben {
    // On the sphere of 6378 km radius, as the calculator computes.
    std::string entfernung;      // "498,08 km", the calculator's figure; "0,00 km (4,2 m)" (see kmText)
    std::string seemeilen;       // "268,94 NM"
    std::string landmeilen;      // "309,49 mi"
    std::string anfangskurs;     // "42,27°", the calculator's figure
    std::string endkurs;         // "46,11°"
    std::string scheitelBreite;  // "63° 59′ 14″ N", or "–" without a vertex
    std::string scheitelLaenge;  // "63° 52′ 42″ E", or "–" without a vertex or at a pole
    std::string scheitelHinweis; // whether it lies on the route, or why there is none
    // Why the route is not unique (antipodal positions); empty when it is.
    std::string routenHinweis;

    // On the WGS84 ellipsoid, with GeographicLib; empty without a comparison.
    std::string wgsEntfernung;  // "498,42 km"
    std::string wgsUnterschied; // "+0,07 %" of the sphere's distance
    std::string wgsAnfangskurs; // "42,35°"
    std::string wgsEndkurs;     // "46,19°"
    std::string wgsHinweis;     // why there is no comparison; empty when there is one
    // Why the courses on the two models differ by more than kKursabweichung:
    // start and destination are nearly antipodal. Empty otherwise.
    std::string kursHinweis;
};

// Courses on the sphere and the ellipsoid further apart than this (degrees)
// are explained.
inline constexpr double kKursabweichung = 1;

// The facts of a route, with the given decimal separator.
Routenangaben routenangaben(const Route& route, std::string_view trenner);

// A route shorter than this many km is told in metres too: its figures of
// two decimals of a km would read "0,00 km".
inline constexpr double kMeterUnter = 1;
bool mitMetern(const Route& route);

// A value with `stellen` decimals (0 to 17) and the given separator,
// rounded to nearest; never "-0": festkomma(4.21, 1, ",") is "4,2".
std::string festkomma(double wert, int stellen, std::string_view trenner);

// A distance as the facts and the waypoint table show it: the figure of
// `km` (rounded to hundredths) and `einheit`; with `meter`, the unrounded
// `rohKm` in metres beside it: "498,08 km", "0,00 km (4,2 m)".
std::string kmText(double km, double rohKm, bool meter, std::string_view trenner,
                   std::string_view einheit = " km");

// A figure of the facts: rounded to hundredths as the calculator rounds
// (ties to even), written with exactly two decimals and the given separator,
// then the unit: "123,30°", "5145,90 mi", "0,00 km". Never "-0,00".
std::string zweiStellen(double wert, std::string_view trenner, std::string_view einheit = {});

} // namespace grosskreis
