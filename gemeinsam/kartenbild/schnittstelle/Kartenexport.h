// SPDX-License-Identifier: GPL-3.0-or-later
// The map as a file ("Bild speichern…"): the picture of a given size as PNG
// at a device pixel ratio, or as SVG with a pixel of the map a CSS pixel;
// drawn by the same painting as the screen.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>

#include <functional>

class QPainter;

namespace grosskreis::karte {

// Draws the whole picture for a surface of the given size.
using Kartenmaler = std::function<void(QPainter& maler, QSizeF groesse)>;

// The file's bytes; empty when the picture could not be made.
QByteArray pngDaten(QSize groesse, qreal pixelverhaeltnis, const Kartenmaler& zeichne);
QByteArray svgDaten(QSize groesse, const Kartenmaler& zeichne);

} // namespace grosskreis::karte
