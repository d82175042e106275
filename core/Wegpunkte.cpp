// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wegpunkte.h"

#include "Loxodrome.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace grosskreis {

namespace {

bool endetMit(std::string_view text, std::string_view ende)
{
    if (text.size() < ende.size())
        return false;
    const std::string_view schluss = text.substr(text.size() - ende.size());
    return std::equal(schluss.begin(), schluss.end(), ende.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// A plain decimal number: digits with at most one point or comma.
std::optional<double> zahlAus(std::string_view text)
{
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    std::string s(text);
    bool trenner = false;
    for (char& c : s) {
        if (c == ',' || c == '.') {
            if (trenner)
                return std::nullopt;
            trenner = true;
            c = '.';
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

} // namespace

std::optional<Teilung> teilungAus(std::string_view text)
{
    struct Einheit {
        std::string_view ende;
        Teilung::Art art;
    };
    constexpr Einheit kEinheiten[] = {
        {"\xc2\xb0", Teilung::Art::Meridiane}, // °
        {"grad", Teilung::Art::Meridiane},     {"km", Teilung::Art::Kilometer},
        {"sm", Teilung::Art::Seemeilen},       {"nm", Teilung::Art::Seemeilen},
    };
    for (const Einheit& e : kEinheiten) {
        if (!endetMit(text, e.ende))
            continue;
        const auto zahl = zahlAus(text.substr(0, text.size() - e.ende.size()));
        if (!zahl)
            return std::nullopt;
        if (e.art == Teilung::Art::Meridiane) {
            if (std::find(std::begin(kMeridianschritte), std::end(kMeridianschritte), *zahl) ==
                std::end(kMeridianschritte))
                return std::nullopt;
        } else if (*zahl < kKleinsterAbstand) {
            return std::nullopt;
        }
        return Teilung{e.art, *zahl};
    }
    return std::nullopt;
}

Wegpunkte wegpunkte(const Arbeitswerte& w, const std::optional<Teilung>& teilung)
{
    std::vector<Routenort> orte;
    Wegpunkte ergebnis;
    if (teilung && teilung->art == Teilung::Art::Meridiane) {
        orte = meridiankreuzungen(w, teilung->schritt);
        ergebnis.entlangMeridian = !breiteAmMeridian(w, 0).has_value();
    } else if (teilung) {
        const long double km = std::max(teilung->schritt, kKleinsterAbstand) *
                               (teilung->art == Teilung::Art::Seemeilen ? KmJeSeemeile : 1.0L);
        orte = routenorteImAbstand(w, static_cast<double>(km / Erdradius));
    }

    std::vector<Wegpunkt>& punkte = ergebnis.punkte;
    punkte.reserve(orte.size() + 2);
    punkte.push_back({startpunkt(w), 0, std::nullopt});
    for (const Routenort& o : orte)
        punkte.push_back({o.punkt, hundertstel(static_cast<double>(o.winkel * Erdradius)), std::nullopt});
    punkte.push_back({zielpunkt(w), w.Entfernung, std::nullopt});
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        const Loxodrome l = loxodrome(punkte[i].punkt, punkte[i + 1].punkt);
        punkte[i].weiter = Schlag{kursGerundet(l.kurs), hundertstel(l.entfernungKm)};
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
