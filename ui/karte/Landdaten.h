// SPDX-License-Identifier: GPL-3.0-or-later
// The land the map draws: Natural Earth's 1:110m land polygons, built into
// the program as data/karte/land-110m.bin (see scripts/landdaten.mjs for the
// format) and read the first time a map is drawn.
#pragma once

#include <QByteArrayView>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace grosskreis::karte {

struct Ring {
    enum class Art : std::uint8_t {
        Insel,   // an ordinary closed ring
        Nordpol, // runs once around the north pole, its ends 360° apart
        Suedpol, // likewise around the south pole
    };
    Art art = Art::Insel;
    std::vector<QPointF> punkte; // x = longitude, y = latitude, degrees
};

// Reads the ring file. Throws Fehler for data that do not follow the format.
std::vector<Ring> leseRinge(QByteArrayView daten);

struct Land {
    // The rings one by one, filled odd-even, a ring around a pole closed
    // along it; with their bounds, so that a view can fill just those it
    // shows.
    std::vector<QPainterPath> ringflaechen;
    std::vector<QRectF> ringgrenzen;
    std::vector<QPolygonF> kuesten; // the coastlines only, without those closing edges
    double west = 0;                // the longitudes the rings span (beyond ±180° where
    double ost = 0;                 // a ring crosses the 180° meridian)
};

Land baueLand(const std::vector<Ring>& ringe);

// The built-in land, read and built on first use.
const Land& land();

} // namespace grosskreis::karte
