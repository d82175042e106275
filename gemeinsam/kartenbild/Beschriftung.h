// SPDX-License-Identifier: GPL-3.0-or-later
// Where the map's labels go: the one place that decides it for every
// marker, whatever its text (von, nach, Scheitel, a place's name, a
// waypoint). Pure arithmetic in pixels, free of widgets, so tests call it
// directly.
//
// A label sits beside its marker, in one of eight directions and at one of
// two distances (the second for when the first is taken). It never covers a
// marker, another label or anything else that must stay free; a label that
// finds no such place is left out. Among the free places it keeps within the
// view where it can, clear of the route where it can, and otherwise on the
// side away from the directions in which the route leaves its marker; the
// rest is the cartographer's usual order (upper right, lower right, upper
// left, ...).
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace grosskreis::karte {

// A marker on the map and the label it wants, in pixels.
struct Marke {
    QPointF ort;
    double radius = 7;         // half the marker's size, its outline included
    QSizeF text;               // the label's size; empty: the marker has no label
    std::vector<QPointF> wege; // directions (any length) in which the route leaves the marker
};

// The label rectangles, one for each marker in the order given; an empty
// rectangle where a marker has no label or its label found no free place.
// Earlier markers choose first. `sicht` is the view's rectangle; `frei`
// holds further rectangles no label may cover.
std::vector<QRectF> beschriftungsorte(const std::vector<Marke>& marken, const QRectF& sicht,
                                      const std::vector<QRectF>& frei = {});

// The directions in which `linien` (in pixels) leave the point `ort` that
// lies on them (within 3 pixels): towards the point each one reaches
// `abstand` pixels away along the line, forwards and backwards, so that a
// curve's bend counts. A line's end gives one direction, a line passing
// through two.
std::vector<QPointF> wegeAn(QPointF ort, const std::vector<QPolygonF>& linien, double abstand);

} // namespace grosskreis::karte
