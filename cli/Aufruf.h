// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of grosskreis-cli, read into what to do.
//
//   grosskreis-cli [OPTIONEN] TEXT×12    one calculation from twelve texts
//   grosskreis-cli [OPTIONEN] -          batch mode on standard input
//   grosskreis-cli [OPTIONEN] --von POS --nach POS   (POS also a place)
//   grosskreis-cli [OPTIONEN] --orte TEXT [--alle]
//   grosskreis-cli [OPTIONEN] --paare [-]         batch mode of free pairs
//   grosskreis-cli --help | -h | --version
//
// Options come before any text, each value as its own argument (so a value
// may start with a minus sign). "--" ends the options. An argument after
// the options is a text even when it starts with a minus sign: "-10" is a
// number, not an option.
#pragma once

#include "Ausgabe.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

struct Aufruf {
    enum class Art {
        Hilfe,
        Version,
        Einzel,     // the twelve texts in `texte`
        Stapel,     // "-"
        Positionen, // --von and --nach
        Orte,       // --orte: the places matching `orte`
        Paare,      // --paare: batch mode, start and destination as texts
        Falsch,     // wrong usage; `meldung` says why (empty: no arguments at all)
    };
    Art art = Art::Falsch;
    Format format = Format::Text;
    bool wgs84 = false;
    bool loxodrome = false;
    std::optional<Teilung> wegpunkte; // only with json, geojson or gpx
    std::string von;
    std::string nach;
    std::string orte;  // --orte
    bool alle = false; // --alle: every match, not just the first 20
    // --streng: a place chosen among others that matched as well is an error
    bool streng = false;
    std::vector<std::string_view> texte;
    std::string meldung;
};

// `argumente` without the program name.
Aufruf liesAufruf(std::span<const char* const> argumente);

} // namespace grosskreis
