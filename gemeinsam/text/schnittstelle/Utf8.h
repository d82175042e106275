// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding one UTF-8 sequence, for the readers and writers of texts that
// come from outside: pasted positions, and messages that name the input.
#pragma once

#include <cstddef>
#include <string_view>

namespace grosskreis {

struct Codepunkt {
    char32_t wert;
    std::size_t laenge; // bytes; 0 where no well-formed sequence starts
};

// The code point at s[i] and its length in bytes; length 0 for anything that
// is not well-formed UTF-8: a stray or truncated byte, overlong forms,
// surrogates and anything beyond U+10FFFF (RFC 3629, table 3-7 of Unicode).
inline Codepunkt dekodiere(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) {
        return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
    };
    const unsigned b0 = byte(0);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t laenge = 0;
    unsigned min1 = 0x80, max1 = 0xBF; // range of the second byte
    char32_t wert = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        laenge = 2;
        wert = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        laenge = 3;
        wert = b0 & 0x0F;
        if (b0 == 0xE0)
            min1 = 0xA0; // no overlong forms
        if (b0 == 0xED)
            max1 = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        laenge = 4;
        wert = b0 & 0x07;
        if (b0 == 0xF0)
            min1 = 0x90; // no overlong forms
        if (b0 == 0xF4)
            max1 = 0x8F; // nothing beyond U+10FFFF
    } else {
        return {0, 0};
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        const unsigned b = byte(k);
        const unsigned lo = k == 1 ? min1 : 0x80, hi = k == 1 ? max1 : 0xBF;
        if (b < lo || b > hi)
            return {0, 0};
        wert = (wert << 6) | (b & 0x3F);
    }
    return {wert, laenge};
}

} // namespace grosskreis
