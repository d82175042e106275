// SPDX-License-Identifier: GPL-3.0-or-later
#include "Festkomma.h"

#include "Zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace grosskreis {

namespace {

// Two digits for each of 00..99.
constexpr char kPaare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

char* schreibePaar(char* p, unsigned paar)
{
    std::memcpy(p, kPaare + 2 * paar, 2);
    return p + 2;
}

// The whole part of a number, without leading zeros.
char* schreibeGanz(char* p, std::uint64_t ganz)
{
    if (ganz < 10) {
        *p = static_cast<char>('0' + ganz);
        return p + 1;
    }
    if (ganz < 100)
        return schreibePaar(p, static_cast<unsigned>(ganz));
    if (ganz < 1000) {
        *p = static_cast<char>('0' + ganz / 100);
        return schreibePaar(p + 1, static_cast<unsigned>(ganz % 100));
    }
    if (ganz < 100000) { // four or five digits: the longer distances in km
        const auto g = static_cast<unsigned>(ganz);
        if (g >= 10000)
            p = schreibePaar(p, g / 1000);
        else
            *p++ = static_cast<char>('0' + g / 1000);
        *p++ = static_cast<char>('0' + g / 100 % 10);
        return schreibePaar(p, g % 100);
    }
    return std::to_chars(p, p + 20, ganz).ptr;
}

template <int stellen> char* schreibeFestkomma(char* p, double x)
{
    static_assert(stellen == 2 || stellen == 6);
    constexpr std::uint32_t kTeiler = stellen == 2 ? 100 : 1000000;
    const double skaliert = std::rint(x * kTeiler);
    if (!(std::abs(skaliert) < 1e18)) { // not finite, or far beyond anything computed here
        if (!std::isfinite(skaliert))
            return nullptr;
        const std::string text = zahlZuText(x, ".");
        return std::copy(text.begin(), text.end(), p);
    }
    const bool negativ = skaliert < 0;
    const auto k = static_cast<std::uint64_t>(negativ ? -skaliert : skaliert);
    if (k == 0) {
        *p = '0'; // also for -0.0000001
        return p + 1;
    }
    if (negativ)
        *p++ = '-';
    p = schreibeGanz(p, k / kTeiler);
    const auto bruch = static_cast<std::uint32_t>(k % kTeiler);
    if (bruch == 0)
        return p;
    *p++ = '.';
    if constexpr (stellen == 2) {
        p = schreibePaar(p, bruch);
        return p - (bruch % 10 == 0);
    } else {
        // Six digits in three pairs, then without the trailing zeros.
        schreibePaar(p, bruch / 10000);
        schreibePaar(p + 2, bruch / 100 % 100);
        schreibePaar(p + 4, bruch % 100);
        char* ende = p + 6;
        while (ende[-1] == '0')
            --ende;
        return ende;
    }
}

} // namespace

char* schreibeZahlMitPunkt(char* p, double x, int stellen)
{
    return stellen == kMillionstel ? schreibeFestkomma<kMillionstel>(p, x)
                                   : schreibeFestkomma<kHundertstel>(p, x);
}

std::string zahlMitPunkt(double x, int stellen)
{
    char puffer[kZahlPlatz];
    const char* ende = schreibeZahlMitPunkt(puffer, x, stellen);
    return ende ? std::string(static_cast<const char*>(puffer), ende) : std::string();
}

} // namespace grosskreis
