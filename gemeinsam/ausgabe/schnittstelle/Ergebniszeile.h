// SPDX-License-Identifier: GPL-3.0-or-later
// An answer as one German line, the way the calculator window copies it:
//   "von 49° 18′ 21″ N, 8° 27′ 11″ E nach 52° 31′ 0″ N, 13° 24′ 0″ E: 498,08 km, Kurs 42,27°"
// and with the short names of the places at its ends (either may be empty):
//   "Speyer (49° 19′ 15″ N, 8° 25′ 52″ E) → Berlin (52° 31′ 28″ N, 13° 24′ 38″ E): 498,08 km, Kurs 42,27°"
// Positions with their seconds to three decimals, distance and course as
// the calculator shows them, all with the decimal separator `trenner`.
#pragma once

#include "Route.h"

#include <string>
#include <string_view>

namespace grosskreis {

std::string ergebniszeile(const Route& route, std::string_view trenner, std::string_view von = {},
                          std::string_view nach = {});

} // namespace grosskreis
