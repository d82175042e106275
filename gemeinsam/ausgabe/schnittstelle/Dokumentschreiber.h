// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of one output format. Ausgabe (Ausgabe.h) picks one when it is
// made and hands it every answer: text, csv, json and geojson are this
// library's own, GPX comes from the front end (Gpx.h), since it needs an
// XML writer this library does not link.
//
// A writer is made for one set of options and one document: it may keep
// what it has written so far (GeoJSON's commas between features). Each call
// appends to `ziel`; a call is one answer, never one field.
#pragma once

#include "Route.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grosskreis {

struct Reise;

// The places of one answer; empty for none. With each its full label and
// how the text matched it ("code", "name", "name_mit_zusatz").
struct Ortsnamen {
    std::string_view von; // the full label of the start's place (von_ort)
    std::string_view nach;
    std::string_view vonTreffer = {};
    std::string_view nachTreffer = {};
    std::string_view id = {}; // the ID the input line carries (--id-spalte); empty for none
    // What GPX names the two ends after: the place's short name (kurzname)
    // or the text the start or destination was given as; empty where there
    // is none (the twelve values), and GPX names the end by its position.
    std::string_view vonKurz = {};
    std::string_view nachKurz = {};
};

struct Feldsatz; // Feldsatz.h

class Dokumentschreiber {
public:
    virtual ~Dokumentschreiber() = default;
    // What comes before the first answer.
    virtual void anfang(std::string& ziel) = 0;
    // The route of one successful calculation, `zeile` counting from 1,
    // with the places of its ends where the options ask for them.
    virtual void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route,
                          const Ortsnamen& orte) = 0;
    // One answer that is not a route (Feldsatz.h), `zeile` counting from 1;
    // only the writers of feldschreiber() take these, the others throw
    // std::logic_error.
    virtual void satz(std::string& ziel, std::uint64_t zeile, const Feldsatz& satz);
    // One failed line with its message as raised, and its ID where the
    // options ask for one (empty for none). A format without an error
    // record puts a line "Zeile N: MESSAGE" into `meldungen` instead (for
    // standard error, in the visible escapes of Maskierung.h).
    virtual void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile,
                        std::string_view meldung, std::string_view id) = 0;
    // What the format holds back until after the last answer (GPX's
    // tracks, which follow every route), handed out before ende() in pieces
    // of bounded size: appends the next piece to `ziel` and returns whether
    // there was one. ende() writes whatever is still held, so a caller that
    // skips this only gives up the bound on its memory. The other formats
    // hold nothing back.
    virtual bool nachlauf(std::string& /*ziel*/) { return false; }
    // What comes after the last answer.
    virtual void ende(std::string& ziel) = 0;
    // One journey (Reise.h), `zeile` its number: only the writers made for
    // journeys (Ausgabeoptionen::reisen) take one.
    virtual void reise(std::string& /*ziel*/, std::uint64_t /*zeile*/, const Reise& /*reise*/)
    {
        throw std::logic_error("this writer takes no journeys");
    }
};

} // namespace grosskreis
