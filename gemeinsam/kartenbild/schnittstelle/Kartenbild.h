// SPDX-License-Identifier: GPL-3.0-or-later
// The map's picture: land and coastlines, a 30° graticule and the borders,
// the great circle faintly and the route from "von" to "nach" strongly, the
// rhumb line and the waypoints beside it, the circle round the start where
// asked, the route's markers with their labels, the position clicked, and the
// notes in the corners.
//
// The paths are built in degrees (the route once per calculation, the land
// once per run) and only transformed here: the land as painter paths under
// the view's transform, with cosmetic hairline coasts; the route's lines
// mapped to pixels and cut to what the view shows before they are stroked,
// since stroking a wide pen costs by the length of the whole line.
// Everything is antialiased and drawn at the device's resolution, so lines
// stay crisp at any scale and device pixel ratio.
#pragma once

#include "Kartenansicht.h"
#include "Kartenfarben.h"
#include "Kartenroute.h"
#include "Ortsnamen.h"
#include "Segelzeichnung.h"

#include <QFont>
#include <QPolygonF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace grosskreis::karte {

// What the picture shows besides the land.
struct Karteninhalt {
    const Kartenroute* route = nullptr; // none: the land alone
    Ortsnamen namen;
    const Segelroute* segel = nullptr; // none: no rhumb line or waypoints
    // The circle of a radius round the start (Kleinkreis in Kursziel.h), as
    // lines in degrees split at the 180° meridian; none: no circle.
    const std::vector<QPolygonF>* umkreis = nullptr;
    // The position last clicked on the map, marked with a small cross.
    const Punkt* punkt = nullptr;
};

// Draws the whole picture of `ansicht` on a surface of the given size, the
// labels in the map's font `schrift`.
void zeichneKarte(QPainter& maler, QSizeF groesse, const Ansicht& ansicht, const Karteninhalt& inhalt,
                  const Kartenfarben& f, const QFont& schrift);

} // namespace grosskreis::karte
