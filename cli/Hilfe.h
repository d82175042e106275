// SPDX-License-Identifier: GPL-3.0-or-later
// The help of grosskreis-cli: on standard output for --help, on standard
// error after a wrong call. Its list of the fields of csv, json and geojson
// and of --orte is made from the tables the answers are written by
// (Ausgabe.h, Ortsliste.h), so it names every field there is.
#pragma once

#include <string>

namespace grosskreis {

const std::string& hilfe();

} // namespace grosskreis
