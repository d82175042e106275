// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as csv, json, geojson, GPX and the place list write them: rounded
// to `stellen` decimals (2 or 6), in fixed notation with a point, without
// trailing zeros or "-0": 498.08, 715, -0.5, 0.000001. That is what
// std::to_chars writes for the rounded value, at a fraction of its cost (the
// batch mode writes a dozen numbers per line). Values beyond 1e18 after
// scaling are written as core's zahlZuText writes them (1e+300).
#pragma once

#include <cstddef>
#include <string>

namespace grosskreis {

// Decimals: distances, courses and percentages come rounded to hundredths,
// positions are given to millionths of a degree (about 0.1 m).
inline constexpr int kHundertstel = 2;
inline constexpr int kMillionstel = 6;

// Room a number takes at most.
inline constexpr std::size_t kZahlPlatz = 48;

// Writes the number at `p` and returns the end; writes nothing and returns
// nullptr for a value that is not finite. `stellen` is kHundertstel or
// kMillionstel.
char* schreibeZahlMitPunkt(char* p, double x, int stellen);

// The same as a string; empty for a value that is not finite.
std::string zahlMitPunkt(double x, int stellen);

} // namespace grosskreis
