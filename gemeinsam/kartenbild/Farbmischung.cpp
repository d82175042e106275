// SPDX-License-Identifier: GPL-3.0-or-later
#include "Farbmischung.h"

#include <algorithm>
#include <cmath>

namespace grosskreis::karte {

QColor mische(const QColor& a, const QColor& b, double anteilB)
{
    const auto m = [&](float x, float y) { return x + (y - x) * static_cast<float>(anteilB); };
    return QColor::fromRgbF(m(a.redF(), b.redF()), m(a.greenF(), b.greenF()), m(a.blueF(), b.blueF()));
}

double leuchtdichte(const QColor& c)
{
    const auto linear = [](float k) {
        return k <= 0.04045f ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double kontrast(const QColor& a, const QColor& b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mitDeckung(QColor farbe, double deckung)
{
    farbe.setAlphaF(static_cast<float>(deckung));
    return farbe;
}

QColor abgehoben(const QColor& farbe, const QColor& ziel, std::initializer_list<QColor> gegen,
                 double verhaeltnis)
{
    QColor c = farbe;
    const auto genug = [&] {
        return std::all_of(gegen.begin(), gegen.end(),
                           [&](const QColor& g) { return kontrast(c, g) >= verhaeltnis; });
    };
    for (int schritt = 1; schritt <= 10 && !genug(); ++schritt)
        c = mische(farbe, ziel, schritt / 10.0);
    return c;
}

} // namespace grosskreis::karte
