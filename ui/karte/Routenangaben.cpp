// SPDX-License-Identifier: GPL-3.0-or-later
#include "Routenangaben.h"

#include "Ellipsoid.h"
#include "Positionstext.h"
#include "Route.h"
#include "Zahltext.h"

#include <cmath>

namespace grosskreis {

namespace {

std::string mitEinheit(double wert, std::string_view trenner, std::string_view einheit)
{
    return zahlZuText(wert, trenner) + std::string(einheit);
}

std::string prozent(double wert, std::string_view trenner)
{
    return (wert > 0 ? "+" : "") + zahlZuText(wert, trenner) + " %";
}

} // namespace

Routenangaben routenangaben(const Arbeitswerte& w, std::string_view trenner)
{
    Routenangaben a;
    const Routenfakten f = fakten(w);
    a.entfernung = mitEinheit(f.entfernungKm, trenner, " km");
    a.seemeilen = mitEinheit(f.seemeilen, trenner, " NM");
    a.landmeilen = mitEinheit(f.landmeilen, trenner, " mi");
    a.anfangskurs = mitEinheit(f.anfangskurs, trenner, "°");
    a.endkurs = mitEinheit(f.endkurs, trenner, "°");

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

    if (const auto e = wgs84(w)) {
        a.wgsEntfernung = mitEinheit(e->entfernungKm, trenner, " km");
        a.wgsUnterschied = prozent(e->abweichungProzent, trenner);
        a.wgsAnfangskurs = mitEinheit(e->anfangskurs, trenner, "°");
        a.wgsEndkurs = mitEinheit(e->endkurs, trenner, "°");
    } else {
        a.wgsHinweis =
            "Kein Vergleich: Eine Position liegt nicht auf dem Ellipsoid (Breite jenseits von 90° oder eine "
            "zu große Zahl).";
    }
    return a;
}

} // namespace grosskreis
