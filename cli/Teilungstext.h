// SPDX-License-Identifier: GPL-3.0-or-later
// The division of a route into waypoints as the command line writes it
// (--wegpunkte): the syntax belongs to the command line, the division
// itself (Teilung) to the core.
#pragma once

#include "Wegpunkte.h"

#include <optional>
#include <string_view>

namespace grosskreis {

// Reads a division as the command line takes it: "10°" (or "10grad", one of
// kMeridianschritte), "500km", "300sm" (or "300nm"), the distance with a
// point or a comma, at least kKleinsterAbstand and finite; letters in any
// case; spaces between number and unit and around both ("500 km") do not
// count. Nothing for any other text.
std::optional<Teilung> teilungAus(std::string_view text);

} // namespace grosskreis
