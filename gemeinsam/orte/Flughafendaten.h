// SPDX-License-Identifier: GPL-3.0-or-later
// The data files of data/orte, built into the program as they are (see
// Einbettung.h): no Qt resource, so that the command line and the fuzz
// build have them too. Nothing of them is read before it is asked for.
#pragma once

#include <string_view>

namespace grosskreis {

// data/orte/flughaefen.tsv: the airports.
std::string_view flughafendaten();

// data/orte/deutsche_namen.tsv: German names of towns that libgeonames'
// German catalogue lacks.
std::string_view namensdaten();

} // namespace grosskreis
