// SPDX-License-Identifier: GPL-3.0-or-later
// The route's markers on the map: a filled circle at the start, a ring at
// the destination and a diamond at the vertex where it lies on the route,
// each drawn within kMarkenradius pixels of its place and labelled with the
// place's short name or "von", "nach", "Scheitel"; the labels go where
// beschriftungsorte() (Beschriftung.h) puts them.
#pragma once

#include "Kartenfarben.h"
#include "Kartenroute.h"
#include "Ortsnamen.h"

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace grosskreis::karte {

// In the order in which markers choose their labels' places.
enum class Markenart { Von, Nach, Scheitel };

// Pixels about its place a marker takes, outline included.
inline constexpr double kMarkenradius = 7;
// How far along the route a label looks for the route's direction.
inline constexpr double kRoutenblick = 40;

// A marker's label: the place's short name where the row holds one, else
// "von", "nach" or "Scheitel".
QString markentext(Markenart art, const Ortsnamen& namen);
// The labels of the route's markers.
std::vector<QString> markentexte(const Kartenroute& r, const Ortsnamen& namen);

struct Markenort {
    Markenart art;
    QPointF ort;         // pixels
    QString text;        // the label's
    QRectF beschriftung; // empty: no label
};

// The route's markers, each at the place `ort` gives for a point, in the
// order start, destination, vertex.
template <typename Ort>
std::vector<Markenort> markenorte(const Kartenroute& r, const Ortsnamen& namen, Ort ort)
{
    std::vector<Markenort> orte{{Markenart::Von, ort(r.von), markentext(Markenart::Von, namen), {}},
                                {Markenart::Nach, ort(r.nach), markentext(Markenart::Nach, namen), {}}};
    if (r.scheitel)
        orte.push_back({Markenart::Scheitel, ort(*r.scheitel), markentext(Markenart::Scheitel, namen), {}});
    return orte;
}

// Start and destination markers closer than this many pixels are drawn
// this far apart, so that both show whole however short the route is.
inline constexpr double kMarkenabstand = 2 * kMarkenradius;

// Moves the start and destination markers of `orte` (of one copy of the
// world, in pixels) apart where they lie closer than kMarkenabstand: each
// the same way from their middle, along the line between them, east and
// west where they coincide.
void rueckeAuseinander(std::vector<Markenort>& orte);

// Places the markers' labels in the map's font `schrift` beside them, clear
// of the route (`linien`, in pixels) and of `frei`, within `sicht` where
// they can.
void platziere(std::vector<Markenort>& orte, const std::vector<QPolygonF>& linien, const QRectF& sicht,
               const std::vector<QRectF>& frei, const QFont& schrift);

void zeichneMarke(QPainter& maler, const Markenort& marke, const Kartenfarben& f);

} // namespace grosskreis::karte
