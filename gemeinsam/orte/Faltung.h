// SPDX-License-Identifier: GPL-3.0-or-later
// Names and search texts folded into words for comparison, so that "Köln",
// "KOLN" and "köln" meet, and "Koeln" meets "Köln" too.
//
// woerter() splits a UTF-8 text into words at every character that is not a
// letter or a digit (spaces, hyphens, brackets, apostrophes, ...), and folds
// each word: lower case, and letters with diacritics as their base letter
// (é -> e, ñ -> n, ş -> s), by their canonical decomposition in Unicode as
// GLib knows it. Letters without a decomposition that have a usual Latin
// spelling get it: ß -> ss, æ -> ae, œ -> oe, ø -> o, ł -> l, đ and ð -> d,
// þ -> th, ı -> i. With `deutsch`, ä, ö and ü become ae, oe and ue, as German
// writes them without umlauts ("Muenchen", "Zuerich"). Letters of other
// scripts stay, in lower case. Bytes that are not UTF-8 break words like a
// space.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

std::vector<std::string> woerter(std::string_view text, bool deutsch = false);

// Whether `text` has an ä, ö or ü (either case): only then do the German
// words differ from the plain ones.
bool hatUmlaut(std::string_view text);

// Whether `text` has a control character (a byte below 0x20, or DEL) or
// bytes that are not UTF-8: no name has, so such a text names no place.
bool hatFremdeBytes(std::string_view text);

} // namespace grosskreis
