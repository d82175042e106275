// SPDX-License-Identifier: GPL-3.0-or-later
// Sailing on the map: the single rhumb line from start to destination,
// dashed in a colour of its own beside the great circle, and the waypoints
// as small rings on the route, which the route's line passes through.
#pragma once

#include "Kartenfarben.h"
#include "Route.h"
#include "Wegpunkte.h"
#include "Weltkopien.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

namespace grosskreis::karte {

// What the map draws of sailing the route, built when the route or the
// division changes.
struct Segelroute {
    std::vector<QPolygonF> loxodrome; // degrees (x = longitude), split at 180°
    std::vector<Punkt> wegpunkte;     // between start and destination
    bool loxodromeZeigen = true;
};

// The rhumb line in steps of at most this many degrees of latitude or
// longitude (about 5.5 km): nearly straight on the map at any zoom.
inline constexpr double kLoxodromenSchrittGrad = 0.05;
// The waypoints' rings: radius in pixels, and the least distance between
// two drawn rings' centres (where waypoints lie closer on the map, some are
// left out).
inline constexpr double kWegpunktRadius = 5;
inline constexpr double kWegpunktAbstand = 2 * kWegpunktRadius + 4;

Segelroute baueSegelroute(const Route& route, const Wegpunkte& wegpunkte, bool loxodromeZeigen);

// The rhumb line's colour: the route's hue turned nearly half round the
// colour circle (an orange or red beside a blue accent), or an orange where
// the route's colour has little hue, strongly saturated, made lighter on a
// dark map and darker on a light one until it stands out at 3:1 against
// land and sea.
QColor loxodromenfarbe(const Kartenfarben& f);

// The dash pattern, in multiples of the line's width of 2 pixels.
QPen loxodromenstift(const Kartenfarben& f);

// Where the waypoints' rings go, in pixels: in every copy of the world of
// `kopien`, within `sicht`, each ring at least
// kWegpunktAbstand from the one before (a waypoint closer than that is left
// out: the table lists every point, the map as many as it has room for).
std::vector<QPointF> wegpunktorte(const std::vector<Punkt>& wegpunkte, const QTransform& abbildung,
                                  const Weltkopien& kopien, const QRectF& sicht);

// Draws the rhumb line (where shown) and the waypoints in every copy of the
// world of `kopien`, the lines cut
// to `sicht` (pixels), the rings at wegpunktorte(). Drawn before the route,
// whose line then runs through the rings.
void zeichneSegelroute(QPainter& maler, const Segelroute& segel, const QTransform& abbildung,
                       const Weltkopien& kopien, const QRectF& sicht, const Kartenfarben& f);

} // namespace grosskreis::karte
