#include "Maskierung.h"

#include <cstdint>

namespace grosskreis {

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when
// its first byte does not start one (RFC 3629, table 3-7 of Unicode).
std::size_t utf8Laenge(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t b0 = byte(0);
    if (b0 < 0x80)
        return 1;
    std::size_t laenge = 0;
    std::uint8_t min = 0x80, max = 0xbf; // range of the second byte
    if (b0 >= 0xc2 && b0 <= 0xdf) {
        laenge = 2;
    } else if (b0 >= 0xe0 && b0 <= 0xef) {
        laenge = 3;
        if (b0 == 0xe0)
            min = 0xa0; // no overlong forms
        if (b0 == 0xed)
            max = 0x9f; // no surrogates
    } else if (b0 >= 0xf0 && b0 <= 0xf4) {
        laenge = 4;
        if (b0 == 0xf0)
            min = 0x90; // no overlong forms
        if (b0 == 0xf4)
            max = 0x8f; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < laenge || byte(1) < min || byte(1) > max)
        return 0;
    for (std::size_t i = 2; i < laenge; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return laenge;
}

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
        const std::size_t laenge = b < 0x80 ? 0 : utf8Laenge(text.substr(i));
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
        const std::size_t laenge = utf8Laenge(text.substr(i));
        if (laenge == 0)
            return false;
        i += laenge;
    }
    return true;
}

} // namespace grosskreis
