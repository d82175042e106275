// SPDX-License-Identifier: GPL-3.0-or-later
// Built with -ffp-contract=off: an operation fused into one (a*b+c) would
// round differently from GeographicLib's own build.
#include "Winkelwert.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace grosskreis {

double zahlwert(const Zahlschrift& zahl)
{
    if (zahl.bruch.empty()) {
        // Digit by digit in a double, as DMS reads a whole number; exact
        // below 2^53, and anything larger is no angle anyway.
        double wert = 0;
        for (const char c : zahl.ganz)
            wert = 10 * wert + (c - '0');
        return wert;
    }
    std::string_view text(zahl.ganz.data(), zahl.ganz.size() + 1 + zahl.bruch.size());
    std::string mitPunkt;
    if (zahl.trenner != '.') {
        mitPunkt.assign(text);
        mitPunkt[zahl.ganz.size()] = '.';
        text = mitPunkt;
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler == std::errc::result_out_of_range) {
        // Only a number from 1 up can be too large, only one below 1 too small.
        const bool unterEins =
            std::all_of(zahl.ganz.begin(), zahl.ganz.end(), [](char c) { return c == '0'; });
        return unterEins ? 0.0 : std::numeric_limits<double>::max();
    }
    return wert;
}

double winkelwert(const std::array<double, 3>& teile, bool negativ)
{
    const double grad = teile[0], minuten = teile[1], sekunden = teile[2];
    const double betrag = sekunden != 0  ? (60 * (60 * grad + minuten) + sekunden) / 3600
                          : minuten != 0 ? (60 * grad + minuten) / 60
                                         : grad;
    return (negativ ? -1.0 : 1.0) * betrag;
}

} // namespace grosskreis
