// SPDX-License-Identifier: GPL-3.0-or-later
// The short names of the places at the route's ends ("Köln", "FRA") as the
// calculator's rows hold them; empty for an end that is a plain position.
#pragma once

#include <QString>

namespace grosskreis::karte {

struct Ortsnamen {
    QString von;
    QString nach;
    bool operator==(const Ortsnamen&) const = default;
};

} // namespace grosskreis::karte
