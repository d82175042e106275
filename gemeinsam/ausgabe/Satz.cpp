// SPDX-License-Identifier: GPL-3.0-or-later
#include "Satz.h"

#include "Ellipsoid.h"
#include "Loxodrome.h"
#include "Route.h"

#include <algorithm>
#include <optional>

namespace grosskreis {

namespace {

std::size_t routenwerte(const Route& route, Gruppenwerte& v)
{
    const Routenfakten f = route.fakten();
    std::size_t i = 0;
    v[i++] = zahl(f.entfernungKm);
    v[i++] = zahl(f.seemeilen);
    v[i++] = zahl(f.landmeilen);
    v[i++] = zahl(f.anfangskurs);
    v[i++] = zahl(f.endkurs);
    if (f.scheitel) {
        v[i++] = zahl(f.scheitel->punkt.breite, kMillionstel);
        v[i++] = zahl(f.scheitel->punkt.laenge, kMillionstel);
        v[i++] = {f.scheitel->aufDerRoute ? Wert::Wahr : Wert::Falsch};
    } else {
        for (int k = 0; k < 3; ++k)
            v[i++] = Wert{};
    }
    v[i++] = zahl(f.von.breite, kMillionstel);
    v[i++] = zahl(f.von.laenge, kMillionstel);
    v[i++] = zahl(f.nach.breite, kMillionstel);
    v[i++] = zahl(f.nach.laenge, kMillionstel);
    return i;
}

std::size_t wgs84werte(const Route& route, Gruppenwerte& v)
{
    const auto e = wgs84(route);
    if (!e) {
        std::fill_n(v.begin(), std::size(kWgs84Felder), Wert{});
        return std::size(kWgs84Felder);
    }
    v[0] = zahl(e->entfernungKm);
    v[1] = zahl(e->anfangskurs);
    v[2] = zahl(e->endkurs);
    v[3] = zahl(e->abweichungProzent);
    return 4;
}

std::size_t loxodromenwerte(const std::optional<Loxodromenfakten>& l, Gruppenwerte& v)
{
    if (!l) {
        std::fill_n(v.begin(), std::size(kLoxodromenFelder), Wert{});
        return std::size(kLoxodromenFelder);
    }
    v[0] = zahl(l->kurs);
    v[1] = zahl(l->entfernungKm);
    v[2] = zahl(l->mehrKm);
    v[3] = zahl(l->mehrProzent);
    return 4;
}

std::size_t missweisungswerte(const Route& route, const std::optional<Missweisung>& mw, Gruppenwerte& v)
{
    v[0] = mw ? zahl(mw->bei(route.startpunkt())) : Wert{};
    v[1] = mw ? zahl(mw->bei(route.zielpunkt())) : Wert{};
    return 2;
}

} // namespace

std::optional<Missweisung> missweisungDer(const Ausgabeoptionen& o)
{
    if (!o.missweisung)
        return std::nullopt;
    return Missweisung(*o.missweisung);
}

Wert mwKurs(const Wegpunkt& p, const Missweisung& mw)
{
    if (!p.weiter)
        return {};
    return zahl(kursGerundet(mw.magnetischerKurs(p.weiter->kurs, p.punkt)));
}

std::size_t werteDerGruppe(Feldgruppe gruppe, const Route& route, Gruppenwerte& v,
                           const std::optional<Missweisung>& mw)
{
    switch (gruppe) {
    case Feldgruppe::Route:
        return routenwerte(route, v);
    case Feldgruppe::Wgs84:
        return wgs84werte(route, v);
    case Feldgruppe::Loxodrome:
        return loxodromenwerte(loxodromenfakten(route), v);
    case Feldgruppe::Wgs84Loxodrome:
        return loxodromenwerte(wgs84Loxodrome(route), v);
    case Feldgruppe::Missweisung:
        return missweisungswerte(route, mw, v);
    case Feldgruppe::Orte: // texts, not numbers
    case Feldgruppe::Treffer:
    case Feldgruppe::Id:
        break;
    }
    return 0;
}

std::vector<Feldgruppe> gefragteGruppen(const Ausgabeoptionen& o)
{
    std::vector<Feldgruppe> gruppen;
    for (const Feldgruppeneintrag& e : kFeldgruppen)
        if (gefragt(e.gruppe, o))
            gruppen.push_back(e.gruppe);
    return gruppen;
}

std::size_t anzahlFelder(const std::vector<Feldgruppe>& gruppen)
{
    std::size_t n = 0;
    for (const Feldgruppe g : gruppen)
        n += felderDer(g).size();
    return n;
}

char* schreibeWert(char* p, const Wert& v, std::string_view leer)
{
    switch (v.art) {
    case Wert::Zahl:
        if (char* ende = schreibeZahlMitPunkt(p, v.zahl, v.stellen))
            return ende;
        break;
    case Wert::Wahr:
        return schreibeText(p, "true");
    case Wert::Falsch:
        return schreibeText(p, "false");
    case Wert::Nichts:
        break;
    }
    return schreibeText(p, leer);
}

} // namespace grosskreis
