// SPDX-License-Identifier: GPL-3.0-or-later
// The fitted view: the largest view that shows the whole route with its
// markers and their labels, kRand pixels to spare around them (and the
// note over antipodal positions below them), beyond a pole too. A short
// route keeps kMindestspanne of its surroundings, unless its markers would
// then crowd each other: the view then comes as close as that needs, down
// to the closest view the land data allow.
#pragma once

#include "Kartenansicht.h"
#include "Kartenroute.h"
#include "Ortsnamen.h"
#include "Routenmarken.h"

#include <QFont>
#include <QSizeF>

#include <optional>

namespace grosskreis::karte {

// Pixels left free around the route, its markers and their labels in the
// fitted view.
inline constexpr double kRand = 16;
// The fitted view of a short route comes close enough (down to the closest
// view) to bring start and destination this many pixels apart.
inline constexpr double kMarkenluft = 4 * kMarkenradius;
// Pixels the map may show beyond a pole: room for a marker at the pole, its
// label and the margin.
inline constexpr double kUeberDenPol = 48;

// The fitted view of `route` on a surface of the given size, its labels in
// the map's font `schrift`; without a route, the whole world.
Ansicht eingepassteAnsicht(const std::optional<Kartenroute>& route, const Ortsnamen& namen, QSizeF flaeche,
                           const QFont& schrift);

} // namespace grosskreis::karte
