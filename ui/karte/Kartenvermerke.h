// SPDX-License-Identifier: GPL-3.0-or-later
// What the map writes in its corners: the land's source in the lower right,
// in a smaller font, and over antipodal positions a note in the lower left
// that no route is drawn. The markers' labels keep clear of both.
#pragma once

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

// The note's place: in the lower left corner, wrapped to at most half the
// map's width.
QRectF hinweisRechteck(QSizeF flaeche, const QFont& schrift);
void zeichneHinweis(QPainter& maler, const QRectF& ort, const Kartenfarben& f);

} // namespace grosskreis::karte
