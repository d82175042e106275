// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator, shared by the windows and the command-line
// front end.
#pragma once

#include <string>
#include <string_view>

namespace grosskreis {

// The separator for the numeric locale named by the environment values, read
// the way Qt reads them: LC_ALL, else LC_NUMERIC, else LANG. A name Qt knows
// gives its separator even where the system has not generated that locale;
// "C", "POSIX", an empty or unknown name give a point. UTF-8.
std::string dezimaltrennerFuer(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang);

// The same for the process environment, read on the first call: the locale
// does not change while the program runs.
const std::string& dezimaltrenner();

} // namespace grosskreis
