// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as people paste them, and angles as the program writes them.
//
// Problem. Coordinates come from maps, web pages, GPS units and
// spreadsheets, each in its own notation. lesePositionen() reads one
// position (latitude, then longitude) or two (start, then destination) from
// one text; lesePosition() reads exactly one. A text that cannot be read
// for certain is rejected with a German message, never guessed at.
// dmsText(), dmText() and auswahltexte() go the other way: an angle as the
// program shows it, and as the calculator's three selectors take it.
//
// Notation. A position is a latitude and a longitude in degrees, north and
// east positive. One angle is written in one of these forms:
//   - decimal degrees, with an optional sign (+, -, or the minus sign
//     U+2212) and an optional degree symbol:
//         49.305833   -33.8688   151.2093°
//   - degrees, minutes, seconds marked by symbols, with or without spaces
//     between the parts; the last part may also go without its symbol:
//         49°18'21"   49° 18′ 21″   8°27'11.5"   49°18.35'   N 49° 18.350
//     degrees: °  º  ˚  d  D;  minutes: '  ′  ’  ‘  ´  `;
//     seconds: "  ″  ”  “  or two minute symbols ('')
//   - parts separated by colons: 49:18:21, 49:18.35
//   - with a hemisphere letter before or after the angle: N and S for a
//     latitude, E and W for a longitude, and O (German "Ost") for east:
//         49°18'21"N   N 49 18 21   33°52'S   W 74 0 21   8° 27′ O
//     With a letter the parts may also be separated by spaces alone
//     (N 49 18 21); without one, spaced numbers are separate angles.
//   Only the last part of an angle may have decimals; minutes and seconds
//   must be below 60. Letters are capitals ("n 49" is rejected).
// Angles and positions are separated by white space (spaces, tabs, line
// breaks, no-break and thin spaces), a comma or a semicolon; leading and
// trailing white space is ignored, a separator without an angle on both
// sides is not. Either every angle carries a hemisphere letter or none does.
// Without letters a position is latitude, then longitude; with letters the
// two may come in either order.
//
// The decimal comma. The point is always a decimal point. A comma between
// two digits may be a decimal comma or a separator, and a text is read with
// every choice of roles for its commas, one by one. If all readings that
// give valid positions give the same positions, those count; if two give
// different ones, the text is ambiguous and is rejected ("ist mehrdeutig").
// So »49,305833 8,453056« is one position (as two positions the longitudes
// would lie beyond 180°), »49,5« is the position 49° N 5° E, »49,5,8« is
// ambiguous (49.5° N 8° E or 49° N 5.8° E), and »52,52 13,40« (either one
// position with decimal commas or two with comma separators) is ambiguous
// for lesePositionen() but one position for lesePosition(). A point
// (52.52 13.40) or a comma followed by a space (52, 52) removes the doubt.
//
// Bare numbers in a marked text. Once a text marks its parts (°, ′, ″ or
// hemisphere letters), a number without a symbol after a marked part may
// continue that angle or, with the bare numbers after it, start the next
// one; a letter in front may take one, two or no spaced numbers after it.
// These choices are readings too: »49°18' 8 27« (49°18′8″ and 27°, or
// 49°18′ and 8°27′) and »N 49 18 8 27 E« are ambiguous, while
// »49° 18 8° 27« and »N 49° 18.350 E 008° 27.183« have one valid reading.
//
// Not accepted: lower-case or spelled-out hemisphere letters, a sign together
// with a hemisphere letter (-33 S), exponents (1e2), nan and inf, text
// around the coordinates, brackets, and anything that is not valid UTF-8.
//
// Special cases and ranges. Latitudes lie in [-90, 90], longitudes in
// [-180, 180], both ends included; nothing is normalised. A text longer than
// kMaxPositionstext bytes is rejected unread. GeographicLib's DMS reads and
// writes numbers through C++ streams: where the global C++ locale is not the
// classic one, every function here makes it so for the length of its call.
//
// Errors. Every rejected text throws Fehler. The message names the whole
// text in »…« and says what was wrong or expected, e.g.
//   Keine Position erkannt in »49.5«: erwartet Breite und Länge, gefunden 1 Winkel
//   Keine Position erkannt in »95 8«: Breite außerhalb von -90° bis 90°: »95«
//   Keine Position erkannt in »49°60' 8°«: Minuten müssen kleiner als 60 sein: »49°60'«
//   Die Position »52,52 13,40« ist mehrdeutig: …
// Only a text beyond kMaxPositionstext is named by its beginning and "…".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// Degrees, north and east positive.
struct Position {
    double breite;
    double laenge;
};

// Longest text the readers look at, in bytes.
inline constexpr std::size_t kMaxPositionstext = 1000;

// One or two positions: start, then destination. Throws Fehler.
std::vector<Position> lesePositionen(std::string_view text);

// Exactly one position. Throws Fehler, also for a text with two.
Position lesePosition(std::string_view text);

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
