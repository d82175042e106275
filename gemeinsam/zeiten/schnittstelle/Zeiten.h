// SPDX-License-Identifier: GPL-3.0-or-later
// The times of a journey (Reise.h): in which zone each station keeps its
// clocks, the departure read in the start's local time, and each arrival
// in UTC and in the station's local time. Qt's QTimeZone knows the zones'
// rules, summer time included, from the system's time zone database; this
// door itself holds no Qt.
//
// Zones. A town keeps the IANA zone libgeonames gives it. An airport keeps
// that of the nearest town within kZonenUmkreisKm, one of its own country
// before any other. Anything else, a bare
// position (at sea, say), keeps nautical zone time: the offset from UTC in
// whole hours N = round(longitude / 15), -12 to +12, written "Zonenzeit −3"
// (with the minus sign U+2212), "Zonenzeit +1", "Zonenzeit 0". So does a
// place whose zone the system's database does not know.
//
// Times are whole seconds: an arrival is the departure plus the journey's
// hours rounded to the second. Texts are ISO 8601: "2026-12-20T15:42:13Z" in
// UTC, "2026-12-20T16:42:13+01:00" in local time.
#pragma once

#include "Ortsverzeichnis.h"
#include "Reise.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

inline constexpr double kZonenUmkreisKm = 100;

struct Zeitzone {
    std::string iana;     // "Europe/Berlin"; empty for zone time
    int zonenstunden = 0; // zone time: hours ahead of UTC
    // The IANA name, or "Zonenzeit −3".
    std::string name() const;
    bool operator==(const Zeitzone&) const = default;
};

// Nautical zone time at a longitude in degrees.
Zeitzone zonenzeit(double laenge);

// The zone of a station given as `ort` (nullptr for a bare position) at
// `position`. Thread-safe; the first airport looks the towns up once.
Zeitzone zeitzoneFuer(const Ort* ort, const Punkt& position);

// A departure "2026-12-20T10:00" (seconds optional, "T" or a space between
// date and time) in the local time of `zone`; with a trailing "Z" in UTC,
// with an offset ("+01:00", "-0330", "+05") at that offset. Seconds since
// 1970-01-01 UTC. Throws Fehler, in German, for a text of another shape, a
// date or time that does not exist, or a local time the change to summer
// time skips. A local time that occurs twice (the change back) is the
// first, still in summer time.
std::int64_t leseAbfahrt(std::string_view text, const Zeitzone& zone);

// Seconds since 1970 as ISO 8601 in UTC and in the zone's local time.
std::string utcText(std::int64_t sekunden);
std::string ortszeitText(std::int64_t sekunden, const Zeitzone& zone);

// The arrivals of `reise`, one per station, each in its zone (`zonen`, one
// per station), leaving at `abfahrt` (seconds since 1970 UTC) at the speed
// and with the stops of `fahrt`.
std::vector<Ankunft> ankuenfte(const Reise& reise, const Fahrt& fahrt, std::int64_t abfahrt,
                               const std::vector<Zeitzone>& zonen);

} // namespace grosskreis
