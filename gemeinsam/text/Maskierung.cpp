// SPDX-License-Identifier: GPL-3.0-or-later
#include "Maskierung.h"

#include "Utf8.h"

#include <cstdint>

namespace grosskreis {

namespace {

void haengeHexAn(std::string& ziel, std::uint8_t b)
{
    constexpr char kZiffern[] = "0123456789abcdef";
    ziel += "\\x";
    ziel += kZiffern[b >> 4];
    ziel += kZiffern[b & 0xf];
}

} // namespace

void haengeSichtbarAn(std::string& ziel, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        if (b >= 0x20 && b < 0x7f && b != '\\') { // the common case: printable ASCII
            ziel += static_cast<char>(b);
            ++i;
            continue;
        }
        switch (b) {
        case '\\':
            ziel += "\\\\";
            ++i;
            continue;
        case '\n':
            ziel += "\\n";
            ++i;
            continue;
        case '\r':
            ziel += "\\r";
            ++i;
            continue;
        case '\t':
            ziel += "\\t";
            ++i;
            continue;
        default:
            break;
        }
        const std::size_t laenge = b < 0x80 ? 0 : dekodiere(text, i).laenge;
        const bool c1 = laenge == 2 && b == 0xc2 && static_cast<std::uint8_t>(text[i + 1]) < 0xa0;
        if (laenge == 0 || c1) {
            // A control character or a byte outside valid UTF-8; a C1
            // control shows both of its bytes.
            const std::size_t bytes = c1 ? 2 : 1;
            for (std::size_t k = 0; k < bytes; ++k)
                haengeHexAn(ziel, static_cast<std::uint8_t>(text[i + k]));
            i += bytes;
            continue;
        }
        ziel.append(text.substr(i, laenge));
        i += laenge;
    }
}

std::string sichtbar(std::string_view text)
{
    std::string s;
    s.reserve(text.size() + 8);
    haengeSichtbarAn(s, text);
    return s;
}

bool istUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t laenge = dekodiere(text, i).laenge;
        if (laenge == 0)
            return false;
        i += laenge;
    }
    return true;
}

} // namespace grosskreis
