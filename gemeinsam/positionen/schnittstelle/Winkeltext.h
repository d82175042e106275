// SPDX-License-Identifier: GPL-3.0-or-later
// Angles as the program writes them: for display (dmsText, dmText), and as
// the calculator's three selectors take them (auswahltexte). The way back,
// positions as people write them, is Positionstext.h.
//
// GeographicLib's DMS writes numbers through C++ streams: where the global
// C++ locale is not the classic one, every function here makes it so for
// the length of its call.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace grosskreis {

// An angle for display: whole degrees, minutes and seconds with the
// seconds rounded to `sekundenstellen` decimals (0 to 11; outside that range
// the nearer end), trailing zeros and a bare separator dropped, the
// hemisphere letter last: N/S for a latitude (`breite`), E/W for a
// longitude. An angle that rounds to zero counts as N or E. Examples with
// the separator ",":
//   49.305833, 1 -> "49° 18′ 21″ N"      -33.8666667, 0 -> "33° 52′ 0″ S"
//   8.4530556, 0 -> "8° 27′ 11″ E"       8.4531, 2 -> "8° 27′ 11,16″ E"
//   59.9999999, 3 -> "60° 0′ 0″ N"  (the rounding carries into minutes and degrees)
// Throws Fehler "Ungültige Gleitkommaoperation" for NaN and infinities.
std::string dmsText(double grad, bool breite, std::string_view trenner, int sekundenstellen);

// An angle in the navigator's form: whole degrees and minutes with one
// decimal (two digits before the separator), then the hemisphere letter, as
// dmsText() treats it. With the separator ",":
//   -33.8666667 -> "33° 52,0′ S"     150.0875 -> "150° 05,3′ E"
//   59.999999 -> "60° 00,0′ N"  (the rounding carries into the degrees)
// Throws Fehler "Ungültige Gleitkommaoperation" for NaN and infinities.
std::string dmText(double grad, bool breite, std::string_view trenner);

// The three selector texts (degrees, minutes, seconds) for an angle, written
// as core's zahlZuText writes numbers: whole numbers plain, the seconds
// rounded to thousandths with `trenner` and without trailing zeros. The
// calculator adds the three whatever their signs, ((minutes / 60 + degrees)
// + seconds / 3600), so a negative angle puts the minus sign on every part
// that is not zero; a zero part is "0", never "-0":
//   49.305833 -> {"49", "18", "20,999"}     -33.8666667 -> {"-33", "-52", "0"}
//   -0.5 -> {"0", "-30", "0"}
// Read back that way, the texts give the angle within 0.0005″ (for angles of
// up to a few thousand degrees; beyond that a double no longer holds a
// thousandth of a second). Throws Fehler "Ungültige Gleitkommaoperation" for
// NaN and infinities.
std::array<std::string, 3> auswahltexte(double grad, std::string_view trenner);

} // namespace grosskreis
