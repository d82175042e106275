// SPDX-License-Identifier: GPL-3.0-or-later
#include "Teilungstext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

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

std::string_view ohneLeerraum(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<Teilung> teilungAus(std::string_view text)
{
    text = ohneLeerraum(text);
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
        const auto zahl = zahlAus(ohneLeerraum(text.substr(0, text.size() - e.ende.size())));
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

} // namespace grosskreis
