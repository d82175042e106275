// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blick.h"

#include "Fehler.h"
#include "Grosskreis.h"

#include <cmath>
#include <limits>

namespace grosskreis::info {

namespace {

// Stores a wide intermediate into 32 bits, as checked integer arithmetic
// would: a result outside the range is an overflow.
std::int32_t geprueft(std::int64_t wert)
{
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        wirf(meldung::IntegerUeberlauf);
    return static_cast<std::int32_t>(wert);
}

// Into a 32-bit variable from a 64-bit result: a range check.
std::int32_t imBereich(long long wert)
{
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        wirf(meldung::Bereichspruefung);
    return static_cast<std::int32_t>(wert);
}

// v div |v|; only for v != 0.
std::int64_t vorzeichen(std::int64_t v)
{
    return v / (v < 0 ? -v : v);
}

} // namespace

Blick bezugspunkt(std::int32_t clientBreite, std::int32_t clientHoehe, std::int32_t links, std::int32_t oben)
{
    return {geprueft(std::int64_t{clientBreite} / 2 + links), geprueft(std::int64_t{clientHoehe} / 2 + oben)};
}

Blick blickAuf(std::int32_t mausX, std::int32_t mausY, Blick bezug)
{
    std::int64_t bx = geprueft(std::int64_t{mausX} - bezug.x);
    std::int64_t by = geprueft(std::int64_t{mausY} - bezug.y);

    if (bx != 0 && by != 0) {
        const std::int64_t ax = bx < 0 ? -bx : bx;
        const std::int64_t ay = by < 0 ? -by : by;
        const std::int64_t s = ax + ay; // at most 2^32: no overflow in 64 bits
        std::int64_t k = imBereich(runde(2 * std::log(static_cast<long double>(s))));
        if (k > 11 || k < -11)
            k = k < 0 ? -11 : 11;
        if (ax > ay) {
            k *= vorzeichen(bx);
            by = k * by / bx; // truncates toward zero, as div does
            bx = k;
        } else {
            k *= vorzeichen(by);
            bx = k * bx / by;
            by = k;
        }
    } else {
        // On an axis: always 10 pixels, whatever the distance.
        bx = bx == 0 ? 0 : 10 * vorzeichen(bx);
        by = by == 0 ? 0 : 10 * vorzeichen(by);
    }
    return {geprueft(bx), geprueft(by)};
}

} // namespace grosskreis::info
