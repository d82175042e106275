// SPDX-License-Identifier: GPL-3.0-or-later
#include "Konventionen.h"

#include "Fehler.h"
#include "Zahltext.h"

namespace grosskreis {

long long runde(long double x)
{
    // rint rounds ties to even in the default rounding mode (and, unlike
    // nearbyint, compiles to a single instruction).
    const long double r = std::rint(x);
    constexpr long double grenze = 9223372036854775808.0L; // 2^63
    if (!(r >= -grenze && r < grenze))
        wirf(meldung::UngueltigeOperation);
    return static_cast<long long>(r);
}

double gerundetAufHundertstel(double x)
{
    return alsDouble(static_cast<long double>(runde(static_cast<long double>(x) * 100)) / 100);
}

} // namespace grosskreis
