// SPDX-License-Identifier: GPL-3.0-or-later
// The airport file data/orte/flughaefen.tsv, built into the program as it
// is: no Qt resource, so that the command line and the fuzz build have it
// too. Nothing of it is read before it is asked for.
#pragma once

#include <string_view>

namespace grosskreis {

std::string_view flughafendaten();

} // namespace grosskreis
