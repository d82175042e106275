// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartendetail.h"

#include "Farbmischung.h"
#include "Weltkopien.h"

#include <QPainter>
#include <QPen>

namespace grosskreis::karte {

double laengenspanne(const Ansicht& a, QSizeF f)
{
    return f.width() / (a.massstab * a.querfaktor);
}

const Land& landFuer(const Ansicht& a, QSizeF f)
{
    return laengenspanne(a, f) < kFeineAnsichtGrad ? land50() : land();
}

QColor grenzfarbe(const Kartenfarben& f)
{
    return mische(f.land, f.kueste, 0.6);
}

void zeichneGrenzen(QPainter& maler, const Ansicht& a, QSizeF f, const Kartenfarben& farben)
{
    const Linien& g = grenzen();
    const QTransform abb = abbildung(a, f);
    const QRectF flaeche(QPointF(0, 0), f);
    QPen stift(grenzfarbe(farben), 1);
    stift.setCosmetic(true);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    for (const QPolygonF& linie :
         Weltkopien::imBild(a, f, g.west, g.ost).sichtbareLinien(g.linien, g.liniengrenzen, abb, flaeche, 1))
        maler.drawPolyline(linie);
    maler.restore();
}

} // namespace grosskreis::karte
