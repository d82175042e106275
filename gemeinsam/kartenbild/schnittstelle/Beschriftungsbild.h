// SPDX-License-Identifier: GPL-3.0-or-later
// What a label on the map looks like: its text in the map's font, bold,
// with a seam in the background colour around it, so that it reads on land,
// sea and lines alike. The outlines come from the font file and stroking
// them is slow, filling them is not: they are made once per text and font
// and kept for the rest of the run. The text's outline is always taken on
// the thread that paints; the seam around it, which takes most of the time,
// can be made ahead (Vorarbeit.h) for the labels a map is about to show.
#pragma once

#include "Kartenfarben.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace grosskreis::karte {

// A label's outlines at the origin.
struct Beschriftungsbild {
    QPainterPath text;
    QPainterPath saum;
    // The room it takes: the seam's width, and the font's full height with
    // the seam, so that labels of one font line up whatever their letters.
    QRectF kasten;
};

// The label of `text` in the map's font `kartenschrift` (made bold), made
// once and kept; a seam being made ahead is waited for, one not yet begun
// is made here. On the thread that paints only.
const Beschriftungsbild& beschriftungsbild(const QString& text, const QFont& kartenschrift);
// Takes the outlines of `texte` that are not taken yet, and has their seams
// made ahead. On the thread that paints only.
void bereiteVor(const std::vector<QString>& texte, const QFont& kartenschrift);
QSizeF beschriftungsgroesse(const QString& text, const QFont& kartenschrift);

// Draws the label of `text` in the painter's font, filling the rectangle
// `ort` (of beschriftungsgroesse()).
void beschrifte(QPainter& maler, const QRectF& ort, const QString& text, const Kartenfarben& f);

} // namespace grosskreis::karte
