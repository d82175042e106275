// SPDX-License-Identifier: GPL-3.0-or-later
// Built with -ffp-contract=off: an operation fused into one (a*b+c) would
// round differently from GeographicLib's own build.
#include "Winkelwert.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace grosskreis {

namespace {

// The power of ten of the number's first digit other than 0 (2 for 123.4,
// -3 for 0.00123e0), with its exponent; only its sign is asked for, so
// large exponents are cut short.
long groessenordnung(const Zahlschrift& zahl)
{
    long exponent = 0;
    bool negativ = false;
    for (const char c : zahl.exponent) {
        if (c == '-')
            negativ = true;
        else if (c >= '0' && c <= '9')
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    }
    if (negativ)
        exponent = -exponent;
    const std::size_t g = zahl.ganz.find_first_not_of('0');
    if (g != std::string_view::npos)
        return static_cast<long>(zahl.ganz.size() - g) - 1 + exponent;
    const std::size_t b = zahl.bruch.find_first_not_of('0');
    return -static_cast<long>(b == std::string_view::npos ? zahl.bruch.size() : b) - 1 + exponent;
}

} // namespace

double zahlwert(const Zahlschrift& zahl)
{
    if (zahl.bruch.empty() && zahl.exponent.empty()) {
        // Digit by digit in a double, as DMS reads a whole number; exact
        // below 2^53, and anything larger is no angle anyway.
        double wert = 0;
        for (const char c : zahl.ganz)
            wert = 10 * wert + (c - '0');
        return wert;
    }
    const std::size_t laenge =
        zahl.ganz.size() + (zahl.bruch.empty() ? 0 : 1 + zahl.bruch.size()) + zahl.exponent.size();
    std::string_view text(zahl.ganz.data(), laenge);
    std::string mitPunkt;
    if (!zahl.bruch.empty() && zahl.trenner != '.') {
        mitPunkt.assign(text);
        mitPunkt[zahl.ganz.size()] = '.';
        text = mitPunkt;
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Only a number from 1 up can be too large, only one below 1 too small.
    if (fehler == std::errc::result_out_of_range)
        return groessenordnung(zahl) >= 0 ? std::numeric_limits<double>::max() : 0.0;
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
