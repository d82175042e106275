// SPDX-License-Identifier: GPL-3.0-or-later
// The route as the map draws it: its lines in degrees, its ends, its vertex
// where it lies on the route, and the stretch of the Earth it covers. Built
// once per calculation; a view only transforms it.
#pragma once

#include "Kartenansicht.h"
#include "Route.h"

#include <QPolygonF>

#include <optional>
#include <vector>

namespace grosskreis::karte {

struct Kartenroute {
    // Lines in degrees (x = longitude, y = latitude), split at the 180°
    // meridian.
    std::vector<QPolygonF> strecke; // start to destination
    std::vector<QPolygonF> kreis;   // the whole great circle
    Punkt von;
    Punkt nach;
    std::optional<Punkt> scheitel; // only when it lies on the route
    Ausdehnung ausdehnung;         // of the route (of the two positions for antipodes), unwrapped
    // Antipodal positions: no route is determined, none is drawn, and the
    // map says so (see Route::gegenpunkte()).
    bool gegenpunkte = false;
};

// Fine enough that no piece of the route is visibly straight even in the
// closest view: one point every this many degrees of arc (a piece then
// strays from the true curve by less than 0.1 pixel there, away from the
// poles). The faint hairline of the rest of the great circle takes fewer.
inline constexpr double kSchrittGrad = 0.05;
inline constexpr double kKreisSchrittGrad = 0.25;

// The route's line takes a point every `schritt` degrees of arc (a map of
// many routes takes fewer); without `mitKreis` the rest of the great circle
// is left out.
Kartenroute baueKartenroute(const Route& route, double schritt = kSchrittGrad, bool mitKreis = true);

// Lines of points as the map keeps them: x = longitude, y = latitude.
std::vector<QPolygonF> linienAus(const std::vector<std::vector<Punkt>>& teile);

} // namespace grosskreis::karte
