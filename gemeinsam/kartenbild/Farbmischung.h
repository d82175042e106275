// SPDX-License-Identifier: GPL-3.0-or-later
// Colour arithmetic for the map: blends, WCAG contrast, and colours moved
// until they stand out against the map.
#pragma once

#include <QColor>

#include <initializer_list>

namespace grosskreis::karte {

// `a` blended toward `b` by `anteilB` (0: a, 1: b), opaque.
QColor mische(const QColor& a, const QColor& b, double anteilB);

// Relative luminance and contrast ratio as WCAG 2 defines them.
double leuchtdichte(const QColor& c);
double kontrast(const QColor& a, const QColor& b);

QColor mitDeckung(QColor farbe, double deckung);

// `farbe`, or the first of it blended toward `ziel` in tenths that stands
// out at `verhaeltnis` against every colour of `gegen` (at worst `ziel`).
QColor abgehoben(const QColor& farbe, const QColor& ziel, std::initializer_list<QColor> gegen,
                 double verhaeltnis);

} // namespace grosskreis::karte
