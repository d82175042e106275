// SPDX-License-Identifier: GPL-3.0-or-later
// The map's colours, all taken from the widget's palette, so that the map
// follows a light or dark desktop.
#pragma once

#include <QColor>
#include <QPalette>

namespace grosskreis::karte {

struct Kartenfarben {
    QColor aussen;  // beyond the poles
    QColor meer;    // the sea
    QColor land;    // land
    QColor kueste;  // coastlines
    QColor netz;    // graticule
    QColor kreis;   // the rest of the great circle
    QColor route;   // the route and the start marker
    QColor saum;    // the light or dark seam around markers and labels
    QColor schrift; // labels
};

Kartenfarben kartenfarben(const QPalette& palette);

} // namespace grosskreis::karte
