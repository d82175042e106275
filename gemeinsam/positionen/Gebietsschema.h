// SPDX-License-Identifier: GPL-3.0-or-later
// GeographicLib at the edge of the angle writer.
#pragma once

#include <locale>
#include <optional>

namespace grosskreis {

// GeographicLib's DMS writes numbers through C++ streams, which follow the
// global C++ locale: under one with a decimal comma it writes "18,35" where
// the writer expects "18.35". The program never changes that locale, but a
// library might; for the length of one call it is the classic one.
class KlassischesGebietsschema {
public:
    KlassischesGebietsschema()
    {
        if (std::locale() != std::locale::classic())
            alt_ = std::locale::global(std::locale::classic());
    }
    ~KlassischesGebietsschema()
    {
        if (alt_)
            std::locale::global(*alt_);
    }
    KlassischesGebietsschema(const KlassischesGebietsschema&) = delete;
    KlassischesGebietsschema& operator=(const KlassischesGebietsschema&) = delete;

private:
    std::optional<std::locale> alt_;
};

} // namespace grosskreis
