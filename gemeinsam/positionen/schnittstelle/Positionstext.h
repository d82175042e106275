// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as people paste them; the program's own way of writing angles
// is Winkeltext.h.
//
// Problem. Coordinates come from maps, web pages, GPS units and
// spreadsheets, each in its own notation. lesePositionen() reads one
// position (latitude, then longitude) or two (start, then destination) from
// one text; lesePosition() reads exactly one. A text that cannot be read
// for certain is rejected with a German message, never guessed at.
//
// Notation. A position is a latitude and a longitude in degrees, north and
// east positive. One angle is written in one of these forms:
//   - decimal degrees, with an optional sign (+, -, or the minus sign
//     U+2212) and an optional degree symbol:
//         49.305833   -33.8688   151.2093°
//     also with an exponent, as Python and C write numbers: a small e, its
//     sign if any and digits, or a capital E with its sign (a capital E
//     without one is east, as in N49E8):
//         7e-05   1e1   1.5E+1   -3.2e1   4,93e1
//     An exponent belongs to decimal degrees alone, not to an angle with
//     minutes or seconds (49°1e1' is rejected); a value beyond the range is
//     rejected as any other (1e300), one too small for a double is 0 (1e-400).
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
//   - degrees, minutes and perhaps seconds run together with the letter,
//     as flight plans and aviation charts write them: two digits for the
//     degrees of a latitude, three for those of a longitude, two for the
//     minutes, two for the seconds, decimals (point or comma) only at the
//     end; the letter before or after, with or without a space:
//         4918N 00827E   491821N 0082711E   4918.35N   N4918.3 E00827.2
//         4918N00827E   N 4918.3   3352S15112W
//     So a number with a letter and four or more digits before its
//     decimals is always this form, and must have four or six digits with
//     N or S, five or seven with E, W or O: 4918N0827E is rejected (a
//     longitude needs 00827E), and 0049N is 0° 49′ N (49° N is N 49 or
//     049N). Up to three digits are degrees, as before: N 049.5.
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
// geo URIs (RFC 5870). A text whose first word begins with "geo:" (in any
// case) is one geo URI, or for lesePositionen() two separated by white
// space, and nothing else:
//     geo:49.3,8.45   GEO:49.3,8.45,120;crs=wgs84;u=35   geo:-33.8688,151.2093;name=x
// Latitude and longitude are decimal degrees with a point and an optional
// minus (no exponent, no plus); a height after them is read and left
// aside. crs may only be wgs84 (any case), u (the uncertainty in metres) a
// number; other parameters are left aside; crs and u at most once each, in
// any order. No spaces inside, nothing after the parameters (the "?q=…"
// some phones add is rejected). GeoUri.h has the whole grammar.
//
// Not accepted: lower-case or spelled-out hemisphere letters, a sign together
// with a hemisphere letter (-33 S), nan and inf, text around the
// coordinates, brackets, and anything that is not valid UTF-8.
//
// Special cases and ranges. Latitudes lie in [-90, 90], longitudes in
// [-180, 180], both ends included; nothing is normalised. A text longer than
// kMaxPositionstext bytes is rejected unread. Numbers are read without the
// C++ locale, so a global locale with a decimal comma changes nothing.
//
// Errors. Every rejected text throws Fehler. The message names the whole
// text in »…« and says what was wrong or expected, e.g.
//   Keine Position erkannt in »49.5«: erwartet Breite und Länge, gefunden 1 Winkel
//   Keine Position erkannt in »95 8«: Breite außerhalb von -90° bis 90°: »95«
//   Keine Position erkannt in »49°60' 8°«: Minuten müssen kleiner als 60 sein: »49°60'«
//   Keine Position erkannt in »geo:49.3,8.45;crs=nad27«: geo-URI: Koordinatensystem »nad27« nicht …
//   Die Position »52,52 13,40« ist mehrdeutig: …
// Only a text beyond kMaxPositionstext is named by its beginning and "…".
#pragma once

#include "Route.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// Longest text the readers look at, in bytes.
inline constexpr std::size_t kMaxPositionstext = 1000;

// One or two positions (core's Punkt, degrees): start, then destination. Throws Fehler.
std::vector<Punkt> lesePositionen(std::string_view text);

// Exactly one position. Throws Fehler, also for a text with two.
Punkt lesePosition(std::string_view text);

} // namespace grosskreis
