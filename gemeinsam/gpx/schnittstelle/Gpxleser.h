// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a route from a GPX file (1.0 or 1.1), as chart plotters, GPS
// receivers and route planners write them: the points of the file's first
// <rte>, or, where it has none, its <wpt>s, each with its position and
// <name>. Qt's QXmlStreamReader reads it; needs QtCore only.
//
// A file from outside is not trusted: one with a document type declaration
// (where entities would be declared, internal or external) is refused
// whole, so that no entity is ever expanded and nothing is fetched; a file
// larger than kGroessteGpxDatei or a route of more points than
// kMeisteGpxPunkte is refused with a message before more is read.
#pragma once

#include "Reise.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// As many points as a journey may have stations.
inline constexpr std::size_t kMeisteGpxPunkte = kMeisteStationen;
inline constexpr std::size_t kGroessteGpxDatei = std::size_t{32} << 20; // 32 MiB

struct Gpxpunkt {
    Punkt position;
    std::string name; // empty where the point has none
};

struct Gpxroute {
    std::string name; // the <rte>'s <name>; empty where it has none or the points are <wpt>s
    std::vector<Gpxpunkt> punkte;
    bool ausWegpunkten = false; // the file had no <rte>: its <wpt>s
};

// The route of a GPX file's contents. Throws Fehler with a German message
// for an empty file, one that is no well-formed XML (with its line), no
// GPX, has a DTD, is too large, has a point without a valid position
// (latitude in [-90, 90], longitude in [-180, 180]) or too many, or holds
// neither a route with points nor any waypoint.
Gpxroute leseGpxRoute(std::string_view daten);

} // namespace grosskreis
