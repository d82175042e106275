// SPDX-License-Identifier: GPL-3.0-or-later
// The map of --karte: every answered route, collected as the answers are
// written (Routenliste, the Routensammler the command line hangs into its
// Ausgabe), and the order to draw them (Kartenauftrag). The drawing needs
// QtGui, which would slow every start of grosskreis-cli by about half; it
// lives in a module of its own, grosskreis-karte.so, loaded only when a map
// is asked for (Kartenlader.h). No Qt here.
#pragma once

#include "Routensammler.h"

#include <string>
#include <vector>

namespace grosskreis {

// One route of the map and the labels of its ends: a place's short name
// (its code or name), empty for a bare position.
struct Kartenstrecke {
    Route route;
    std::string von;
    std::string nach;
};

class Routenliste final : public Routensammler {
public:
    void nimm(const Route& route, const Ortsnamen& orte) override;
    const std::vector<Kartenstrecke>& strecken() const { return strecken_; }

private:
    std::vector<Kartenstrecke> strecken_;
};

// What the module draws, and where.
struct Kartenauftrag {
    std::string datei; // .png or .svg (by its ending, in any case)
    unsigned breite = 0;
    unsigned hoehe = 0;
    const std::vector<Kartenstrecke>* strecken = nullptr;
};

// The module's one function, by this name: writes the picture of the order
// to its file (whole or not at all) and returns true; or false with the
// message in `meldung`.
using Kartenzeichner = bool (*)(const Kartenauftrag* auftrag, std::string* meldung);
inline constexpr const char* kKartenzeichner = "grosskreis_zeichne_karte";
// The module's file name, beside grosskreis-cli in the build, in the
// library folder's grosskreis/ when installed.
inline constexpr const char* kKartenmodul = "grosskreis-karte.so";

} // namespace grosskreis
