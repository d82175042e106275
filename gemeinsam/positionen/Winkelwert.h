// SPDX-License-Identifier: GPL-3.0-or-later
// The value of an angle the position reader has taken apart.
//
// The doubles are those GeographicLib's DMS::Decode gives for the same
// angle written in its own notation, bit for bit, without a string, a
// stream or the C++ locale: a part without decimals digit by digit as DMS
// adds them up, a part with decimals rounded correctly (std::from_chars,
// as the stream's strtod), and the parts put together in DMS's order of
// operations. The reader has checked the angle before (digits, minutes and
// seconds below 60, decimals only in the last part), so none of DMS's own
// complaints can arise. A test holds the two side by side.
#pragma once

#include <array>
#include <string_view>

namespace grosskreis {

// A number as written: its integer digits; where it has decimals, the
// decimal separator ('.' or ',') and the digits after it; where it has an
// exponent, that ("e-05", "E+1"). The views lie in one text, one after the
// other, the separator between the first two.
struct Zahlschrift {
    std::string_view ganz;
    std::string_view bruch = {};
    char trenner = '.';
    std::string_view exponent = {};
};

// The number's value; one too large for a double is the largest double (as
// the stream gave it), one too small for any is zero. Numbers with an
// exponent are new to the reader and have no earlier value to keep: they
// are rounded correctly like those with decimals.
double zahlwert(const Zahlschrift& zahl);

// Degrees, minutes and seconds (each 0 where the angle has no such part)
// as one angle in degrees, negative for a minus sign, S or W.
double winkelwert(const std::array<double, 3>& teile, bool negativ);

} // namespace grosskreis
