// SPDX-License-Identifier: GPL-3.0-or-later
#include "Segelangaben.h"

#include "Ellipsoid.h"
#include "Loxodrome.h"
#include "Route.h"
#include "Routenangaben.h"
#include "Winkeltext.h"
#include "Zahltext.h"

namespace grosskreis {

namespace {

void beschreibe(const Loxodromenfakten& l, bool meter, std::string_view trenner, std::string& lage,
                std::string& ersparnis)
{
    lage = kmText(l.entfernungKm, l.entfernungRohKm, meter, trenner) + ", Kurs " +
           zweiStellenText(l.kurs, trenner) + "°";
    ersparnis =
        zweiStellenText(l.mehrKm, trenner) + " km (" + zweiStellenText(l.mehrProzent, trenner) + " %)";
}

} // namespace

Loxodromenangaben loxodromenangaben(const Route& route, std::string_view trenner)
{
    Loxodromenangaben a;
    const bool meter = mitMetern(route);
    beschreibe(loxodromenfakten(route), meter, trenner, a.kugel, a.kugelErsparnis);
    if (const auto e = wgs84Loxodrome(route))
        beschreibe(*e, meter, trenner, a.wgs84, a.wgs84Ersparnis);
    return a;
}

Missweisungsangaben missweisungsangaben(const Route& route, Datum tag, std::string_view trenner)
{
    const Missweisung mw(tag);
    return {"Start " + missweisungText(mw.bei(route.startpunkt()), trenner) + ", Ziel " +
                missweisungText(mw.bei(route.zielpunkt()), trenner),
            std::string(kModellname) + ", " + datumText(tag), modellhinweis(tag)};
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

namespace {

// The rows, the distances with their metres or without.
std::vector<std::array<std::string, AnzahlSpalten>> zeilen(const Wegpunkte& wp, bool seemeilen,
                                                           std::string_view trenner, bool meter)
{
    // Nautical miles from the rounded kilometres, as the facts convert.
    const auto strecke = [&](double km, double rohKm) {
        return kmText(seemeilen ? grosskreis::seemeilen(km) : km, rohKm, meter, trenner, {});
    };
    std::vector<std::array<std::string, AnzahlSpalten>> zeilen;
    zeilen.reserve(wp.punkte.size());
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        const Wegpunkt& p = wp.punkte[i];
        std::array<std::string, AnzahlSpalten> z;
        z[Punktname] = wegpunktname(i, wp.punkte.size());
        z[Breite] = dmText(p.punkt.breite, true, trenner);
        z[Laenge] = dmText(p.punkt.laenge, false, trenner);
        z[AbStart] = i == 0 ? zweiStellenText(0, trenner) : strecke(p.abStartKm, p.abStartRohKm);
        if (p.weiter) {
            z[Kurs] = zweiStellenText(p.weiter->kurs, trenner);
            z[Strecke] = strecke(p.weiter->streckeKm, p.weiter->streckeRohKm);
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Where the decimal degrees go among the table's columns.
Kopierzeile mitDezimalgrad(const std::array<std::string, AnzahlSpalten>& z, std::string breite,
                           std::string laenge)
{
    return {z[Punktname],      z[Breite],  std::move(breite), z[Laenge],
            std::move(laenge), z[AbStart], z[Kurs],           z[Strecke]};
}

} // namespace

std::vector<std::array<std::string, AnzahlSpalten>> wegpunktzeilen(const Wegpunkte& wp, bool seemeilen,
                                                                   std::string_view trenner)
{
    const bool meter = !wp.punkte.empty() && wp.punkte.back().abStartRohKm < kMeterUnter;
    return zeilen(wp, seemeilen, trenner, meter);
}

std::vector<std::string> mwKurse(const Wegpunkte& wp, const Missweisung& mw, std::string_view trenner)
{
    std::vector<std::string> kurse;
    kurse.reserve(wp.punkte.size());
    for (const Wegpunkt& p : wp.punkte)
        kurse.push_back(
            p.weiter ? zweiStellenText(kursGerundet(mw.magnetischerKurs(p.weiter->kurs, p.punkt)), trenner)
                     : std::string());
    return kurse;
}

Kopierzeile kopierkopf(bool seemeilen)
{
    const auto kopf = wegpunktkopf(seemeilen);
    return mitDezimalgrad(kopf, "Breite (°)", "Länge (°)");
}

std::vector<Kopierzeile> kopierzeilen(const Wegpunkte& wp, bool seemeilen, std::string_view trenner)
{
    const auto texte = zeilen(wp, seemeilen, trenner, false);
    std::vector<Kopierzeile> kopie;
    kopie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Punkt& p = wp.punkte[i].punkt;
        kopie.push_back(mitDezimalgrad(texte[i], festkomma(p.breite, 6, trenner),
                                       festkomma(normiereLaenge(p.laenge), 6, trenner)));
    }
    return kopie;
}

} // namespace grosskreis
