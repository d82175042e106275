// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from the input shown safely on a terminal.
//
// A rejected text is part of its message, and that message goes to the
// terminal (stderr) or into a line-oriented answer ("Fehler: ..."). Raw, it
// could hold a line break that forges a second line, escape sequences that
// drive the terminal, or bytes that are not UTF-8 at all. sichtbar() turns
// every such byte into a visible escape:
//
//     \      ->  \\                (so the mapping can be undone)
//     LF CR TAB  ->  \n \r \t
//     other C0 controls, DEL  ->  \xHH   (e.g. \x1b, \x00, \x7f)
//     C1 controls U+0080..U+009F  ->  \xc2\xHH   (each of their two bytes)
//     bytes that are not part of valid UTF-8  ->  \xHH   (e.g. \xff)
//
// Everything else, including every other valid UTF-8 character, stays as it
// is. The result is valid UTF-8 without any control character, and each
// \xHH stands for exactly one byte of the original.
#pragma once

#include <string>
#include <string_view>

namespace grosskreis {

std::string sichtbar(std::string_view text);

// Appends sichtbar(text) to `ziel`.
void haengeSichtbarAn(std::string& ziel, std::string_view text);

// Whether `text` is valid UTF-8 (no overlong forms, surrogates or code
// points beyond U+10FFFF).
bool istUtf8(std::string_view text);

} // namespace grosskreis
