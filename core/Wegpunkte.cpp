// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wegpunkte.h"

#include "Loxodrome.h"

#include <algorithm>

namespace grosskreis {

Wegpunkte wegpunkte(const Route& route, const std::optional<Teilung>& teilung)
{
    std::vector<Routenort> orte;
    Wegpunkte ergebnis;
    if (teilung && teilung->art == Teilung::Art::Meridiane) {
        orte = route.meridiankreuzungen(teilung->schritt);
        ergebnis.entlangMeridian = !route.breiteAmMeridian(0).has_value();
    } else if (teilung) {
        const long double km = std::max(teilung->schritt, kKleinsterAbstand) *
                               (teilung->art == Teilung::Art::Seemeilen ? KmJeSeemeile : 1.0L);
        orte = route.routenorteImAbstand(static_cast<double>(km / Erdradius));
    }

    std::vector<Wegpunkt>& punkte = ergebnis.punkte;
    punkte.reserve(orte.size() + 2);
    punkte.push_back({route.startpunkt(), 0, std::nullopt, 0});
    for (const Routenort& o : orte) {
        const auto km = static_cast<double>(o.winkel * Erdradius);
        punkte.push_back({o.punkt, hundertstel(km), std::nullopt, km});
    }
    punkte.push_back({route.zielpunkt(), route.entfernungKm(), std::nullopt, route.kugelentfernungKm()});
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        const Loxodrome l = loxodrome(punkte[i].punkt, punkte[i + 1].punkt);
        punkte[i].weiter = Schlag{kursGerundet(l.kurs), hundertstel(l.entfernungKm), l.entfernungKm};
    }
    return ergebnis;
}

std::string wegpunktname(std::size_t i, std::size_t anzahl)
{
    if (i == 0)
        return "von";
    if (i + 1 == anzahl)
        return "nach";
    std::string nummer = std::to_string(i);
    return "WP" + std::string(nummer.size() < 2 ? 1 : 0, '0') + nummer;
}

} // namespace grosskreis
