// SPDX-License-Identifier: GPL-3.0-or-later
// What the map window tells about sailing a route, as texts in the user's
// notation, every course and distance with exactly two decimals: the rhumb
// line beside the great circle (on the sphere and on the WGS84 ellipsoid)
// and the rows of the waypoint table.
#pragma once

#include "Missweisung.h"
#include "Route.h"
#include "Wegpunkte.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

struct Loxodromenangaben {
    std::string kugel;          // "17697,89 km, Kurs 302,48°"; "0,00 km (4,2 m), Kurs 12,00°" (kmText)
    std::string kugelErsparnis; // "686,30 km (4,03 %)": what the great circle saves
    std::string wgs84;          // the same on the ellipsoid; empty without a comparison
    std::string wgs84Ersparnis; // what the geodesic saves
};

Loxodromenangaben loxodromenangaben(const Route& route, std::string_view trenner);

// The magnetic variation at start and destination on a day (Missweisung.h).
struct Missweisungsangaben {
    std::string text;    // "Start 4,26° O, Ziel 12,48° W"
    std::string stand;   // the model and the day: "WMM2025, 2026-12-18"
    std::string hinweis; // outside the model's years, that the values are estimates; else empty
};

Missweisungsangaben missweisungsangaben(const Route& route, Datum tag, std::string_view trenner);

// The waypoint table's columns.
enum Wegpunktspalte { Punktname, Breite, Laenge, AbStart, Kurs, Strecke, AnzahlSpalten };

// Distances in the table in km, or in nautical miles where the route is
// divided in them.
bool inSeemeilen(const std::optional<Teilung>& teilung);

// The column headers, with the unit of the distances.
std::array<std::string, AnzahlSpalten> wegpunktkopf(bool seemeilen);

// One row per point: "von", "WP01", ..., "nach"; the position in degrees
// and minutes ("33° 52,0′ S"); the distance from the start; the rhumb-line
// course and length on to the next point (empty at "nach"). Numbers without
// units; on a route shorter than kMeterUnter km each distance has its
// metres beside it ("0,00 (4,2 m)").
std::vector<std::array<std::string, AnzahlSpalten>> wegpunktzeilen(const Wegpunkte& wegpunkte, bool seemeilen,
                                                                   std::string_view trenner);

// The table's column after those: each leg's magnetic course, the course a
// compass steers (its rhumb-line course less the variation at the point on
// the date of `mw`), in (0, 360] with two decimals; empty at "nach".
inline constexpr const char* kMwKurskopf = "mw. Kurs";
std::vector<std::string> mwKurse(const Wegpunkte& wegpunkte, const Missweisung& mw, std::string_view trenner);

// The rows as they are copied for a spreadsheet or a plotter: the table's
// columns with the decimal degrees beside each position (north and east
// positive, six decimals, longitudes in (-180, 180]), and the distances as
// bare numbers; "Punkt", "Breite", "Breite (°)", "Länge", "Länge (°)",
// "ab Start (km)", "Kurs (°)", "Strecke (km)".
inline constexpr std::size_t kKopierspalten = AnzahlSpalten + 2;
using Kopierzeile = std::array<std::string, kKopierspalten>;
Kopierzeile kopierkopf(bool seemeilen);
std::vector<Kopierzeile> kopierzeilen(const Wegpunkte& wegpunkte, bool seemeilen, std::string_view trenner);

} // namespace grosskreis
