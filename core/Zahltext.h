// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between coordinate texts and numbers, in the user's notation.
//
// The decimal separator is passed in (a comma in a German locale, a point in
// "C"); it may be any non-empty UTF-8 sequence. Neither function looks at the
// process locale, so results do not depend on setlocale().
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace grosskreis {

// Reads a number written as
//     spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits+] spaces*
// where the part before the exponent must hold at least one digit or the
// separator (so "," alone reads as 0). Only the space character counts as
// space. The value is read into the extended format: a text beyond its range
// (such as 1E5000) is rejected, a text below it reads as zero.
//
// Throws Fehler "'<text>' ist kein gültiger Gleitkommawert" for anything else.
long double textZuZahl(std::string_view text, std::string_view trenner);

// Stores an extended value as a double; throws Fehler "Gleitkommaüberlauf"
// when it does not fit (1E400). Values below the smallest double become zero
// or subnormal without complaint, as the hardware stores them.
[[noreturn]] void ueberlauf();
inline double alsDouble(long double wert)
{
    const auto d = static_cast<double>(wert);
    if (std::isinf(d) && !std::isinf(wert))
        ueberlauf();
    return d;
}

// Writes a double in general format with at most 15 significant digits and
// positional notation for the magnitudes the calculation produces: trailing
// zeros and a bare separator are dropped (498.08 -> "498,08", 715 -> "715").
// Negative zero is written "0".
std::string zahlZuText(double wert, std::string_view trenner);

// A figure as the map window and GPX descriptions show it: rounded to
// hundredths as the calculator rounds (ties to even), written with exactly
// two decimals in positional notation: 17011.59 -> "17011,59", 0.1 ->
// "0,10", 360 -> "360,00". Never "-0,00"; "" for a value that is not
// finite.
std::string zweiStellenText(double wert, std::string_view trenner);

} // namespace grosskreis
