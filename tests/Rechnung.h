// SPDX-License-Identifier: GPL-3.0-or-later
// A route for the tests that need one: the calculation on twelve texts as
// they are written in the tests, in one line.
#pragma once

#include "Route.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testhilfe {

// The route of the calculation on twelve texts with the decimal
// point, separated by single spaces, in the order the calculation reads
// them: start latitude d m s, destination latitude d m s, start longitude
// d m s, destination longitude d m s ("49 18 21 52 31 0 8 27 11 13 24 0").
// Throws Fehler where the calculation fails, std::invalid_argument for a
// line without exactly twelve texts.
inline grosskreis::Route gerechnet(std::string_view zeile)
{
    grosskreis::Koordinatentexte texte;
    std::size_t anzahl = 0;
    for (std::size_t anfang = 0; anfang <= zeile.size(); ++anzahl) {
        const std::size_t ende = std::min(zeile.find(' ', anfang), zeile.size());
        if (anzahl < texte.size())
            texte[anzahl] = zeile.substr(anfang, ende - anfang);
        anfang = ende + 1;
    }
    if (anzahl != texte.size())
        throw std::invalid_argument("not twelve texts: " + std::string(zeile));
    return grosskreis::Route::ausTexten(texte, ".");
}

} // namespace testhilfe
