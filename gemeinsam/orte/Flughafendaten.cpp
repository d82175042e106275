// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flughafendaten.h"

#include "Einbettung.h"

// GROSSKREIS_FLUGHAFENDATEI and GROSSKREIS_NAMENSDATEI are the files' full
// paths as strings, from CMake.
GROSSKREIS_DATEI_EINBAUEN(flughaefen, GROSSKREIS_FLUGHAFENDATEI);
GROSSKREIS_DATEI_EINBAUEN(deutsche_namen, GROSSKREIS_NAMENSDATEI);

namespace grosskreis {

std::string_view flughafendaten()
{
    return GROSSKREIS_EINGEBAUTE_DATEI(flughaefen);
}

std::string_view namensdaten()
{
    return GROSSKREIS_EINGEBAUTE_DATEI(deutsche_namen);
}

} // namespace grosskreis
