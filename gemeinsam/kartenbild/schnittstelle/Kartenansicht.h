// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the map window's view, free of widgets so that tests
// call it directly.
//
// Projection. An equidistant cylindrical projection (equirectangular with a
// standard parallel): x grows with the longitude, y with the latitude, both
// linearly, a degree of longitude being `querfaktor` times a degree of
// latitude. The fitted view takes the cosine of the route's middle latitude
// (at most 60°) as that factor, so the countries along the route keep their
// shape; zooming and panning keep it. Because the mapping is linear in
// degrees, a view is one QTransform: the map's paths are built in degrees
// once and only transformed when the view changes.
//
// The world repeats every 360° to the east and west, so a route across the
// 180° meridian is shown whole while its data stay split there. Longitudes
// in a view may therefore lie beyond ±180°.
#pragma once

#include "Route.h"

#include <QMarginsF>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <utility>
#include <vector>

namespace grosskreis::karte {

// A stretch of the Earth in degrees. west <= ost; both may lie beyond ±180°
// when the stretch crosses the 180° meridian.
struct Ausdehnung {
    double west = 0;
    double ost = 0;
    double sued = 0;
    double nord = 0;
    bool operator==(const Ausdehnung&) const = default;
};

// The stretch a line covers, its longitudes unwrapped from the first point
// on so that no step is longer than 180°. Empty line: all zero.
Ausdehnung ausdehnung(const std::vector<Punkt>& linie);

struct Ansicht {
    double mitteLaenge = 0; // degrees east at the centre of the view, in [-180, 180)
    double mitteBreite = 0; // degrees north at the centre of the view
    double massstab = 1;    // pixels per degree of latitude
    double querfaktor = 1;  // a degree of longitude is massstab * querfaktor pixels
    bool operator==(const Ansicht&) const = default;
};

// The closest view shows at least this many degrees of latitude and
// longitude; the land data hold nothing finer.
inline constexpr double kKleinsterAusschnitt = 0.5;
// The fitted view's standard parallel lies at most this far from the equator.
inline constexpr double kGroessteBezugsbreite = 60;
// The fitted view spans at least this many degrees of latitude, and as many
// pixels across, so that a short route keeps its surroundings; unless it is
// asked for less (down to the closest view).
inline constexpr double kMindestspanne = 10;

// Degrees (x = longitude, y = latitude) to pixels of a surface of the given
// size.
QTransform abbildung(const Ansicht& ansicht, QSizeF flaeche);
QPointF projiziere(const Ansicht& ansicht, QSizeF flaeche, double laenge, double breite);
// The longitude (x) and latitude (y) at a pixel.
QPointF ortAn(const Ansicht& ansicht, QSizeF flaeche, QPointF pixel);

// Something the fitted view must show: a place, and the pixels a marker or
// a label takes around it (none for a corner of the route's extent).
struct Inhalt {
    double laenge = 0; // degrees, unwrapped as the route's extent is
    double breite = 0;
    QRectF pixel; // relative to the place's own pixel
};

// The largest view that shows all of `inhalt` with the margins `rand` to
// spare, widened to `mindestspanne` degrees about the places, within the
// limits of begrenzt() (with `ueberPol` pixels allowed beyond a pole). The
// standard parallel is the middle latitude of the places.
Ansicht eingepasst(const std::vector<Inhalt>& inhalt, QSizeF flaeche, const QMarginsF& rand,
                   double ueberPol = 0, double mindestspanne = kMindestspanne);

// Zoomed by `faktor` (> 1 closer) about a pixel, which keeps showing the
// same place unless a limit intervenes.
Ansicht gezoomt(const Ansicht& ansicht, QSizeF flaeche, QPointF um, double faktor, double ueberPol = 0);

// Dragged by `schritt` pixels: what was under a pixel is now under that
// pixel plus the step.
Ansicht verschoben(const Ansicht& ansicht, QSizeF flaeche, QPointF schritt, double ueberPol = 0);

// The view within its limits: between the whole world and the closest view,
// its centre latitude kept so that no more than `ueberPol` pixels show
// beyond a pole while the world is taller than the surface, its centre
// longitude in [-180, 180).
Ansicht begrenzt(const Ansicht& ansicht, QSizeF flaeche, double ueberPol = 0);

// Data lying between the longitudes `west` and `ost` appear in the view in
// the copies shifted by k * 360° for k from first to second (an empty range
// when first > second).
std::pair<int, int> kopien(const Ansicht& ansicht, QSizeF flaeche, double west, double ost);

// What a view shows of lines given in degrees, in pixels: each line mapped
// by `abbildung`, cut to the runs of steps that touch `sicht`, and thinned
// so that the points kept lie at least `mindestabstand` pixels apart (the
// ends of a run are always kept). Drawing these instead of the whole lines
// keeps a redraw's cost to what is on the surface, however far in the view
// is zoomed.
std::vector<QPolygonF> sichtbareLinien(const std::vector<QPolygonF>& linien, const QTransform& abbildung,
                                       const QRectF& sicht, double mindestabstand);

} // namespace grosskreis::karte
