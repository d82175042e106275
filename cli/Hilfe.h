// SPDX-License-Identifier: GPL-3.0-or-later
// The help of grosskreis-cli: on standard output for --help, on standard
// error after a wrong call.
#pragma once

#include <string>

namespace grosskreis {

const std::string& hilfe();

} // namespace grosskreis
