// SPDX-License-Identifier: GPL-3.0-or-later
// A journey: an ordered list of stations, each leg from one to the next a
// great circle as the calculator computes it (Route::ausGrad, so a journey
// of two stations gives exactly the figures of the single answer), with its
// rhumb line beside it, the running and the total distance, and, where a
// speed is given, the hours to each station.
//
// Distances add up as they are shown: the running and the total distance
// are sums of the legs' distances rounded to hundredths, the total in
// nautical and statute miles from the total in km, rounded as the single
// answer rounds its miles. A leg that cannot be computed (two equal
// stations in a row) keeps its message, naming the leg, and counts 0 km;
// the other legs are answered all the same.
//
// Times. A speed in km/h and a fixed stop at every station between start
// and destination give the hours from the departure to each arrival: each
// leg's distance as shown (rounded to hundredths) at the speed, so that the
// figures can be checked by hand. What time of day that is, in which zone,
// is not the core's business: gemeinsam/zeiten fills the texts of Ankunft.
#pragma once

#include "Loxodrome.h"
#include "Route.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// The most stations a journey may have.
inline constexpr std::size_t kMeisteStationen = 500;

struct Station {
    Punkt position;
    std::string name;    // a place's short name ("FRA", "Köln") or the text as given
    std::string ort;     // the full label of the place; empty for a bare position
    std::string treffer; // how the text matched the place ("code", "name", ...); empty for a position
};

// The arrival at a station, where a speed and a departure are given.
struct Ankunft {
    double stunden = 0;   // since the departure, stops included
    std::string utc;      // ISO 8601 in UTC: "2026-12-20T15:42:13Z"
    std::string ortszeit; // ISO 8601 with the offset of the station's zone: "2026-12-20T16:42:13+01:00"
    std::string zeitzone; // the zone's IANA name ("Europe/Berlin") or "Zonenzeit −3"
};

struct Etappe {
    std::optional<Route> route; // nothing where the leg could not be computed
    std::string fehler;         // then why, naming the leg
    Loxodromenfakten loxodrome; // with a route: its rhumb line
    double entfernungKm = 0;    // the route's distance rounded to hundredths; 0 without a route
    double bisherKm = 0;        // from the start to the end of this leg
};

struct Reise {
    std::vector<Station> stationen;
    std::vector<Etappe> etappen; // one fewer than stations
    double gesamtKm = 0;         // sum of the legs, rounded to hundredths
    double gesamtSm = 0;         // from gesamtKm, rounded to hundredths
    double gesamtMi = 0;
    // With times: one per station, the start's being the departure.
    std::vector<Ankunft> ankuenfte;

    // Whether every leg was computed.
    bool vollstaendig() const;
};

// Throws Fehler where a journey of `anzahl` stations is not one: none, one,
// or more than kMeisteStationen.
void pruefeStationszahl(std::size_t anzahl);

// Computes every leg. Throws Fehler as pruefeStationszahl() does; a leg
// that fails does not fail the journey.
Reise berechneReise(std::vector<Station> stationen);

// How fast, and how long at each station between start and destination.
struct Fahrt {
    double kmh = 0;         // above zero
    double aufenthaltH = 0; // at least zero
};

// The hours from the departure to the arrival at each station: 0 at the
// start, then each leg's distance at the speed plus the stops before it.
std::vector<double> fahrzeiten(const Reise& reise, const Fahrt& fahrt);

} // namespace grosskreis
