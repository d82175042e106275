// SPDX-License-Identifier: GPL-3.0-or-later
// Where every answered route goes besides its record: the command line
// hangs one into its Ausgabe (Ausgabe::sammleIn) when something is made of
// all routes after the last (the map of --karte). Whatever answers a route
// (one calculation, a batch line, a journey's leg) hands it on here once,
// in the order of the answers.
#pragma once

#include "Dokumentschreiber.h"
#include "Route.h"

namespace grosskreis {

class Routensammler {
public:
    virtual ~Routensammler() = default;
    // One answered route and the names of its ends (vonKurz and nachKurz
    // where the ends are places).
    virtual void nimm(const Route& route, const Ortsnamen& orte) = 0;
};

} // namespace grosskreis
