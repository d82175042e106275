// SPDX-License-Identifier: GPL-3.0-or-later
// The map of the map window: land and coastlines, a 30° graticule, the
// great circle of the last calculation faintly and its route from "von" to
// "nach" strongly, with the vertex where it lies on the route; labels placed
// by beschriftungsorte(). The wheel zooms about the pointer, dragging pans,
// +, - and the arrow keys do the same, Home or a double-click return to the
// fitted view, which shows the route, its markers and labels with a margin
// (beyond a pole too). With the focus the map has a frame in the accent
// colour.
//
// The paths are built in degrees when the route changes (the land once per
// run) and only transformed when the view changes: the land as painter
// paths under the view's transform, with cosmetic hairline coasts; the
// route's lines mapped to pixels and cut to what the view shows before
// they are stroked, since stroking a wide pen costs by the length of the
// whole line. Everything is antialiased and drawn at the device's
// resolution, so lines stay crisp at any scale and device pixel ratio.
// Colours come from the widget's palette.
#pragma once

#include "Kartenansicht.h"
#include "Route.h"
#include "Segelzeichnung.h"

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QPolygonF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace grosskreis::karte {

// The route as the map draws it, built once per calculation.
struct Kartenroute {
    // Lines in degrees (x = longitude, y = latitude), split at the 180°
    // meridian.
    std::vector<QPolygonF> strecke; // start to destination
    std::vector<QPolygonF> kreis;   // the whole great circle
    Punkt von;
    Punkt nach;
    std::optional<Punkt> scheitel; // only when it lies on the route
    Ausdehnung ausdehnung;         // of the route (of the two positions for antipodes), unwrapped
    // Antipodal positions: no route is determined, none is drawn, and the
    // map says so (see Route::gegenpunkte()).
    bool gegenpunkte = false;
};

// Fine enough that no piece of the route is visibly straight even in the
// closest view: one point every this many degrees of arc (a piece then
// strays from the true curve by less than 0.1 pixel there, away from the
// poles). The faint hairline of the rest of the great circle takes fewer.
inline constexpr double kSchrittGrad = 0.05;
inline constexpr double kKreisSchrittGrad = 0.25;

Kartenroute baueKartenroute(const Route& route);

// The map's colours, all taken from a palette.
struct Kartenfarben {
    QColor aussen;  // beyond the poles
    QColor meer;    // the sea
    QColor land;    // land
    QColor kueste;  // coastlines
    QColor netz;    // graticule
    QColor kreis;   // the rest of the great circle
    QColor route;   // the route and the start marker
    QColor saum;    // the light or dark seam around markers and labels
    QColor schrift; // labels
};
Kartenfarben kartenfarben(const QPalette& palette);

// Pixels left free around the route, its markers and their labels in the
// fitted view.
inline constexpr double kRand = 16;
// Pixels the map may show beyond a pole: room for a marker at the pole, its
// label and the margin.
inline constexpr double kUeberDenPol = 48;

// What the map says over antipodal positions.
inline constexpr const char* kGegenpunkteHinweis =
    "Gegenpunkte: Jeder Großkreis durch Start und Ziel ist eine kürzeste Route – keiner ist gezeichnet.";

} // namespace grosskreis::karte

class Landkarte : public QWidget {
    Q_OBJECT

public:
    explicit Landkarte(QWidget* parent = nullptr);
    ~Landkarte() override;

    // Shows the route of a successful calculation in the fitted view.
    void setzeRoute(const grosskreis::Route& route);
    // The labels of the start and destination markers: place names, or
    // "von" and "nach" where empty.
    void setzeOrtsnamen(const QString& von, const QString& nach);
    const QString& vonName() const { return vonName_; }
    const QString& nachName() const { return nachName_; }
    const std::optional<grosskreis::karte::Kartenroute>& route() const { return route_; }

    // The rhumb line and waypoints beside the route (see Segelzeichnung.h);
    // nothing: none.
    void setzeSegelroute(std::optional<grosskreis::karte::Segelroute> segel);
    const std::optional<grosskreis::karte::Segelroute>& segelroute() const { return segelroute_; }

    const grosskreis::karte::Ansicht& ansicht() const { return ansicht_; }
    void zeigeGanzeRoute();
    void vergroessere(double faktor);

    // The whole picture for a surface of the given size, as the widget
    // shows it at that size.
    void zeichne(QPainter& maler, QSizeF groesse) const;
    // The picture at the widget's size as PNG (at the given device pixel
    // ratio) or SVG data.
    QByteArray alsPng(qreal pixelverhaeltnis) const;
    QByteArray alsSvg() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void aendereAnsicht(const grosskreis::karte::Ansicht& ansicht);
    // The view that shows the whole route with its markers and labels.
    grosskreis::karte::Ansicht eingepassteAnsicht() const;

    std::optional<grosskreis::karte::Kartenroute> route_;
    QString vonName_, nachName_;
    grosskreis::karte::Ansicht ansicht_;
    bool eingepasst_ = true; // the view follows the size until the user moves it
    std::optional<QPointF> gezogenBei_;
    std::optional<grosskreis::karte::Segelroute> segelroute_;
};
