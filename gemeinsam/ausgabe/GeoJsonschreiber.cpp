// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeoJsonschreiber.h"

#include "Route.h"
#include "Satz.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace grosskreis {

namespace {

// Route points: one at least every so many kilometres, so that the straight
// steps between them follow the great circle closely on a map.
constexpr double kSchrittKm = 100;

Json feature(Json geometrie, Json eigenschaften)
{
    return {
        {"type", "Feature"}, {"geometry", std::move(geometrie)}, {"properties", std::move(eigenschaften)}};
}

Json satzvorlage(const Ausgabeoptionen& o)
{
    Json eigen = eigenschaften(gefragteGruppen(o));
    if (o.wegpunkte)
        eigen[kHinweisfeld] = nullptr;
    return feature(nullptr, std::move(eigen));
}

// The Point, the route's line, then kWegpunktFelder without the position,
// and kMwKursfeld where asked for.
Schablone wegpunktvorlage(bool mitMwKurs)
{
    Json eigen = Json::object();
    eigen[kZeilenfeld] = nullptr;
    for (const std::string_view name : kWegpunktFelder)
        if (name != "breite" && name != "laenge")
            eigen[std::string(name)] = nullptr;
    if (mitMwKurs)
        eigen[kMwKursfeld] = nullptr;
    Schablone s = schablone(feature({{"type", "Point"}, {"coordinates", nullptr}}, std::move(eigen)));
    if (s.size() != std::size(kWegpunktFelder) + mitMwKurs + 1)
        throw std::logic_error("a field name holds \"null\"");
    return s;
}

void haengePositionAn(std::string& ziel, const Punkt& p)
{
    // [longitude, latitude], as RFC 7946 asks.
    char puffer[2 * kZahlPlatz + 4];
    char* q = puffer;
    *q++ = '[';
    q = schreibeWert(q, zahl(p.laenge, kMillionstel), "null");
    *q++ = ',';
    q = schreibeWert(q, zahl(p.breite, kMillionstel), "null");
    *q++ = ']';
    ziel.append(puffer, q);
}

// A JSON array of the elements, each written by `schreibe`.
template <typename Element, typename Schreiber>
void haengeListeAn(std::string& ziel, const std::vector<Element>& liste, Schreiber schreibe)
{
    ziel += '[';
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0)
            ziel += ',';
        schreibe(ziel, liste[i]);
    }
    ziel += ']';
}

void haengeLinieAn(std::string& ziel, const std::vector<Punkt>& linie)
{
    haengeListeAn(ziel, linie, haengePositionAn);
}

} // namespace

GeoJsonschreiber::GeoJsonschreiber(const Ausgabeoptionen& o)
    : teilung_(o.wegpunkte), hinweis_(Json(std::string(kEntlangMeridian)).dump()),
      satz_(satzvorlage(o), gefragteGruppen(o), 1, o.wegpunkte ? 1 : 0, hinweis_.size(), missweisungDer(o)),
      wegpunkt_(wegpunktvorlage(o.missweisung.has_value())),
      fehlersatz_(schablone(feature(nullptr, fehlereigenschaften(o.id)))),
      linie_(schablone({{"type", "LineString"}, {"coordinates", nullptr}})),
      linien_(schablone({{"type", "MultiLineString"}, {"coordinates", nullptr}})),
      sammlung_(schablone({{"type", "FeatureCollection"}, {"features", nullptr}})),
      missweisung_(missweisungDer(o))
{
}

void GeoJsonschreiber::anfang(std::string& ziel)
{
    ziel += sammlung_[0];
    ziel += "[\n";
}

void GeoJsonschreiber::ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route,
                                const Ortsnamen& orte)
{
    std::optional<Wegpunkte> wp;
    if (teilung_)
        wp = wegpunkte(route, teilung_);
    beginneFeature(ziel);
    ziel += satz_.teil(0);
    haengeGeometrieAn(ziel, route);
    char* const anfang = satz_.puffer();
    std::size_t teil = 1;
    char* p = satz_.schreibeFelder(ziel, anfang, teil, zeile, route, orte);
    if (wp) {
        p = satz_.schreibeTeil(p, teil++);
        p = schreibeText(p, wp->entlangMeridian ? std::string_view(hinweis_) : "null");
    }
    p = satz_.schreibeTeil(p, teil);
    ziel.append(anfang, p);
    if (wp)
        haengePunktFeaturesAn(ziel, zeile, *wp);
}

void GeoJsonschreiber::haengeGeometrieAn(std::string& ziel, const Route& route) const
{
    const int schritte = std::max(1, static_cast<int>(std::ceil(route.entfernungRohKm() / kSchrittKm)));
    const auto teile = route.routenteile(schritte + 1);
    const Schablone& s = teile.size() == 1 ? linie_ : linien_;
    ziel += s[0];
    if (teile.size() == 1)
        haengeLinieAn(ziel, teile.front());
    else
        haengeListeAn(ziel, teile, haengeLinieAn);
    ziel += s[1];
}

void GeoJsonschreiber::haengePunktFeaturesAn(std::string& ziel, std::uint64_t zeile,
                                             const Wegpunkte& wp) const
{
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        ziel += ',';
        const Wegpunkt& p = wp.punkte[i];
        std::size_t teil = 0;
        const auto wert = [&](const Wert& v) {
            ziel += wegpunkt_[teil++];
            haengeJsonWertAn(ziel, v);
        };
        ziel += wegpunkt_[teil++];
        haengePositionAn(ziel, p.punkt);
        wert(zahl(static_cast<double>(zeile)));
        wert(zahl(static_cast<double>(i)));
        ziel += wegpunkt_[teil++];
        haengeJsonTextAn(ziel, wegpunktname(i, wp.punkte.size()));
        wert(zahl(p.abStartKm));
        wert(p.weiter ? zahl(p.weiter->kurs) : Wert{});
        wert(p.weiter ? zahl(p.weiter->streckeKm) : Wert{});
        if (missweisung_)
            wert(mwKurs(p, *missweisung_));
        ziel += wegpunkt_[teil];
    }
}

void GeoJsonschreiber::fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                              std::string_view id)
{
    beginneFeature(ziel);
    ziel += fehlersatz_[0];
    ziel += "null"; // no geometry
    haengeFehlerfelderAn(ziel, fehlersatz_, 1, zeile, id, meldung);
}

void GeoJsonschreiber::beginneFeature(std::string& ziel)
{
    if (!ersterSatz_)
        ziel += ",\n";
    ersterSatz_ = false;
}

void GeoJsonschreiber::ende(std::string& ziel)
{
    ziel += ersterSatz_ ? "]" : "\n]";
    ziel += sammlung_[1];
    ziel += '\n';
}

} // namespace grosskreis
