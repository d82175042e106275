// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jsonschreiber.h"

#include "Satz.h"

#include <stdexcept>

namespace grosskreis {

namespace {

Json satzvorlage(const Ausgabeoptionen& o)
{
    Json satz = eigenschaften(gefragteGruppen(o));
    if (o.wegpunkte) {
        satz[kWegpunktefeld] = nullptr;
        satz[kHinweisfeld] = nullptr;
    }
    return satz;
}

Schablone wegpunktvorlage(bool mitMwKurs)
{
    Json wegpunkt = Json::object();
    for (const char* name : kWegpunktFelder)
        wegpunkt[name] = nullptr;
    if (mitMwKurs)
        wegpunkt[kMwKursfeld] = nullptr;
    Schablone s = schablone(wegpunkt);
    if (s.size() != std::size(kWegpunktFelder) + mitMwKurs + 1)
        throw std::logic_error("a field name holds \"null\"");
    return s;
}

} // namespace

Jsonschreiber::Jsonschreiber(const Ausgabeoptionen& o)
    : teilung_(o.wegpunkte), hinweis_(Json(std::string(kEntlangMeridian)).dump()),
      satz_(satzvorlage(o), gefragteGruppen(o), 0, o.wegpunkte ? 2 : 0, hinweis_.size(), missweisungDer(o)),
      wegpunkt_(wegpunktvorlage(o.missweisung.has_value())),
      fehlersatz_(schablone(fehlereigenschaften(o.id))), missweisung_(missweisungDer(o))
{
}

void Jsonschreiber::ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route,
                             const Ortsnamen& orte)
{
    std::optional<Wegpunkte> wp;
    if (teilung_)
        wp = wegpunkte(route, teilung_);
    char* const anfang = satz_.puffer();
    std::size_t teil = 0;
    char* p = satz_.schreibeFelder(ziel, anfang, teil, zeile, route, orte);
    if (wp) {
        // The array has no bound: it goes straight into the target.
        p = satz_.schreibeTeil(p, teil++);
        ziel.append(anfang, p);
        p = anfang;
        haengeWegpunkteAn(ziel, *wp);
        p = satz_.schreibeTeil(p, teil++);
        p = schreibeText(p, wp->entlangMeridian ? std::string_view(hinweis_) : "null");
    }
    p = satz_.schreibeTeil(p, teil);
    *p++ = '\n';
    ziel.append(anfang, p);
}

void Jsonschreiber::haengeWegpunkteAn(std::string& ziel, const Wegpunkte& wp) const
{
    // Each point's fields in the order of kWegpunktFelder.
    ziel += '[';
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        if (i > 0)
            ziel += ',';
        const Wegpunkt& p = wp.punkte[i];
        std::size_t teil = 0;
        const auto wert = [&](const Wert& v) {
            ziel += wegpunkt_[teil++];
            haengeJsonWertAn(ziel, v);
        };
        wert(zahl(static_cast<double>(i)));
        ziel += wegpunkt_[teil++];
        haengeJsonTextAn(ziel, wegpunktname(i, wp.punkte.size()));
        wert(zahl(p.punkt.breite, kMillionstel));
        wert(zahl(p.punkt.laenge, kMillionstel));
        wert(zahl(p.abStartKm));
        wert(p.weiter ? zahl(p.weiter->kurs) : Wert{});
        wert(p.weiter ? zahl(p.weiter->streckeKm) : Wert{});
        if (missweisung_)
            wert(mwKurs(p, *missweisung_));
        ziel += wegpunkt_[teil];
    }
    ziel += ']';
}

void Jsonschreiber::fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                           std::string_view id)
{
    haengeFehlerfelderAn(ziel, fehlersatz_, 0, zeile, id, meldung);
    ziel += '\n';
}

} // namespace grosskreis
