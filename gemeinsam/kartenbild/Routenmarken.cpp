// SPDX-License-Identifier: GPL-3.0-or-later
#include "Routenmarken.h"

#include "Beschriftung.h"
#include "Beschriftungsbild.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace grosskreis::karte {

QString markentext(Markenart art, const Ortsnamen& namen)
{
    switch (art) {
    case Markenart::Von:
        return namen.von.isEmpty() ? QStringLiteral("von") : namen.von;
    case Markenart::Nach:
        return namen.nach.isEmpty() ? QStringLiteral("nach") : namen.nach;
    case Markenart::Scheitel:
        break;
    }
    return QStringLiteral("Scheitel");
}

std::vector<QString> markentexte(const Kartenroute& r, const Ortsnamen& namen)
{
    std::vector<QString> texte{markentext(Markenart::Von, namen), markentext(Markenart::Nach, namen)};
    if (r.scheitel)
        texte.push_back(markentext(Markenart::Scheitel, namen));
    return texte;
}

void rueckeAuseinander(std::vector<Markenort>& orte)
{
    const auto art = [&](Markenart a) {
        return std::find_if(orte.begin(), orte.end(), [a](const Markenort& m) { return m.art == a; });
    };
    const auto von = art(Markenart::Von), nach = art(Markenart::Nach);
    if (von == orte.end() || nach == orte.end())
        return;
    const QPointF weg = nach->ort - von->ort;
    const double abstand = std::hypot(weg.x(), weg.y());
    if (abstand >= kMarkenabstand)
        return;
    const QPointF richtung = abstand > 0 ? weg / abstand : QPointF(1, 0);
    const QPointF mitte = (von->ort + nach->ort) / 2;
    von->ort = mitte - richtung * (kMarkenabstand / 2);
    nach->ort = mitte + richtung * (kMarkenabstand / 2);
}

void platziere(std::vector<Markenort>& orte, const std::vector<QPolygonF>& linien, const QRectF& sicht,
               const std::vector<QRectF>& frei, const QFont& schrift)
{
    std::vector<Marke> marken;
    for (const Markenort& o : orte)
        marken.push_back({o.ort, kMarkenradius, beschriftungsgroesse(o.text, schrift),
                          wegeAn(o.ort, linien, kRoutenblick)});
    const std::vector<QRectF> plaetze = beschriftungsorte(marken, sicht, frei);
    for (std::size_t i = 0; i < orte.size(); ++i)
        orte[i].beschriftung = plaetze[i];
}

void zeichneMarke(QPainter& maler, const Markenort& m, const Kartenfarben& f)
{
    const QPointF s = m.ort;
    switch (m.art) {
    case Markenart::Scheitel: {
        const QPointF raute[] = {s + QPointF(0, -6), s + QPointF(6, 0), s + QPointF(0, 6),
                                 s + QPointF(-6, 0)};
        maler.setPen(QPen(f.saum, 2));
        maler.setBrush(f.schrift);
        maler.drawPolygon(raute, 4);
        break;
    }
    case Markenart::Nach:
        maler.setPen(QPen(f.route, 3));
        maler.setBrush(f.saum);
        maler.drawEllipse(s, 5.5, 5.5);
        break;
    case Markenart::Von:
        maler.setPen(QPen(f.saum, 2));
        maler.setBrush(f.route);
        maler.drawEllipse(s, 6, 6);
        break;
    }
}

} // namespace grosskreis::karte
