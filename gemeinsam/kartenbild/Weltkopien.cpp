// SPDX-License-Identifier: GPL-3.0-or-later
#include "Weltkopien.h"

namespace grosskreis::karte {

Weltkopien Weltkopien::imBild(const Ansicht& ansicht, QSizeF flaeche, double west, double ost)
{
    const auto [erste, letzte] = kopien(ansicht, flaeche, west, ost);
    return {erste, letzte};
}

QTransform Weltkopien::abbildung(int k, const QTransform& abb)
{
    return QTransform::fromTranslate(360.0 * k, 0) * abb;
}

QPointF Weltkopien::ort(int k, const QTransform& abb, const Punkt& p)
{
    return abb.map(QPointF(p.laenge + 360.0 * k, p.breite));
}

std::vector<QPolygonF> Weltkopien::sichtbareLinien(const std::vector<QPolygonF>& linien,
                                                   const QTransform& abb, const QRectF& sicht,
                                                   double mindestabstand) const
{
    std::vector<QPolygonF> alle;
    fuerJede([&](int k) {
        for (QPolygonF& l : karte::sichtbareLinien(linien, abbildung(k, abb), sicht, mindestabstand))
            alle.push_back(std::move(l));
    });
    return alle;
}

namespace {

// Whether two rectangles meet, their edges included: the bounds of a line
// along a meridian or parallel have no width or no height.
bool treffen(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

std::vector<QPolygonF> Weltkopien::sichtbareLinien(const std::vector<QPolygonF>& linien,
                                                   const std::vector<QRectF>& grenzen, const QTransform& abb,
                                                   const QRectF& sicht, double mindestabstand) const
{
    std::vector<QPolygonF> alle;
    fuerJede([&](int k) {
        const QTransform t = abbildung(k, abb);
        // A pixel more all round than the view, for rounding.
        const QRectF gezeigt = t.inverted().mapRect(sicht.adjusted(-1, -1, 1, 1)); // degrees
        std::vector<QPolygonF> davon;
        for (std::size_t i = 0; i < linien.size(); ++i)
            if (treffen(grenzen[i], gezeigt))
                davon.push_back(linien[i]);
        for (QPolygonF& l : karte::sichtbareLinien(davon, t, sicht, mindestabstand))
            alle.push_back(std::move(l));
    });
    return alle;
}

} // namespace grosskreis::karte
