// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of grosskreis-cli, read into what to do.
//
//   grosskreis-cli [OPTIONEN] TEXT×12    one calculation from twelve texts
//   grosskreis-cli [OPTIONEN] -          batch mode on standard input
//   grosskreis-cli [OPTIONEN] --von POS --nach POS   (POS also a place)
//   grosskreis-cli [OPTIONEN] --orte TEXT [--alle]
//   grosskreis-cli [OPTIONEN] --paare [-]         batch mode of free pairs
//   grosskreis-cli [OPTIONEN] --von POS --kurs GRAD --entfernung 500km
//   grosskreis-cli [OPTIONEN] --direkt -          batch of "POS;KURS;ENTFERNUNG"
//   grosskreis-cli [OPTIONEN] --von POS --nach POS --position POS
//   grosskreis-cli [OPTIONEN] --naechste N | --umkreis 500km --von POS [--art A]
//   grosskreis-cli [OPTIONEN] --reise TEXT        journeys (Reisen.h)
//   grosskreis-cli [OPTIONEN] --reisen [-]        one journey per line
//   grosskreis-cli --help | -h | --version
//   ... --karte DATEI.png|DATEI.svg [--groesse 1600x900]  with any of the first five
//
// --missweisung [--datum YYYY-MM-DD] adds the magnetic variation to every
// route (not with --orte or gpx). The date is kept as given: one that is no
// date is not wrong usage but a failed calculation (exit status 1), and
// main() says so.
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
#include "Richtungstext.h"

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
        Kursziel,   // --von, --kurs and --entfernung: where the course leads
        Kursziele,  // --direkt -: the same for each line "POSITION;KURS;ENTFERNUNG"
        Standort,   // --position with --von and --nach
        Naechste,   // --naechste and/or --umkreis with --von
        Reise,      // --reise: the journeys of `reise`
        Reisen,     // --reisen: batch mode, a journey per line
        Falsch,     // wrong usage; `meldung` says why
    };
    Art art = Art::Falsch;
    Format format = Format::Text;
    bool wgs84 = false;
    bool loxodrome = false;
    std::optional<Teilung> wegpunkte; // only with json, geojson or gpx
    std::string von;
    std::string nach;
    std::string orte;                 // --orte
    bool alle = false;                // --alle: every match, not just the first 20
    bool streng = false;              // --streng: a place chosen among others as good is an error
    Paarformat paarformat;            // --spalten, --kopfzeile, --id-spalte (only with --paare)
    std::optional<unsigned> kerne;    // -j: threads of the batch modes; nothing: chosen by the input
    bool missweisung = false;         // --missweisung: the magnetic variation and courses
    std::optional<std::string> datum; // --datum: its date as given (YYYY-MM-DD); nothing: today
    std::string reise;                // --reise
    // --geschwindigkeit, --abfahrt and --aufenthalt as given: read by the
    // journeys (Reisen.h, Reisezeiten.h), whose faults are no wrong usage
    std::optional<std::string> geschwindigkeit;
    std::string abfahrt;
    std::string aufenthalt;
    Kartenwunsch karte; // --karte, --groesse: the map of every answered route
    std::vector<std::string_view> texte;
    std::string meldung;
    // Where a course leads, a position against the route, what is near
    // (values read by Richtungstext.h).
    std::optional<double> kurs;          // --kurs, degrees
    std::optional<double> entfernungKm;  // --entfernung
    std::string position;                // --position
    std::optional<std::size_t> naechste; // --naechste
    std::optional<double> umkreisKm;     // --umkreis
    std::optional<Ort::Art> ortsart;     // --art
    // With Falsch: the call asks for something that cannot be computed (a
    // course, distance or count out of range, --position without a route),
    // exit code 1, rather than wrong usage.
    bool falscheEingabe = false;
};

// `argumente` without the program name.
Aufruf liesAufruf(std::span<const char* const> argumente);

} // namespace grosskreis
