// SPDX-License-Identifier: GPL-3.0-or-later
#include "Winkeltext.h"

#include "Fehler.h"
#include "Gebietsschema.h"
#include "Zahltext.h"

#include <GeographicLib/DMS.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace grosskreis {

namespace {

using GeographicLib::DMS;

// An angle's magnitude split into whole degrees, whole minutes and the
// seconds rounded to `stellen` decimals (C notation, without trailing
// zeros), the rounding carried into minutes and degrees.
struct Zerlegung {
    bool negativ;
    double grad;
    int minuten;
    std::string sekunden;
};

// An angle's magnitude as GeographicLib writes it, down to `bis` with
// `stellen` decimals: the whole degrees with the carry, and the rest after
// them ("MM:SS.fff", "MM.m"). GeographicLib rounds the fraction (ties to
// even) and carries; given only the fraction, its degrees are 0 or 1 and fit
// any integer type.
struct Bruchteil {
    double grad;
    std::string rest;
};

Bruchteil kodiere(double grad, DMS::component bis, unsigned stellen)
{
    if (!std::isfinite(grad))
        wirf(meldung::UngueltigeOperation);
    const double betrag = std::fabs(grad);
    const double ganz = std::floor(betrag);
    std::string s;
    {
        const KlassischesGebietsschema klassisch;
        s = DMS::Encode(betrag - ganz, bis, stellen, DMS::NONE, ':');
    }
    const std::size_t d = s.find(':');
    int uebertrag = 0;
    if (d == std::string::npos || std::from_chars(s.data(), s.data() + d, uebertrag).ec != std::errc())
        wirf(meldung::UngueltigeOperation);
    return {ganz + uebertrag, s.substr(d + 1)};
}

Zerlegung zerlegeWinkel(double grad, int stellen)
{
    const Bruchteil b = kodiere(grad, DMS::SECOND, static_cast<unsigned>(stellen));
    // "MM:SS" or "MM:SS.fff"
    const std::string& s = b.rest;
    const std::size_t d = s.find(':');
    int minuten = 0;
    if (d == std::string::npos || std::from_chars(s.data(), s.data() + d, minuten).ec != std::errc())
        wirf(meldung::UngueltigeOperation);
    std::string sekunden = s.substr(d + 1);
    if (sekunden.find('.') != std::string::npos) {
        while (sekunden.back() == '0')
            sekunden.pop_back();
        if (sekunden.back() == '.')
            sekunden.pop_back();
    }
    while (sekunden.size() > 1 && sekunden[0] == '0' && sekunden[1] != '.')
        sekunden.erase(0, 1);

    Zerlegung z{false, b.grad, minuten, std::move(sekunden)};
    z.negativ = grad < 0 && !(z.grad == 0 && z.minuten == 0 && z.sekunden == "0");
    return z;
}

std::string mitTrenner(std::string_view zahl, std::string_view trenner)
{
    std::string s;
    for (const char c : zahl) {
        if (c == '.')
            s += trenner;
        else
            s += c;
    }
    return s;
}

} // namespace

std::string dmsText(double grad, bool breite, std::string_view trenner, int sekundenstellen)
{
    const Zerlegung z = zerlegeWinkel(grad, std::clamp(sekundenstellen, 0, 11));
    std::string s = zahlZuText(z.grad, trenner);
    s += "° ";
    s += std::to_string(z.minuten);
    s += "′ ";
    s += mitTrenner(z.sekunden, trenner);
    s += "″ ";
    s += breite ? (z.negativ ? 'S' : 'N') : (z.negativ ? 'W' : 'E');
    return s;
}

std::string dmText(double grad, bool breite, std::string_view trenner)
{
    const Bruchteil b = kodiere(grad, DMS::MINUTE, 1); // "MM.m"
    const bool null = b.grad == 0 && b.rest == "00.0";
    std::string t = zahlZuText(b.grad, trenner);
    t += "° ";
    t += mitTrenner(b.rest, trenner);
    t += "′ ";
    t += breite ? (grad < 0 && !null ? 'S' : 'N') : (grad < 0 && !null ? 'W' : 'E');
    return t;
}

std::array<std::string, 3> auswahltexte(double grad, std::string_view trenner)
{
    const Zerlegung z = zerlegeWinkel(grad, 3);
    std::array<std::string, 3> t{zahlZuText(z.grad, trenner), std::to_string(z.minuten),
                                 mitTrenner(z.sekunden, trenner)};
    if (z.negativ)
        for (std::string& teil : t)
            if (teil != "0")
                teil.insert(0, 1, '-');
    return t;
}

} // namespace grosskreis
