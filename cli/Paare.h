// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode of free pairs (grosskreis-cli --paare): one pair a line, start
// and destination as place names, airport codes or positions, separated by a
// TAB or a semicolon, so that a two-column CSV with ";" works:
//   FRA;JFK
//   Speyer	52.52 13.40
//   "Sydney, Kanada";"Paris, Texas"
#pragma once

#include "Ausgabe.h"
#include "Grosskreis.h"
#include "Ortsdaten.h"
#include "Route.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace grosskreis {

// Start and destination of a line: split at its one TAB, else at its one
// semicolon, each without the white space around it and without the double
// quotes around it that spreadsheets add. Throws Fehler where the line has
// no such separator or more than one, or a side is empty.
std::pair<std::string_view, std::string_view> teilePaar(std::string_view zeile);

// Whether the answers in `format` leave out how a place matched (text and
// gpx have no von_treffer): then the note of auswahlhinweis() goes to
// standard error where a place was chosen among others as good.
bool mitAuswahlhinweis(Format format);

// Answers the lines of --paare; a Zeilenarbeit for verarbeiteStapel.
// Remembers the places and the errors it has read (up to kGemerkt of them,
// then it starts afresh), since a list of routes names the same places
// again and again; a position it reads anew each time. With `streng`
// (--streng) a place chosen among others as good fails the line; otherwise
// the formats of mitAuswahlhinweis() put "Zeile N: Hinweis: …" into the
// Ausgabe's messages.
class Paarleser {
public:
    static constexpr std::size_t kGemerkt = 1 << 16;

    explicit Paarleser(bool streng = false) : streng_(streng) {}

    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe);

private:
    struct Gelesen {
        Ortsangabe angabe;
        std::string bezeichnung; // of the place; empty for a position
        std::string fehler;      // the message where the text could not be read
        std::string hinweis;     // auswahlhinweis(), or empty
    };
    const Gelesen& lies(std::string_view text);

    bool streng_;
    // Looked up by the text as it stands in the line, without a copy.
    struct Streuung {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, Gelesen, Streuung, std::equal_to<>> gemerkt_;
    // A position is read faster than a table of every text seen is kept:
    // the last two read (start and destination of a line) are kept here.
    std::array<Gelesen, 2> positionen_;
    std::size_t naechste_ = 0;
};

} // namespace grosskreis
