// SPDX-License-Identifier: GPL-3.0-or-later
// The land the map draws: Natural Earth's land polygons at 1:110m and
// 1:50m and the borders between countries at 1:50m, built into the program
// as data/karte/land-110m.bin, land-50m.bin and grenzen-50m.bin (see
// scripts/landdaten.mjs for the format), each read the first time a map
// needs it.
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
        Linie,   // an open line (a border), at least two points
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

// The land of the closed rings; lines are left out.
Land baueLand(const std::vector<Ring>& ringe);

// Open lines, such as the borders between countries.
struct Linien {
    std::vector<QPolygonF> linien;
    std::vector<QRectF> liniengrenzen; // the bounds of each line
    double west = 0;                   // the longitudes they span, as Land's
    double ost = 0;
};

// The open lines of a ring file; closed rings are left out.
Linien baueLinien(const std::vector<Ring>& ringe);

// The built-in data, each read and built on first use: the land at 1:110m
// and at 1:50m, and the borders at 1:50m.
const Land& land();
const Land& land50();
const Linien& grenzen();

// Reads and builds the land at 1:50m and the borders ahead (Vorarbeit.h),
// once per program, so that they are ready when a map that is being set up
// paints its first picture. Asked for before they are built, the data are
// built at once, or waited for where they are being built.
void ladeVoraus();

} // namespace grosskreis::karte
