// SPDX-License-Identifier: GPL-3.0-or-later
// The values of the command line's questions of direction, as it writes
// them: a course (--kurs, the batch lines of --direkt), a distance with its
// unit (--entfernung, --umkreis, the batch lines), how many places
// (--naechste) and which kind (--art). Each reader throws Fehler with a
// German message that names the text where it is wrong.
#pragma once

#include "Ortsverzeichnis.h"

#include <cstddef>
#include <string_view>

namespace grosskreis {

// The most places --naechste lists.
inline constexpr std::size_t kMeisteNaechste = 1000;

// A course in degrees from 0 to 360, both included (0 and 360 are both due
// north): a decimal number with a point or a comma, a degree sign after it
// if wanted ("90", "87,5", "270°"). Throws Fehler for anything else, for a
// negative course and one beyond 360.
double kursAus(std::string_view text);

// A distance in km: a decimal number with a point or a comma and one of the
// units km, sm (or nm, nautical miles of 1.852 km) and mi (statute miles of
// 1.609344 km), in any case, with or without a space ("500km", "300 sm",
// "200mi"). Throws Fehler for a number without a unit, a negative number,
// a text that is no number and anything not finite.
double entfernungAus(std::string_view text);

// --naechste: a whole number from 1 to kMeisteNaechste. Throws Fehler.
std::size_t anzahlAus(std::string_view text);

// --art: "flughafen" or "stadt". Throws Fehler.
Ort::Art ortsartAus(std::string_view text);

} // namespace grosskreis
