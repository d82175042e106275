// SPDX-License-Identifier: GPL-3.0-or-later
// Many routes on one map (a journey's legs, a year's flights): every
// route's line, split at the 180° meridian as one route's is, a marker at
// each station (a start or destination; the same place under the same name
// is one station however many routes touch it) with its label, and the
// fitted view over all of them. One route alone is drawn as the map window
// draws it (Kartenbild.h), with its vertex and the rest of its great
// circle.
//
// A map of many routes takes a point every kVieleSchrittGrad degrees of arc
// (still under a pixel from the true curve at the views it is fitted to)
// and draws more than kStarkHoechstens as hairlines; its stations are labelled
// while there are at most kBeschriftetHoechstens of them, else they are
// small dots, so that ten thousand routes stay one picture.
#pragma once

#include "Kartenansicht.h"
#include "Kartenfarben.h"
#include "Kartenroute.h"
#include "Ortsnamen.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

class QPainter;

namespace grosskreis::karte {

inline constexpr double kVieleSchrittGrad = 0.5;
// Up to this many routes are drawn as strongly as the map window's one,
// more as hairlines.
inline constexpr std::size_t kStarkHoechstens = 20;
inline constexpr std::size_t kBeschriftetHoechstens = 200;

// A place where routes begin or end, and its label (empty: none).
struct Kartenstation {
    Punkt ort;
    QString name;
};

// The routes of a picture, added one by one.
class Routenkarte {
public:
    // Adds a route and its ends' labels (empty: none). A route between the
    // same two positions as one before (a year's flights fly many twice)
    // adds only its stations.
    void nimm(const Route& route, const QString& von, const QString& nach);

    const std::vector<Kartenroute>& routen() const { return routen_; }
    const std::vector<Kartenstation>& stationen() const { return stationen_; }
    // The bounds in degrees of each line of each route, in the routes'
    // order, line after line: a view passes over those it does not show.
    const std::vector<QRectF>& grenzen() const { return grenzen_; }
    // The first route as the map window draws it (finely, with its great
    // circle and vertex) and its ends' labels: the picture of one route.
    const std::optional<Kartenroute>& erste() const { return erste_; }
    const Ortsnamen& ersteNamen() const { return ersteNamen_; }
    // The stretch all routes cover together: the narrowest band of
    // longitudes that holds every route (unwrapped, west <= ost), and
    // their latitudes.
    Ausdehnung ausdehnung() const;

private:
    void station(const Punkt& ort, const QString& name);

    std::vector<Kartenroute> routen_;
    std::vector<Kartenstation> stationen_;
    std::vector<QRectF> grenzen_;
    std::set<std::array<double, 4>> gesehen_; // the routes' ends
    std::optional<Kartenroute> erste_;
    Ortsnamen ersteNamen_;
};

// The fitted view over every route, its markers and labels; the whole world
// without a route.
Ansicht eingepassteAnsicht(const Routenkarte& karte, QSizeF flaeche, const QFont& schrift);

// The whole picture of `karte` in `ansicht`, as zeichneKarte (Kartenbild.h)
// draws one route.
void zeichneKarte(QPainter& maler, QSizeF groesse, const Ansicht& ansicht, const Routenkarte& karte,
                  const Kartenfarben& f, const QFont& schrift);

// The map's colours for a light desktop, whatever the one it runs on: the
// picture of the command line.
Kartenfarben helleKartenfarben();

} // namespace grosskreis::karte
