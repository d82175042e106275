// SPDX-License-Identifier: GPL-3.0-or-later
#include "Routenangaben.h"

#include "Ellipsoid.h"
#include "Route.h"
#include "Winkeltext.h"
#include "Zahltext.h"

#include <cmath>

namespace grosskreis {

namespace {

std::string prozent(double wert, std::string_view trenner)
{
    return (hundertstel(wert) > 0 ? "+" : "") + zweiStellen(wert, trenner, " %");
}

} // namespace

std::string zweiStellen(double wert, std::string_view trenner, std::string_view einheit)
{
    return zweiStellenText(wert, trenner) + std::string(einheit);
}

Routenangaben routenangaben(const Route& route, std::string_view trenner)
{
    Routenangaben a;
    const Routenfakten f = route.fakten();
    a.entfernung = zweiStellen(f.entfernungKm, trenner, " km");
    a.seemeilen = zweiStellen(f.seemeilen, trenner, " NM");
    a.landmeilen = zweiStellen(f.landmeilen, trenner, " mi");

    if (f.gegenpunkte) {
        // The calculation's course and the vertex of the circle it implies
        // are one choice among all.
        a.anfangskurs = a.endkurs = "beliebig";
        a.scheitelBreite = a.scheitelLaenge = "–";
        a.scheitelHinweis = "keiner: die Route ist nicht eindeutig";
        a.routenHinweis = "Start und Ziel sind Gegenpunkte: Jeder Großkreis durch beide ist eine kürzeste "
                          "Route, jeder Anfangskurs führt ans Ziel. Der Kurs im Rechner ist einer davon.";
    } else {
        a.anfangskurs = zweiStellen(f.anfangskurs, trenner, "°");
        a.endkurs = zweiStellen(f.endkurs, trenner, "°");
        if (!f.scheitel) {
            a.scheitelBreite = a.scheitelLaenge = "–";
            a.scheitelHinweis = "keiner: die Route folgt dem Äquator";
        } else {
            const Punkt& p = f.scheitel->punkt;
            const bool pol = std::abs(p.breite) == 90;
            a.scheitelBreite = dmsText(p.breite, true, trenner, 0);
            a.scheitelLaenge = pol ? "–" : dmsText(p.laenge, false, trenner, 0);
            a.scheitelHinweis = pol ? (p.breite > 0 ? "Nordpol (Route auf einem Meridian), "
                                                    : "Südpol (Route auf einem Meridian), ")
                                    : "";
            a.scheitelHinweis += f.scheitel->aufDerRoute ? "auf der Route" : "nicht auf der Route";
        }
    }

    if (const auto e = wgs84(route)) {
        a.wgsEntfernung = zweiStellen(e->entfernungKm, trenner, " km");
        a.wgsUnterschied = prozent(e->abweichungProzent, trenner);
        // On the ellipsoid too: the reflection through the Earth's centre
        // swaps antipodes and turns each shortest way between them into
        // another one as long (GeographicLib gives the one over the North
        // Pole).
        const char* const offen = "nicht eindeutig";
        a.wgsAnfangskurs = f.gegenpunkte ? offen : zweiStellen(e->anfangskurs, trenner, "°");
        a.wgsEndkurs = f.gegenpunkte ? offen : zweiStellen(e->endkurs, trenner, "°");
    } else {
        a.wgsHinweis =
            "Kein Vergleich: Eine Position liegt nicht auf dem Ellipsoid (Breite jenseits von 90° oder eine "
            "zu große Zahl).";
    }
    return a;
}

} // namespace grosskreis
