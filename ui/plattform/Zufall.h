// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pseudo-random generator, seeded from the clock.
#pragma once

#include <functional>

namespace grosskreis::plattform {

// randomize() seeds the generator from the clock, zufall(n) draws uniformly
// from 0 to n - 1 (n > 0).
void randomize();
int zufall(int n);

// Replaces the generator (an empty function restores it); for tests.
using Zufallsquelle = std::function<int(int n)>;
Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle);

} // namespace grosskreis::plattform
