// SPDX-License-Identifier: GPL-3.0-or-later
// The Info dialog's pseudo-random generator (how long the eyes stay open
// and shut), seeded from the clock.
#pragma once

#include <functional>

namespace grosskreis::info {

// randomize() seeds the generator from the clock, zufall(n) draws uniformly
// from 0 to n - 1 (n > 0).
void randomize();
int zufall(int n);

// Replaces the generator (an empty function restores it); for tests.
using Zufallsquelle = std::function<int(int n)>;
Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle);

} // namespace grosskreis::info
