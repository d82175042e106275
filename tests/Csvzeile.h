// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of one CSV line (comma-separated, fields in double quotes may
// hold commas and doubled quotes), for the tests and the batch fuzz target
// that read back what the program or gpsbabel wrote. Standard C++ only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testhilfe {

// The fields of `zeile` without its line end; nothing if a quote is left open.
inline std::optional<std::vector<std::string>> csvFelder(std::string_view zeile)
{
    if (zeile.ends_with('\r'))
        zeile.remove_suffix(1);
    std::vector<std::string> felder(1);
    bool angefuehrt = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (angefuehrt && c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"')
            felder.back() += zeile[++i];
        else if (c == '"')
            angefuehrt = !angefuehrt;
        else if (c == ',' && !angefuehrt)
            felder.emplace_back();
        else
            felder.back() += c;
    }
    if (angefuehrt)
        return std::nullopt;
    return felder;
}

} // namespace testhilfe
