// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenroute.h"

#include <cmath>
#include <numbers>

namespace grosskreis::karte {

namespace {

int punkteFuer(double grad, double schritt)
{
    return static_cast<int>(std::ceil(grad / schritt)) + 1;
}

} // namespace

std::vector<QPolygonF> linienAus(const std::vector<std::vector<Punkt>>& teile)
{
    std::vector<QPolygonF> linien;
    for (const auto& teil : teile) {
        QPolygonF p;
        p.reserve(static_cast<qsizetype>(teil.size()));
        for (const Punkt& q : teil)
            p.append(QPointF(q.laenge, q.breite));
        linien.push_back(std::move(p));
    }
    return linien;
}

Kartenroute baueKartenroute(const Route& route, double schritt, bool mitKreis)
{
    Kartenroute r;
    const Routenfakten f = route.fakten();
    r.von = f.von;
    r.nach = f.nach;
    r.gegenpunkte = f.gegenpunkte;
    if (r.gegenpunkte) {
        r.ausdehnung = ausdehnung({f.von, f.nach});
        return r;
    }
    const double grad = static_cast<double>(route.zentriwinkel() * 180 / std::numbers::pi);
    const auto strecke = route.routenteile(punkteFuer(grad, schritt));
    r.strecke = linienAus(strecke);
    if (mitKreis)
        r.kreis = linienAus(route.grosskreisteile(punkteFuer(360, kKreisSchrittGrad)));
    if (f.scheitel && f.scheitel->aufDerRoute)
        r.scheitel = f.scheitel->punkt;
    std::vector<Punkt> alle;
    for (const auto& teil : strecke)
        alle.insert(alle.end(), teil.begin(), teil.end());
    r.ausdehnung = ausdehnung(alle);
    return r;
}

} // namespace grosskreis::karte
