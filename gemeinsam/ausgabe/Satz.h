// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a record's field groups (kFeldgruppen in Ausgabe.h) as csv,
// json and geojson write them, one group at a time.
#pragma once

#include "Ausgabe.h"
#include "Festkomma.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace grosskreis {

// One field of a record.
struct Wert {
    enum Art : std::uint8_t { Nichts, Zahl, Wahr, Falsch };
    Art art = Nichts;
    double zahl = 0;
    int stellen = kHundertstel;
};

inline Wert zahl(double x, int stellen = kHundertstel)
{
    return {Wert::Zahl, x, stellen};
}

// Room for the values of the largest group.
using Gruppenwerte = std::array<Wert, std::size(kFelder)>;

// The values of a group of numbers (every group but Orte, Treffer and Id)
// for a successful calculation, in the order of its names; returns how many.
// The group Missweisung takes the variation on the date `mw` (none where the
// options ask for no variation).
std::size_t werteDerGruppe(Feldgruppe gruppe, const Route& route, Gruppenwerte& v,
                           const std::optional<Missweisung>& mw = std::nullopt);

// The variation on the date the options ask for, if they ask.
std::optional<Missweisung> missweisungDer(const Ausgabeoptionen& o);

// The magnetic course of a waypoint's leg on (kMwKursfeld), rounded as
// courses are; none at the destination.
Wert mwKurs(const Wegpunkt& p, const Missweisung& mw);

// The groups the options ask for, in the order of kFeldgruppen.
std::vector<Feldgruppe> gefragteGruppen(const Ausgabeoptionen& o);

// How many fields those groups hold together.
std::size_t anzahlFelder(const std::vector<Feldgruppe>& gruppen);

// A value as csv and json write it at `p`, returning the end; what does not
// exist as `leer` (csv: nothing, json: null).
char* schreibeWert(char* p, const Wert& v, std::string_view leer);

inline char* schreibeText(char* p, std::string_view text)
{
    return std::copy(text.begin(), text.end(), p);
}

} // namespace grosskreis
