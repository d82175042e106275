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

} // namespace grosskreis::karte
