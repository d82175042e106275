// SPDX-License-Identifier: GPL-3.0-or-later
// A position clicked on the map and where it stands to the route, as the
// map window shows it beside the facts: the position, the distance off the
// track (positive to starboard, right of the track looking from "von" to
// "nach"), along the track from "von" to the foot of the position, and
// what is left from it straight to "nach" with the course (Route::standort).
// Also the radius of the circle the map draws round "von". Free of widgets.
#pragma once

#include "Route.h"

#include <QString>

#include <optional>
#include <string_view>

namespace grosskreis::karte {

struct Punktangaben {
    QString position;    // "49° 18,4′ N  8° 27,2′ E"
    QString quer;        // "+12,34 km (rechts)", "−3,10 km (links)", "0,00 km"
    QString laengs;      // "123,45 km"; "–" at a pole of the route's circle
    QString rest;        // "374,63 km"
    QString kursZumZiel; // "42,27°"; "–" at the destination
};

Punktangaben punktangaben(const Route& route, const Punkt& position, std::string_view trenner);

// The radius typed for the circle round "von", in km, from its unit: 0 km
// (km), 1 sm (1.852 km), 2 mi (1.609344 km). Nothing for an empty text;
// Fehler for one that is no number ("Der Umkreis »x« ist keine Zahl") or
// below zero ("Die Entfernung darf nicht negativ sein").
std::optional<double> umkreisKm(const QString& text, int einheit);

} // namespace grosskreis::karte
