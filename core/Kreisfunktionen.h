// SPDX-License-Identifier: GPL-3.0-or-later
// Sine and cosine of one angle in the extended format, fast for the angles
// the calculation meets.
//
// glibc's sinl and cosl reduce every argument beyond pi/4 with the exact
// Payne-Hanek method, which costs several times the sine itself. For
// arguments up to a few thousand radians a three-part Cody-Waite reduction
// (pi/2 split into 50 + 50 + 64 bits, so that n times the first two parts is
// exact) is accurate far below the format's last bit: the reduced angle
// lands in [-pi/4, pi/4], where sincosl takes its fast path, and the part of
// the reduced angle below its last bit is added back to first order. The
// results agree with sinl and cosl to their last bit or so; arguments
// within pi/4, beyond the range, infinities and NaN go to sincosl as they
// are.
#pragma once

namespace grosskreis {

struct SinusKosinus {
    long double sin;
    long double cos;
};

SinusKosinus sinusKosinus(long double x);

} // namespace grosskreis
