// SPDX-License-Identifier: GPL-3.0-or-later
// Work the map does ahead while its window is built, shown and laid out:
// reading the land, making the labels. The jobs run one after the other on
// one thread of Qt's pool (the application waits for the pool at its end),
// so that they take at most one core from the window being opened. The map
// asks for each result when it needs it: one not yet begun it makes itself,
// one being made it waits for.
#pragma once

#include <functional>

namespace grosskreis::karte {

void imVoraus(std::function<void()> arbeit);

} // namespace grosskreis::karte
