// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: towns and airports by name or code, best first. Both
// front ends use it; where the places come from is Ortsdaten.h.
//
// A search text is a name, or a code, perhaps narrowed by qualifiers after
// commas: "Speyer", "Muenchen", "new york", "FRA", "eddf", "Sydney, Kanada",
// "Frankfurt, Brandenburg", "Paris, Texas"; or a place's full label as
// bezeichnung() writes it ("Frankfurt Airport (FRA/EDDF), Frankfurt am
// Main, Deutschland").
//   - Three letters are also tried as an IATA code, four letters as an ICAO
//     code, in any letter case: the airport with that code.
//   - Names are compared by words (see Faltung.h: without regard to case and
//     diacritics, "Koeln" and "Zuerich" in the German way). A town has its
//     German name and the data's own name ("Köln", "Cologne"), an airport
//     its name and its town's name.
//   - Each qualifier narrows the matches to places whose state or province,
//     country (in German, in the data's own language, or its ISO code) or,
//     for an airport, town has the qualifier's words. A name with a comma of
//     its own ("Trondheim Airport, Værnes") matches as a whole too.
//
// How well a text matches, best first:
//   1. exactly: a code; the whole name of a town or an airport; a label
//      (byte for byte before all else, then by its words).
//   2. by whole words: the text is the first whole words of a name, of at
//      least four letters together ("Frankfurt" for "Frankfurt am Main",
//      "New York" for "New York City"), or the whole name of an airport's
//      town ("Köln" for Cologne Bonn Airport) or its first words so.
//   3. by beginnings: each word of the text begins a word of the name, in
//      the same order ("frank oder", "Syd").
// The search window shows all three (suche(), type-ahead); the command line
// takes only the first two, with qualifiers of whole words (waehle()).
//
// Order: by how well, then, among exact matches, by weight: a town weighs
// its inhabitants, a large airport 1 000 000, a medium one 10 000 (fewer
// than any town of libgeonames has, but a few small capitals). So "HOF" and
// "Lima" mean the towns Hof (49 000) and Lima, Peru, before the airports
// with these codes (Al-Ahsa, medium; Torino-Aeritalia, ICAO LIMA), "ATH"
// and "MAN" the airports of Athens and Manchester (large) before the towns
// Ath and Man, and "Ufa" (1 033 000) the town before its airport. Then, and
// in the other two, the larger town first, airports after towns, large
// airports before medium ones, then by name.
#pragma once

#include "Route.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

struct Ort {
    enum class Art : unsigned char { Stadt, Flughafen };
    Art art = Art::Stadt;
    std::string name;      // town: in German where known (Ortsdaten.h), "Köln"; airport: "Frankfurt Airport"
    std::string eigenname; // town: the data's own name where it differs, "Cologne"
    std::string region;    // town: state or province; airport: its town
    std::string regionEigen;     // town: the state in the data's own language where it differs
    std::string land;            // country in German where known, "Deutschland"
    std::string landEigen;       // the country in the data's own language where it differs, "Germany"
    std::string landcode;        // ISO 3166-1 alpha-2, "DE"
    std::string iata;            // airport: "FRA", or empty
    std::string icao;            // airport: "EDDF", or empty
    std::string icao2;           // airport: another ICAO code it is known by, or empty
    std::uint32_t einwohner = 0; // town
    bool gross = false;          // airport: a large one
    Punkt position{};
    // town: its IANA time zone as libgeonames has it ("Europe/Berlin"),
    // held in the library's data for the program's life; airport: empty
    std::string_view zeitzone;
};

// The name for a map marker: a town's name, an airport's IATA code (else
// its ICAO code, else its name): "Köln", "FRA".
std::string kurzname(const Ort& ort);

// The full label, empty parts left out:
//   "Köln, Nordrhein-Westfalen, Deutschland"
//   "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"
std::string bezeichnung(const Ort& ort);

// How the chosen place matched a text on the command line.
enum class Trefferart : unsigned char {
    Code,          // its IATA or ICAO code
    Name,          // its name, whole or by its first whole words
    NameMitZusatz, // a name narrowed by qualifiers, or its full label
};

// "code", "name", "name_mit_zusatz": the art as the answers write it.
std::string_view trefferText(Trefferart art);

// The command line's choice for a text (Ortsverzeichnis::waehle).
struct Ortswahl {
    static constexpr std::size_t kEbenso = 3;

    const Ort* ort = nullptr; // the best place by whole words or code; nullptr: none
    Trefferart art = Trefferart::Name;
    // The others that matched as well as `ort` did (exactly, or by whole
    // words where nothing matched exactly), best first, at most kEbenso.
    std::vector<const Ort*> ebenso;
    std::size_t ebensoAlle = 0; // how many others there were in all
};

// The places, indexed once for searching.
class Ortsverzeichnis {
public:
    explicit Ortsverzeichnis(std::vector<Ort> orte);
    ~Ortsverzeichnis();
    Ortsverzeichnis(const Ortsverzeichnis&) = delete;
    Ortsverzeichnis& operator=(const Ortsverzeichnis&) = delete;

    // The places that match `text`, best first, at most `hoechstens`.
    // Safe to call from several threads at once.
    std::vector<const Ort*> suche(std::string_view text, std::size_t hoechstens) const;
    // The best match, or nullptr.
    const Ort* bester(std::string_view text) const;
    // The best place by whole words or a code (not by mere beginnings), as
    // the command line takes it. A text with a control character (a byte
    // below 0x20, or DEL) or bytes that are not UTF-8 matches nothing.
    // Safe to call from several threads at once.
    Ortswahl waehle(std::string_view text) const;

    const std::vector<Ort>& orte() const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

} // namespace grosskreis
