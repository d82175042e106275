// SPDX-License-Identifier: GPL-3.0-or-later
// What the map writes in its corners: the land's source in the lower right,
// in a smaller font, the scale bar in the lower left, and over antipodal
// positions a note in the lower left (the scale bar above it) that no route
// is drawn. The markers' labels keep clear of all three.
#pragma once

#include "Kartenansicht.h"
#include "Kartenfarben.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace grosskreis::karte {

// What the map says over antipodal positions.
inline constexpr const char* kGegenpunkteHinweis =
    "Gegenpunkte: Jeder Großkreis durch Start und Ziel ist eine kürzeste Route – keiner ist gezeichnet.";

struct Quellenangabe {
    QFont schrift;
    QRectF ort;
};

// The source's font and place on a surface, from the map's font.
Quellenangabe quellenangabe(const QRectF& flaeche, const QFont& kartenschrift);
void zeichneQuelle(QPainter& maler, const Quellenangabe& quelle, const Kartenfarben& f);

// The largest round length, 1, 2 or 5 times a power of ten, not above
// `hoechstens` (> 0).
double rundeLaenge(double hoechstens);

// The scale bar: a bar of a round number of km and one of nautical miles
// below it, each as long as the view shows that distance along a meridian,
// which is also its length along the view's standard parallel. Lengths
// below 1 km are given in metres.
struct Massstabsleiste {
    QFont schrift;
    QRectF ort;         // the whole, with its background
    double kmPixel = 0; // the bars' lengths
    double smPixel = 0;
    QString km; // "200 km", "500 m"
    QString sm; // "100 NM"
};
// At most kMassstabHoechstens pixels long (a quarter of the width on a
// narrow map), in the lower left corner of the surface with its bottom at
// `unten`.
inline constexpr double kMassstabHoechstens = 150;
Massstabsleiste massstabsleiste(const Ansicht& ansicht, QSizeF flaeche, double unten,
                                const QFont& kartenschrift);
void zeichneMassstab(QPainter& maler, const Massstabsleiste& leiste, const Kartenfarben& f);

// The note's place: in the lower left corner, wrapped to at most half the
// map's width.
QRectF hinweisRechteck(QSizeF flaeche, const QFont& schrift);
void zeichneHinweis(QPainter& maler, const QRectF& ort, const Kartenfarben& f);

} // namespace grosskreis::karte
