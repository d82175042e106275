// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of grosskreis-cli, read into what to do.
//
//   grosskreis-cli [OPTIONEN] TEXT×12    one calculation from twelve texts
//   grosskreis-cli [OPTIONEN] -          batch mode on standard input
//   grosskreis-cli [OPTIONEN] --von POS --nach POS   (POS also a place)
//   grosskreis-cli [OPTIONEN] --orte TEXT [--alle]
//   grosskreis-cli [OPTIONEN] --paare [-]         batch mode of free pairs
//   grosskreis-cli --help | -h | --version
//   ... --karte DATEI.png|DATEI.svg [--groesse 1600x900]  with any of the first five
//
// Options come before any text, as getopt_long takes them: the value of an
// option as its own argument ("--format csv", so a value may start with a
// minus sign) or after "=" ("--format=csv"; "-j2" for the one short option
// with a value). Each option may stand once; a second time is wrong usage,
// as is a value given to an option that takes none. "--" ends the options.
// An argument after the options is a text even when it starts with a minus
// sign: "-10" is a number, not an option.
#pragma once

#include "Ausgabe.h"
#include "Paare.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// --karte DATEI.png|DATEI.svg with --groesse BREITExHOEHE: every answered
// route on one map, written to that file after the last answer.
struct Kartenwunsch {
    std::string datei; // empty: no map
    unsigned breite = 1600;
    unsigned hoehe = 900;
};
// The sizes --groesse takes, in pixels each way.
inline constexpr unsigned kKleinsteKarte = 100;
inline constexpr unsigned kGroessteKarte = 10000;

// The most threads -j takes.
inline constexpr unsigned kMeisteKerne = 256;

struct Aufruf {
    enum class Art {
        Hilfe,
        Version,
        Einzel,     // the twelve texts in `texte`
        Stapel,     // "-"
        Positionen, // --von and --nach
        Orte,       // --orte: the places matching `orte`
        Paare,      // --paare: batch mode, start and destination as texts
        Falsch,     // wrong usage; `meldung` says why
    };
    Art art = Art::Falsch;
    Format format = Format::Text;
    bool wgs84 = false;
    bool loxodrome = false;
    std::optional<Teilung> wegpunkte; // only with json, geojson or gpx
    std::string von;
    std::string nach;
    std::string orte;              // --orte
    bool alle = false;             // --alle: every match, not just the first 20
    bool streng = false;           // --streng: a place chosen among others as good is an error
    Paarformat paarformat;         // --spalten, --kopfzeile, --id-spalte (only with --paare)
    std::optional<unsigned> kerne; // -j: threads of the batch modes; nothing: chosen by the input
    Kartenwunsch karte;            // --karte, --groesse: the map of every answered route
    std::vector<std::string_view> texte;
    std::string meldung;
};

// `argumente` without the program name.
Aufruf liesAufruf(std::span<const char* const> argumente);

} // namespace grosskreis
