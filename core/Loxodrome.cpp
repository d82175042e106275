// SPDX-License-Identifier: GPL-3.0-or-later
#include "Loxodrome.h"

#include <algorithm>
#include <cmath>

namespace grosskreis {

namespace {

double isometrisch(double breite)
{
    return std::asinh(std::tan(breite));
}

// Below this difference in isometric latitude (radians) the line runs due
// east or west and q is the cosine of its latitude; above it dlat / dpsi
// keeps all the digits that matter (dlat and dpsi then carry the same
// rounding error, relative 1e-4 at worst, a tenth of a millimetre on the
// longest line).
constexpr double kOstWest = 1e-12;

struct Schritte {
    double breite1 = 0, dBreite = 0, dLaenge = 0, dIso = 0; // radians
    bool pol = false;
};

Schritte schritteVon(const Punkt& von, const Punkt& nach)
{
    Schritte s;
    s.breite1 = bogenAusGrad(von.breite);
    s.dBreite = bogenAusGrad(nach.breite) - s.breite1;
    s.dLaenge = bogenAusGrad(laengendifferenz(von.laenge, nach.laenge));
    s.pol = amPol(von.breite) || amPol(nach.breite);
    if (!s.pol)
        s.dIso = isometrisch(bogenAusGrad(nach.breite)) - isometrisch(s.breite1);
    return s;
}

} // namespace

Loxodrome loxodrome(const Punkt& von, const Punkt& nach)
{
    const Schritte s = schritteVon(von, nach);
    if (s.pol) {
        // Along the meridian: due north or south, no isometric latitude.
        return {s.dBreite < 0 ? 180.0 : 360.0, std::abs(s.dBreite) * static_cast<double>(Erdradius)};
    }
    const double q = std::abs(s.dIso) > kOstWest ? s.dBreite / s.dIso : std::cos(s.breite1);
    return {kursAusRichtung(s.dLaenge, s.dIso),
            std::hypot(s.dBreite, q * s.dLaenge) * static_cast<double>(Erdradius)};
}

Loxodromenfakten loxodromenfakten(const Route& route)
{
    const Loxodrome l = loxodrome(route.startpunkt(), route.zielpunkt());
    Loxodromenfakten f;
    f.kurs = kursGerundet(l.kurs);
    f.entfernungKm = hundertstel(l.entfernungKm);
    f.entfernungRohKm = l.entfernungKm;
    // Both ways are equal along the equator or a meridian; a difference
    // below zero is rounding, as is one that rounds to -0.
    f.mehrKm = std::max(0.0, hundertstel(f.entfernungKm - route.entfernungKm()));
    const double roh = route.entfernungRohKm();
    f.mehrProzent = roh > 0 ? std::max(0.0, hundertstel((l.entfernungKm - roh) / roh * 100)) : 0;
    return f;
}

std::vector<Punkt> loxodromenpunkte(const Punkt& von, const Punkt& nach, int anzahl)
{
    anzahl = std::max(anzahl, 2);
    const Schritte s = schritteVon(von, nach);
    const double laenge1 = bogenAusGrad(von.laenge), iso1 = s.pol ? 0 : isometrisch(s.breite1);
    const bool ostWest = !s.pol && std::abs(s.dIso) <= kOstWest;
    // From or to a pole the line lies on the other end's meridian.
    const double meridian = amPol(von.breite) ? nach.laenge : von.laenge;
    std::vector<Punkt> punkte;
    punkte.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const double f = static_cast<double>(i) / (anzahl - 1);
        // The length runs with the latitude (ds = dlat / cos(course)), so
        // equal steps in latitude are equal steps along the line; due east
        // or west, equal steps in longitude.
        const double breite = ostWest ? s.breite1 : s.breite1 + f * s.dBreite;
        double laenge;
        if (s.pol)
            laenge = bogenAusGrad(meridian);
        else if (ostWest)
            laenge = laenge1 + f * s.dLaenge;
        else
            laenge = laenge1 + s.dLaenge * (isometrisch(breite) - iso1) / s.dIso;
        punkte.push_back({gradAusBogen(breite), normiereLaengeRest(gradAusBogen(laenge))});
    }
    punkte.front() = von;
    punkte.back() = nach;
    return punkte;
}

} // namespace grosskreis
