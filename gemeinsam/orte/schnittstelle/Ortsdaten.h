// SPDX-License-Identifier: GPL-3.0-or-later
// Where the place finder's places come from: the towns of Debian's
// libgeonames (GeoNames, CC BY 4.0: about 24 000 towns of some 15 000
// inhabitants and more, and capitals) and the airports built into the
// program (OurAirports, public domain: medium and large airports, see
// data/orte).
//
// Names are in the user's language where libgeonames has them through its
// gettext translations, else in the data's own (mostly English) language.
// The language is the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// whatever the process's own locale: "Köln, Nordrhein-Westfalen,
// Deutschland" under de_DE.UTF-8, "Cologne, North Rhine-Westphalia,
// Germany" under C. The German names need the locale de_DE.UTF-8 to exist
// on the system (Debian: locales, locale-gen).
#pragma once

#include "Ortsverzeichnis.h"

#include <string_view>
#include <vector>

namespace grosskreis {

// The towns of libgeonames, in its order. Takes some 0.1 s.
std::vector<Ort> staedte();

// The airports of an airport file (the layout is in scripts/ortsdaten.mjs),
// their countries named as libgeonames names them where it knows the code.
// Throws std::runtime_error for a line that does not fit the layout.
std::vector<Ort> flughaefen(std::string_view datei);

// The airport file built into the program.
std::string_view eingebauteFlughaefen();

// Towns and airports together, indexed at the first call (thread-safe; the
// first call takes some 0.2 s, later ones nothing).
const Ortsverzeichnis& ortsverzeichnis();

// A start or destination as the command line takes it: one position where
// the text reads as one (lesePosition), else, where it has a letter, the
// best match among the places ("Speyer", "FRA", "Marseille 01").
struct Ortsangabe {
    Punkt position{};
    const Ort* ort = nullptr; // the place, where the text named one
};
// Throws Fehler where neither works: with the position reader's message
// where the text looks like a position (no letters but hemisphere letters
// and d), else "Kein Ort gefunden für »Xyzzy«: …".
Ortsangabe leseOrtOderPosition(std::string_view text);

} // namespace grosskreis
