// SPDX-License-Identifier: GPL-3.0-or-later
#include "Faltung.h"

#include "Utf8.h"

#include <glib.h>

namespace grosskreis {

namespace {

// Letters whose usual Latin spelling is no decomposition; nullptr for others.
const char* eigeneSchreibung(char32_t c, bool deutsch)
{
    switch (c) {
    case U'ß':
    case U'ẞ':
        return "ss";
    case U'Æ':
    case U'æ':
        return "ae";
    case U'Œ':
    case U'œ':
        return "oe";
    case U'Ø':
    case U'ø':
        return "o";
    case U'Ł':
    case U'ł':
        return "l";
    case U'Đ':
    case U'đ':
    case U'Ð':
    case U'ð':
        return "d";
    case U'Þ':
    case U'þ':
        return "th";
    case U'ı':
        return "i";
    case U'Ä':
    case U'ä':
        return deutsch ? "ae" : nullptr;
    case U'Ö':
    case U'ö':
        return deutsch ? "oe" : nullptr;
    case U'Ü':
    case U'ü':
        return deutsch ? "ue" : nullptr;
    default:
        return nullptr;
    }
}

// Appends the folded character; false where it breaks a word.
bool haengeGefaltetAn(std::string& wort, char32_t c, bool deutsch)
{
    if (const char* s = eigeneSchreibung(c, deutsch)) {
        wort += s;
        return true;
    }
    const auto u = static_cast<gunichar>(c);
    if (g_unichar_ismark(u))
        return true; // a combining accent: part of the word, dropped
    if (!g_unichar_isalnum(u))
        return false;
    // A base letter with accents keeps the letter; other decompositions
    // (Hangul syllables into their letters) keep the character.
    gunichar zerlegt[G_UNICHAR_MAX_DECOMPOSITION_LENGTH];
    const gsize n = g_unichar_fully_decompose(u, FALSE, zerlegt, G_UNICHAR_MAX_DECOMPOSITION_LENGTH);
    gunichar basis = u;
    if (n > 1) {
        basis = zerlegt[0];
        for (gsize k = 1; k < n; ++k)
            if (!g_unichar_ismark(zerlegt[k]))
                basis = u;
    }
    char utf8[6];
    const gint laenge = g_unichar_to_utf8(g_unichar_tolower(basis), utf8);
    wort.append(utf8, static_cast<std::size_t>(laenge));
    return true;
}

} // namespace

std::vector<std::string> woerter(std::string_view text, bool deutsch)
{
    std::vector<std::string> ergebnis;
    std::string wort;
    const auto wortEnde = [&] {
        if (!wort.empty())
            ergebnis.push_back(std::move(wort));
        wort.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) { // most names are plain ASCII
            if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9'))
                wort += static_cast<char>(b);
            else if (b >= 'A' && b <= 'Z')
                wort += static_cast<char>(b - 'A' + 'a');
            else
                wortEnde();
            ++i;
            continue;
        }
        const Codepunkt c = dekodiere(text, i);
        if (c.laenge == 0 || !haengeGefaltetAn(wort, c.wert, deutsch))
            wortEnde();
        i += c.laenge == 0 ? 1 : c.laenge;
    }
    wortEnde();
    return ergebnis;
}

bool hatUmlaut(std::string_view text)
{
    // ä ö ü Ä Ö Ü are C3 A4, C3 B6, C3 BC, C3 84, C3 96, C3 9C.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '\xc3')
            continue;
        switch (text[i + 1]) {
        case '\xa4':
        case '\xb6':
        case '\xbc':
        case '\x84':
        case '\x96':
        case '\x9c':
            return true;
        default:
            break;
        }
    }
    return false;
}

bool hatFremdeBytes(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Codepunkt c = dekodiere(text, i);
        if (c.laenge == 0 || c.wert < 0x20 || c.wert == 0x7f)
            return true;
        i += c.laenge;
    }
    return false;
}

} // namespace grosskreis
