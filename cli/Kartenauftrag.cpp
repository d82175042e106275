// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenauftrag.h"

namespace grosskreis {

void Routenliste::nimm(const Route& route, const Ortsnamen& orte)
{
    // Only places have a short name worth a label; a position's text is
    // its position.
    strecken_.push_back({route, orte.von.empty() ? std::string() : std::string(orte.vonKurz),
                         orte.nach.empty() ? std::string() : std::string(orte.nachKurz)});
}

} // namespace grosskreis
