// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textschreiber.h"

#include "Ellipsoid.h"
#include "Loxodrome.h"
#include "Maskierung.h"
#include "Satz.h"
#include "Zahltext.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace grosskreis {

namespace {

// Four columns, or "-" in each where the facts do not exist.
void haengeSpaltenAn(std::string& ziel, bool da, std::initializer_list<double> werte,
                     std::string_view trenner)
{
    for (const double x : werte) {
        ziel += '\t';
        ziel += da ? zahlZuText(x, trenner) : "-";
    }
}

void haengeLoxodromeAn(std::string& ziel, const std::optional<Loxodromenfakten>& l, std::string_view trenner)
{
    haengeSpaltenAn(ziel, l.has_value(),
                    {l ? l->kurs : 0, l ? l->entfernungKm : 0, l ? l->mehrKm : 0, l ? l->mehrProzent : 0},
                    trenner);
}

// "Missweisung (WMM2025, 2026-12-18): Start 2,51° O, Ziel 3,10° W"
void haengeMissweisungAn(std::string& ziel, const Missweisung& mw, const Route& route,
                         std::string_view trenner)
{
    ziel += kMissweisungszeile;
    ziel += " (";
    ziel += kModellname;
    ziel += ", " + datumText(mw.datum()) + "): Start ";
    ziel += missweisungText(mw.bei(route.startpunkt()), trenner);
    ziel += ", Ziel ";
    ziel += missweisungText(mw.bei(route.zielpunkt()), trenner);
    ziel += '\n';
}

} // namespace

Textschreiber::Textschreiber(const Ausgabeoptionen& o)
    : trenner_(o.trenner), gruppen_(gefragteGruppen(o)), mitId_(o.id), missweisung_(missweisungDer(o))
{
}

void Textschreiber::ergebnis(std::string& ziel, std::uint64_t, const Route& route, const Ortsnamen& orte)
{
    for (const Feldgruppe g : gruppen_) {
        switch (g) {
        case Feldgruppe::Id:
            haengeSichtbarAn(ziel, orte.id);
            ziel += '\t';
            break;
        case Feldgruppe::Route: // course and distance as Berechne returns them
            ziel += zahlZuText(route.kurs(), trenner_);
            ziel += '\t';
            ziel += zahlZuText(route.entfernungKm(), trenner_);
            break;
        case Feldgruppe::Wgs84: {
            const auto e = wgs84(route);
            haengeSpaltenAn(ziel, e.has_value(),
                            {e ? e->anfangskurs : 0, e ? e->entfernungKm : 0, e ? e->endkurs : 0,
                             e ? e->abweichungProzent : 0},
                            trenner_);
            break;
        }
        case Feldgruppe::Loxodrome:
            haengeLoxodromeAn(ziel, loxodromenfakten(route), trenner_);
            break;
        case Feldgruppe::Wgs84Loxodrome:
            haengeLoxodromeAn(ziel, wgs84Loxodrome(route), trenner_);
            break;
        case Feldgruppe::Orte: // the text format names no places
        case Feldgruppe::Treffer:
        case Feldgruppe::Missweisung: // a line of its own, below
            break;
        }
    }
    ziel += '\n';
    if (missweisung_)
        haengeMissweisungAn(ziel, *missweisung_, route, trenner_);
}

void Textschreiber::fehler(std::string& ziel, std::string&, std::uint64_t, std::string_view meldung,
                           std::string_view id)
{
    if (mitId_) {
        haengeSichtbarAn(ziel, id);
        ziel += '\t';
    }
    ziel += "Fehler: ";
    haengeSichtbarAn(ziel, meldung);
    ziel += '\n';
}

} // namespace grosskreis
