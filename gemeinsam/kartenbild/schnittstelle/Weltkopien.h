// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of the world a view shows. The map repeats the world every
// 360° to the east and west (see Kartenansicht.h): a view may show a piece
// of the world twice, and a route across the 180° meridian whole. All that
// is drawn or placed on the map goes through the copies here, one copy after
// the other from west to east.
#pragma once

#include "Kartenansicht.h"
#include "Route.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

namespace grosskreis::karte {

// The copies shifted by k * 360° for k from `erste` to `letzte`; none when
// erste > letzte.
struct Weltkopien {
    int erste = 0;
    int letzte = -1;

    // The copies in which a view shows data lying between the longitudes
    // `west` and `ost` (see kopien()).
    static Weltkopien imBild(const Ansicht& ansicht, QSizeF flaeche, double west, double ost);

    // Calls f(k) for each copy k.
    template <typename F> void fuerJede(F&& f) const
    {
        for (int k = erste; k <= letzte; ++k)
            f(k);
    }

    // Degrees of copy k to pixels: shifted by k * 360°, then `abbildung`.
    static QTransform abbildung(int k, const QTransform& abbildung);
    // A place of copy k in pixels.
    static QPointF ort(int k, const QTransform& abbildung, const Punkt& p);

    // What the view shows of lines given in degrees, in pixels (see
    // sichtbareLinien() in Kartenansicht.h), copy after copy.
    std::vector<QPolygonF> sichtbareLinien(const std::vector<QPolygonF>& linien, const QTransform& abbildung,
                                           const QRectF& sicht, double mindestabstand) const;
    // The same for lines whose bounds in degrees are known (`grenzen`, one
    // for each line, or larger): those lying off the view are passed over
    // before their points are mapped, which changes nothing in the result
    // and spares mapping the whole world's coasts for a view of a country.
    std::vector<QPolygonF> sichtbareLinien(const std::vector<QPolygonF>& linien,
                                           const std::vector<QRectF>& grenzen, const QTransform& abbildung,
                                           const QRectF& sicht, double mindestabstand) const;
};

} // namespace grosskreis::karte
