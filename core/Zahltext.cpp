// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahltext.h"

#include "Fehler.h"
#include "Konventionen.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace grosskreis {

namespace {

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int kExakteZehnerpotenz = 27;

long double zehnHoch(int n)
{
    static const auto tabelle = [] {
        std::array<long double, kExakteZehnerpotenz + 1> t{};
        long double p = 1;
        for (auto& v : t) {
            v = p;
            p *= 10;
        }
        return t;
    }();
    return tabelle[static_cast<std::size_t>(n)];
}

// The process locale may use a comma; the digits we hand to strtold are
// always in "C" notation.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

long double textZuZahl(std::string_view text, std::string_view trenner)
{
    const auto abgelehnt = [&]() -> long double { throw Fehler(meldung::keinGleitkommawert(text)); };
    if (trenner.empty())
        return abgelehnt();

    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';

    // Mantissa: up to 19 digits (not counting leading zeros, which carry no
    // value) are gathered in `m` as they are read; a longer one is read
    // again below. The digits after the separator are counted in
    // `nachkomma`.
    const std::size_t mantisse = i;
    std::uint64_t m = 0;
    std::size_t stellen = 0;
    bool ziffernGesehen = false;
    bool trennerGesehen = false;
    long long nachkomma = 0;
    for (;;) {
        if (i < n && istZiffer(text[i])) {
            ziffernGesehen = true;
            if (stellen > 0 || text[i] != '0') {
                if (stellen < 19)
                    m = m * 10 + static_cast<std::uint64_t>(text[i] - '0');
                ++stellen;
            }
            if (trennerGesehen)
                ++nachkomma;
            ++i;
        } else if (!trennerGesehen && text.substr(i, trenner.size()) == trenner) {
            trennerGesehen = true;
            i += trenner.size();
        } else {
            break;
        }
    }
    const std::size_t mantisseEnde = i;
    if (!ziffernGesehen && !trennerGesehen)
        return abgelehnt();

    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegativ = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            expNegativ = text[i++] == '-';
        if (i >= n || !istZiffer(text[i]))
            return abgelehnt();
        // Stop growing an absurd exponent. The cap lies far beyond any count
        // of digits a text can hold, so the digits can never pull a capped
        // exponent back into range.
        for (; i < n && istZiffer(text[i]); ++i)
            if (exponent < 1'000'000'000'000'000)
                exponent = exponent * 10 + (text[i] - '0');
        if (expNegativ)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return abgelehnt();

    // The significant digits without trailing zeros (those go into the
    // exponent), as a number where they fit in 19 digits.
    long long zehner = exponent - nachkomma;
    std::string ziffern;
    if (stellen <= 19) {
        if (m == 0)
            return negativ ? -0.0L : 0.0L;
        while (m % 10 == 0) {
            m /= 10;
            ++zehner;
        }
    } else {
        for (std::size_t k = mantisse; k < mantisseEnde; ++k)
            if (istZiffer(text[k]) && (!ziffern.empty() || text[k] != '0'))
                ziffern += text[k];
        while (ziffern.back() == '0') {
            ziffern.pop_back();
            ++zehner;
        }
        if (ziffern.size() <= 19) {
            std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), m);
            ziffern.clear();
        }
    }

    long double wert;
    if (ziffern.empty() && zehner >= -kExakteZehnerpotenz && zehner <= kExakteZehnerpotenz) {
        // Fast path: an integer of at most 19 digits and a power of ten are
        // both exact in the extended format, so one multiplication or
        // division rounds correctly.
        const auto mm = static_cast<long double>(m);
        if (zehner == 0)
            wert = mm; // whole numbers, the common case
        else if (zehner > 0)
            wert = mm * zehnHoch(static_cast<int>(zehner));
        else
            wert = mm / zehnHoch(static_cast<int>(-zehner));
    } else {
        std::string c = ziffern.empty() ? std::to_string(m) : ziffern;
        c += 'e';
        c += std::to_string(zehner);
        errno = 0;
        wert = strtold_l(c.c_str(), nullptr, cLocale());
        if (errno == ERANGE && std::isinf(wert))
            return abgelehnt(); // beyond the extended range
    }
    return negativ ? -wert : wert;
}

void ueberlauf()
{
    wirf(meldung::Ueberlauf);
}

std::string zahlZuText(double wert, std::string_view trenner)
{
    if (wert == 0)
        wert = 0;                // no "-0"
    std::array<char, 64> puffer; // only read where to_chars wrote
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::general, 15);
    (void)fehler;                          // 64 characters always suffice
    std::string text(puffer.data(), ende); // short enough to need no allocation
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos && trenner != ".")
        text.replace(punkt, 1, trenner);
    return text;
}

std::string zweiStellenText(double wert, std::string_view trenner)
{
    if (!std::isfinite(wert))
        return {};
    double x = hundertstel(wert);
    if (x == 0)
        x = 0;                    // no "-0,00"
    std::array<char, 400> puffer; // the largest double has 309 digits before the point
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed, 2);
    (void)fehler; // 400 characters always suffice
    std::string text(puffer.data(), ende);
    text.replace(text.size() - 3, 1, trenner);
    return text;
}

} // namespace grosskreis
