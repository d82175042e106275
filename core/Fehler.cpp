// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fehler.h"

namespace grosskreis {

std::string meldung::keinGleitkommawert(std::string_view text)
{
    std::string s;
    s.reserve(text.size() + 40);
    s += '\'';
    s += text;
    s += "' ist kein gültiger Gleitkommawert";
    return s;
}

void wirf(std::string_view meldung)
{
    throw Fehler(std::string(meldung));
}

} // namespace grosskreis
