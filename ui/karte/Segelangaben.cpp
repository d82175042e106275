// SPDX-License-Identifier: GPL-3.0-or-later
#include "Segelangaben.h"

#include "Ellipsoid.h"
#include "Loxodrome.h"
#include "Route.h"
#include "Winkeltext.h"
#include "Zahltext.h"

namespace grosskreis {

namespace {

void beschreibe(const Loxodromenfakten& l, std::string_view trenner, std::string& lage,
                std::string& ersparnis)
{
    lage = zweiStellenText(l.entfernungKm, trenner) + " km, Kurs " + zweiStellenText(l.kurs, trenner) + "°";
    ersparnis =
        zweiStellenText(l.mehrKm, trenner) + " km (" + zweiStellenText(l.mehrProzent, trenner) + " %)";
}

} // namespace

Loxodromenangaben loxodromenangaben(const Route& route, std::string_view trenner)
{
    Loxodromenangaben a;
    beschreibe(loxodromenfakten(route), trenner, a.kugel, a.kugelErsparnis);
    if (const auto e = wgs84Loxodrome(route))
        beschreibe(*e, trenner, a.wgs84, a.wgs84Ersparnis);
    return a;
}

bool inSeemeilen(const std::optional<Teilung>& teilung)
{
    return teilung && teilung->art == Teilung::Art::Seemeilen;
}

std::array<std::string, AnzahlSpalten> wegpunktkopf(bool seemeilen)
{
    const std::string einheit = seemeilen ? " (NM)" : " (km)";
    return {"Punkt", "Breite", "Länge", "ab Start" + einheit, "Kurs (°)", "Strecke" + einheit};
}

std::vector<std::array<std::string, AnzahlSpalten>> wegpunktzeilen(const Wegpunkte& wp, bool seemeilen,
                                                                   std::string_view trenner)
{
    // Nautical miles from the rounded kilometres, as the facts convert.
    const auto strecke = [&](double km) {
        return zweiStellenText(seemeilen ? grosskreis::seemeilen(km) : km, trenner);
    };
    std::vector<std::array<std::string, AnzahlSpalten>> zeilen;
    zeilen.reserve(wp.punkte.size());
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        const Wegpunkt& p = wp.punkte[i];
        std::array<std::string, AnzahlSpalten> z;
        z[Punktname] = wegpunktname(i, wp.punkte.size());
        z[Breite] = dmText(p.punkt.breite, true, trenner);
        z[Laenge] = dmText(p.punkt.laenge, false, trenner);
        z[AbStart] = strecke(p.abStartKm);
        if (p.weiter) {
            z[Kurs] = zweiStellenText(p.weiter->kurs, trenner);
            z[Strecke] = strecke(p.weiter->streckeKm);
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

} // namespace grosskreis
