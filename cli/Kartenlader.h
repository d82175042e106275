// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the map's module (Kartenauftrag.h) and has it draw: the only part
// of grosskreis-cli that touches it, so that without --karte neither the
// module nor QtGui is ever loaded.
#pragma once

#include "Kartenauftrag.h"

#include <string>

namespace grosskreis {

// Writes the picture; an empty text on success, else the message.
std::string zeichneKarte(const Kartenauftrag& auftrag);

} // namespace grosskreis
