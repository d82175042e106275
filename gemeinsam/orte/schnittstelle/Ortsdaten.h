// SPDX-License-Identifier: GPL-3.0-or-later
// Where the place finder's places come from: the towns of Debian's
// libgeonames (GeoNames, CC BY 4.0: about 24 000 towns of some 15 000
// inhabitants and more, and capitals) and the airports built into the
// program (OurAirports, public domain: medium and large airports, see
// data/orte).
//
// Names are German, in every locale: a town's name, state and country come
// from libgeonames' German message catalogue, read by the program itself
// (Katalog.h) instead of through gettext, so that neither LC_ALL,
// LANGUAGE, LANG nor an installed German locale matter; a few German names
// the catalogue lacks come from data/orte/deutsche_namen.tsv ("Peking").
// Where neither has a German name, the data's own one stands. A town keeps
// its own name beside the German one ("Köln" and "Cologne"), so both match.
// Should libgeonames' records ever change their layout, the towns are read
// through its getters, in the language of the thread's locale.
#pragma once

#include "Ortsverzeichnis.h"

#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

// The towns of libgeonames, in its order. Takes some 0.1 s.
std::vector<Ort> staedte();

// The airports of an airport file (the layout is in scripts/ortsdaten.mjs),
// their countries named as libgeonames' German catalogue names them where
// it knows the code. Throws std::runtime_error for a line that does not fit
// the layout.
std::vector<Ort> flughaefen(std::string_view datei);

// The airport file built into the program.
std::string_view eingebauteFlughaefen();

// Towns and airports together, indexed at the first call (thread-safe; the
// first call takes some 0.2 s, later ones nothing).
const Ortsverzeichnis& ortsverzeichnis();

// A start or destination as the command line takes it: one position where
// the text reads as one (lesePosition), else the place it names by whole
// words or a code (Ortsverzeichnis::waehle: "Speyer", "FRA", "Marseille
// 01", "Sydney, Kanada").
struct Ortsangabe {
    Punkt position{};
    const Ort* ort = nullptr;          // the place, where the text named one
    Trefferart art = Trefferart::Name; // with a place: how it matched
    std::vector<const Ort*> ebenso;    // with a place: others that matched as well (Ortswahl)
    std::size_t ebensoAlle = 0;
};
// Throws Fehler where neither works:
//   - a text with a digit, or without any letter, is read as a position and
//     keeps the position reader's message ("Keine Position erkannt in
//     »Speyer 2«: …");
//   - a text of letters without a digit that names no place gives "Kein Ort
//     gefunden für »D« – meinten Sie »…«, »…« oder »…«?" with the best
//     matches by mere beginnings, or, where there are none, "Kein Ort
//     gefunden für »Xyzzy«: …"; a control character or bytes that are not
//     UTF-8 never name a place.
// With `streng`, a place chosen among others that matched as well is an
// error too, with the message of mehrdeutig().
Ortsangabe leseOrtOderPosition(std::string_view text, bool streng = false);

// Where `angabe` was chosen among places that matched `text` as well: "»HOF«
// passt zu mehreren Orten: »Hof, Bayern, Deutschland« und »Al-Ahsa
// International Airport (HOF/OEAH), Hofuf, Saudi-Arabien«", the chosen one
// first; empty otherwise.
std::string mehrdeutig(std::string_view text, const Ortsangabe& angabe);

// The same as a note where the choice was made: "Hinweis: »HOF« passt zu
// mehreren Orten: …; genommen ist der erste"; empty where there was none.
std::string auswahlhinweis(std::string_view text, const Ortsangabe& angabe);

} // namespace grosskreis
