// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz run must end in: a result that reads back as numbers in
// range, or one of the program's own messages. Anything else aborts.
#pragma once

#include <string_view>

namespace grosskreis::fuzz {

// Course and distance texts as Berechne writes them with `trenner`.
void pruefeErgebnis(std::string_view kurs, std::string_view entfernung, std::string_view trenner);

// A message the calculation may raise.
void pruefeMeldung(std::string_view meldung);

} // namespace grosskreis::fuzz
