// SPDX-License-Identifier: GPL-3.0-or-later
// What the map window tells a screen reader: the names and descriptions of
// its controls; each fact named by what it is with its value ("Entfernung
// auf der Kugel: 498,08 km"), so that the facts read apart however alike
// their values; and the map described by the route in words.
#pragma once

#include "Ortsnamen.h"
#include "Route.h"

#include <QString>

#include <string_view>

namespace grosskreis::karte {

class Kartenfenster;

// "Großkreis von Speyer (49° 18′ 21″ N, 8° 27′ 11″ E) nach Berlin (52° 31′
// 0″ N, 13° 24′ 0″ E): 498,08 km, Anfangskurs 42,27°, Endkurs 46,11°."; an
// end without a place's name by its position alone.
QString routeInWorten(const Route& route, const Ortsnamen& orte, std::string_view trenner);

// The names and descriptions that stay: once, when the window is made.
void benenneBedienung(Kartenfenster& fenster);
// The facts' names with their values, and the map's description; whenever
// they change.
void benenneAngaben(Kartenfenster& fenster, const QString& route);

} // namespace grosskreis::karte
