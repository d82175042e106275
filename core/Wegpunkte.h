// SPDX-License-Identifier: GPL-3.0-or-later
// Waypoints for sailing the great circle.
//
// Nobody steers a great circle: its course changes all the time. The
// navigator puts waypoints on it, classically where it crosses every 5th or
// 10th meridian, or every so many miles, and steers the constant course of a
// rhumb line (Loxodrome.h) from one to the next. Start and destination are
// always the first and the last point; each point but the last has the leg
// on to the next: its rhumb-line course and length.
//
// Same sphere as Berechne: the points lie on the Route (Route.h; near
// antipodes on the circle that leaves on Berechne's course), their distance
// from the start is measured along it, and the destination's is the
// calculator's distance. The command line's way of writing a division
// ("10°", "500km") is read in cli/Teilungstext.h.
#pragma once

#include "Route.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grosskreis {

// How the route is divided.
struct Teilung {
    enum class Art : std::uint8_t {
        Meridiane, // where the route crosses every `schritt`-th whole meridian
        Kilometer, // every `schritt` km from the start
        Seemeilen, // every `schritt` nautical miles from the start
    };
    Art art = Art::Meridiane;
    double schritt = 10; // degrees of longitude, km or NM
    bool operator==(const Teilung&) const = default;
};

// The meridian steps of the classic table of great-circle sailing.
inline constexpr int kMeridianschritte[] = {1, 2, 5, 10, 15, 20};
// The shortest distance step, in km or NM: a route of half the Earth's
// circumference then has some 20 000 waypoints, no more.
inline constexpr double kKleinsterAbstand = 1;

// The leg from a point on to the next, as a rhumb line.
struct Schlag {
    double kurs = 0;         // degrees, (0, 360], rounded to hundredths
    double streckeKm = 0;    // rounded to hundredths
    double streckeRohKm = 0; // before rounding
};

struct Wegpunkt {
    Punkt punkt;
    double abStartKm = 0;         // along the great circle, rounded to hundredths
    std::optional<Schlag> weiter; // none at the destination
    // Before rounding; the destination's is the sphere's distance with its
    // full precision (Route::kugelentfernungKm()).
    double abStartRohKm = 0;
};

struct Wegpunkte {
    std::vector<Wegpunkt> punkte; // the start, the waypoints, the destination
    // Meridian steps were asked for, but the route runs along a meridian and
    // crosses none: start and destination only.
    bool entlangMeridian = false;
};

// The waypoints of a route. A step below the smallest (1° or
// kKleinsterAbstand) is taken as the smallest. Without a division, start
// and destination with the one rhumb line between them.
Wegpunkte wegpunkte(const Route& route, const std::optional<Teilung>& teilung);

// The name of point `i` of `anzahl`: "von", "WP01", "WP02", ... (two digits
// at least), "nach".
std::string wegpunktname(std::size_t i, std::size_t anzahl);

} // namespace grosskreis
