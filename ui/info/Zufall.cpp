// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zufall.h"

#include <chrono>
#include <random>

namespace grosskreis::info {

namespace {

std::mt19937& generator()
{
    static std::mt19937 g;
    return g;
}

Zufallsquelle& ersatzquelle()
{
    static Zufallsquelle q;
    return q;
}

} // namespace

void randomize()
{
    generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int zufall(int n)
{
    if (ersatzquelle())
        return ersatzquelle()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle)
{
    Zufallsquelle alt = std::move(ersatzquelle());
    ersatzquelle() = std::move(quelle);
    return alt;
}

} // namespace grosskreis::info
