// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys on the command line: --reise TEXT, --reisen (one per line of
// standard input), and the speed and stop of --geschwindigkeit and
// --aufenthalt.
//
// A journey's text is either
//   - stations separated by ";", each a place's name or code or a position
//     as --von and --nach take them: "Baden-Baden;Wien;48.2 16.4"; or
//   - airport codes joined by "-", several journeys separated by ",":
//     "FRA-JFK-LAX,MUC-SIN" – taken so only where every station is the
//     IATA or ICAO code of an airport. Where every station looks like a
//     code (three or four letters) but one is none, that one is
//     named; else the whole text is one station.
// Journeys are numbered from 1 in the order of --reise; with --reisen every
// journey takes the number of its line.
#pragma once

#include "Ausgabe.h"
#include "Ortsverzeichnis.h"
#include "Reise.h"
#include "Routensammler.h"
#include "Stapel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// "450kn", "800kmh", "800km/h", "500mph" (a point or a comma before the
// decimals) in km/h. A message where it is no speed: no unit, 0 or less.
struct Geschwindigkeit {
    std::optional<double> kmh;
    std::string meldung;
};
Geschwindigkeit geschwindigkeitAus(std::string_view text);

// "45min", "1h", "1,5h" in hours, at least 0; nothing where it is none.
std::optional<double> aufenthaltAus(std::string_view text);

// The journeys a text holds, each as its stations' texts; the stations are
// not looked up yet, but every airport code of the flight syntax is.
std::vector<std::vector<std::string_view>> reisetexte(std::string_view text);

// What adds the times to a journey (the front end's, with the zones of
// gemeinsam/zeiten); called on the thread that computes the journey, so it
// must be safe to call from several at once. Throws Fehler where the
// journey cannot have its times (a departure the start's clocks skip).
class Zeitgeber {
public:
    virtual ~Zeitgeber() = default;
    virtual void fuelle(Reise& reise, const std::vector<const Ort*>& orte) const = 0;
};

struct Reiseoptionen {
    bool streng = false;
    const Zeitgeber* zeiten = nullptr; // nothing: no times
    // Where every computed leg's route goes as well (Routensammler.h), named
    // by its stations' short names where they are places, for a caller that
    // gathers routes (the map of --karte). Called on the thread that
    // computes the journey: with several threads (-j), from several at once
    // and not in the input's order. Nothing: no one gathers.
    Routensammler* sammler = nullptr;
};

// The journeys of `text` (--reise) computed, all of them or none: throws
// Fehler, "Reise 2, »TEXT«: Station 3 (»Xyzzy«): …", for the first that
// cannot be made: no, one or more than kMeisteStationen stations (counted
// before any is looked up), a station that names no place and no position.
std::vector<Reise> berechneReisen(std::string_view text, const Reiseoptionen& optionen);

// The journeys of each line (--reisen) into an Ausgabe made for journeys.
// A line whose journey cannot be made is an error record; one with a leg
// that cannot be computed is written and counts as failed.
class Reisezeilen final : public Zeilenarbeit {
public:
    explicit Reisezeilen(Reiseoptionen optionen) : optionen_(optionen) {}
    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe) override;
    std::unique_ptr<Zeilenarbeit> kopie() const override { return std::make_unique<Reisezeilen>(optionen_); }

private:
    Reiseoptionen optionen_;
};

} // namespace grosskreis
