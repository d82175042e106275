// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einpassung.h"

#include "Kartenvermerke.h"
#include "Routenmarken.h"
#include "Weltkopien.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace grosskreis::karte {

namespace {

// Anywhere: the fitted view has yet to be found.
const QRectF kUeberall(-1e7, -1e7, 2e7, 2e7);

// A point's longitude unwrapped as the route's extent is.
double entrollt(const Ausdehnung& a, const Punkt& p)
{
    return p.laenge + 360 * std::round(((a.west + a.ost) / 2 - p.laenge) / 360);
}

// The markers at their places in degrees, unwrapped.
std::vector<Markenort> markenInGrad(const Kartenroute& r, const Ortsnamen& namen)
{
    return markenorte(r, namen, [&](const Punkt& p) { return QPointF(entrollt(r.ausdehnung, p), p.breite); });
}

// The extent's corners, and the markers where the extent has them.
std::vector<Inhalt> routeMitMarken(const Kartenroute& r, const Ortsnamen& namen)
{
    const Ausdehnung& a = r.ausdehnung;
    std::vector<Inhalt> inhalt{{a.west, a.sued, {}}, {a.ost, a.nord, {}}};
    const QRectF marke(-kMarkenradius, -kMarkenradius, 2 * kMarkenradius, 2 * kMarkenradius);
    for (const Markenort& m : markenInGrad(r, namen))
        inhalt.push_back({m.ort.x(), m.ort.y(), marke});
    return inhalt;
}

// `inhalt` and the markers' labels as they are placed in `ansicht`.
std::vector<Inhalt> mitBeschriftungen(std::vector<Inhalt> inhalt, const Kartenroute& r,
                                      const Ortsnamen& namen, const Ansicht& ansicht, QSizeF flaeche,
                                      const QFont& schrift)
{
    const QTransform abb = abbildung(ansicht, flaeche);
    const std::vector<QPolygonF> linien = Weltkopien{-1, 1}.sichtbareLinien(r.strecke, abb, kUeberall, 2);
    const auto wahr = markenorte(
        r, namen, [&](const Punkt& p) { return abb.map(QPointF(entrollt(r.ausdehnung, p), p.breite)); });
    auto orte = wahr;
    rueckeAuseinander(orte);
    platziere(orte, linien, kUeberall, {}, schrift);
    const std::vector<Markenort> inGrad = markenInGrad(r, namen);
    for (std::size_t i = 0; i < orte.size(); ++i)
        if (!orte[i].beschriftung.isNull())
            inhalt.push_back(
                {inGrad[i].ort.x(), inGrad[i].ort.y(), orte[i].beschriftung.translated(-wahr[i].ort)});
    return inhalt;
}

// The span (see eingepasst()) that brings start and destination
// kMarkenluft pixels apart on the surface's shorter side, where that is
// closer than kMindestspanne.
double mindestspanne(const Kartenroute& r, QSizeF flaeche)
{
    const double bezug =
        std::clamp((r.von.breite + r.nach.breite) / 2, -kGroessteBezugsbreite, kGroessteBezugsbreite);
    const double quer =
        std::remainder(r.nach.laenge - r.von.laenge, 360.0) * std::cos(bezug * std::numbers::pi / 180);
    const double grad = std::hypot(quer, r.nach.breite - r.von.breite);
    const double seite = std::max(std::min(flaeche.width(), flaeche.height()) - 2 * kRand, 1.0);
    return std::min(kMindestspanne, grad * seite / kMarkenluft);
}

} // namespace

Ansicht eingepassteAnsicht(const std::optional<Kartenroute>& route, const Ortsnamen& namen, QSizeF flaeche,
                           const QFont& schrift)
{
    if (!route)
        return begrenzt(Ansicht{}, flaeche, kUeberDenPol);
    QMarginsF rand(kRand, kRand, kRand, kRand);
    if (route->gegenpunkte)
        rand.setBottom(rand.bottom() + hinweisRechteck(flaeche, schrift).height());
    const std::vector<Inhalt> ohneBeschriftungen = routeMitMarken(*route, namen);
    // Fitted, the labels placed at that scale, fitted again with them: twice,
    // since their places depend a little on the scale.
    const double spanne = mindestspanne(*route, flaeche);
    Ansicht ansicht = eingepasst(ohneBeschriftungen, flaeche, rand, kUeberDenPol, spanne);
    for (int runde = 0; runde < 2; ++runde)
        ansicht = eingepasst(mitBeschriftungen(ohneBeschriftungen, *route, namen, ansicht, flaeche, schrift),
                             flaeche, rand, kUeberDenPol, spanne);
    return ansicht;
}

} // namespace grosskreis::karte
