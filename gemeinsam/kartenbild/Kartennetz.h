// SPDX-License-Identifier: GPL-3.0-or-later
// The graticule as a chart has it: lines of latitude and longitude at a
// step that suits the view, from 1′ to 30°, labelled in degrees and minutes
// along the map's left edge (latitudes) and top edge (longitudes). Pure
// arithmetic in pixels apart from the drawing, so that tests call it
// directly.
#pragma once

#include "Kartenansicht.h"
#include "Kartenfarben.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace grosskreis::karte {

// The graticule's steps in minutes of arc.
inline constexpr int kNetzschritte[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 900, 1200, 1800};
// Lines at least this many pixels apart, so that their labels fit between.
inline constexpr double kNetzabstand = 90;

// The smallest step (minutes) whose lines lie at least `abstand` pixels
// apart at `pixelJeGrad`; the largest step where none does.
int netzschritt(double pixelJeGrad, double abstand = kNetzabstand);

// A line's label, from its position in minutes: "50° N", "49° 30′ N",
// "8° 15′ E", "0°" (the equator and the prime meridian), "180°"; the
// longitudes of the world's copies east and west as their own.
QString netzbeschriftung(int minuten, bool breite);

struct Netzlinie {
    double pixel = 0; // x of a meridian, y of a parallel
    QString text;
};

// The lines a view shows on a surface: the meridians across it, the
// parallels between the poles (which are its edge where they show).
struct Netz {
    std::vector<Netzlinie> meridiane;
    std::vector<Netzlinie> breiten;
    double oben = 0;  // the row of the north pole, at least 0
    double unten = 0; // the row of the south pole, at most the height
};
Netz netz(const Ansicht& ansicht, QSizeF flaeche);

// The labels' font: the map's, smaller.
QFont netzschrift(const QFont& kartenschrift);

struct Netzbeschriftung {
    QRectF ort;
    QString text;
};

// Where the labels go in `schrift`: the latitudes at the left edge, the
// longitudes at the top edge (or the north pole's row), each centred on its
// line; a label that would leave the map, touch another or lie under one of
// `verdeckt` (the scale bar, the source, a note drawn over the map) is left
// out.
std::vector<Netzbeschriftung> netzbeschriftungen(const Netz& netz, QSizeF flaeche, const QFont& schrift,
                                                 const std::vector<QRectF>& verdeckt = {});

void zeichneNetzbeschriftungen(QPainter& maler, const std::vector<Netzbeschriftung>& beschriftungen,
                               const QFont& schrift, const Kartenfarben& f);

} // namespace grosskreis::karte
