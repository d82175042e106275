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

#include <cstdint>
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

// Answers the lines of --paare; a Zeilenarbeit for verarbeiteStapel.
// Remembers the texts it has read (up to kGemerkt of them, then it starts
// afresh), since a list of routes names the same places again and again.
class Paarleser {
public:
    static constexpr std::size_t kGemerkt = 1 << 16;

    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe);

private:
    struct Gelesen {
        Ortsangabe angabe;
        std::string bezeichnung; // of the place; empty for a position
        std::string kurz;        // GPX's name: the place's short name, or the text as given
        std::string fehler;      // the message where the text could not be read
    };
    const Gelesen& lies(std::string_view text);

    std::unordered_map<std::string, Gelesen> gemerkt_;
};

} // namespace grosskreis
