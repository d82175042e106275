// SPDX-License-Identifier: GPL-3.0-or-later
// The gaze of the info dialog's eyes: where the pupils sit for a pointer
// position. Pure integer arithmetic on 32-bit values, computed wide and
// range-checked, so that no screen coordinate can overflow it.
#pragma once

#include <cstdint>

namespace grosskreis::info {

struct Blick {
    std::int32_t x = 0; // horizontal pupil offset, pixels
    std::int32_t y = 0; // vertical pupil offset, pixels
    bool operator==(const Blick&) const = default;
};

// The point the eyes look out from: half the client size from the window's
// outer top-left corner (frame included), halves truncated toward zero.
// Throws Fehler "Integerüberlauf" if it leaves the 32-bit range.
Blick bezugspunkt(std::int32_t clientBreite, std::int32_t clientHoehe, std::int32_t links, std::int32_t oben);

// The pupil offsets for a pointer at (mausX, mausY) seen from `bezug`.
//
// Off the axes the deflection along the dominant axis is 2 ln s rounded half
// to even, s = |dx| + |dy|, capped at 11 pixels; the other axis follows in
// proportion with truncating division. On an axis the deflection is always
// 10 pixels; at the reference point both are 0. With |dx| = |dy| the
// vertical rule applies.
//
// Throws Fehler "Integerüberlauf" if the offsets leave the 32-bit range.
Blick blickAuf(std::int32_t mausX, std::int32_t mausY, Blick bezug);

} // namespace grosskreis::info
