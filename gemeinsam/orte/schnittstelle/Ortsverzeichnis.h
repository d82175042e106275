// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder: towns and airports by name or code, best first. Both
// front ends use it; where the places come from is Ortsdaten.h.
//
// A search text is a name, or a code, perhaps narrowed by qualifiers after
// commas: "Speyer", "Muenchen", "new york", "FRA", "eddf", "Sydney, Kanada",
// "Frankfurt, Brandenburg", "Paris, Texas".
//   - Three letters are also tried as an IATA code, four letters as an ICAO
//     code, in any letter case: the airport with that code.
//   - Names match by words (see Faltung.h: without regard to case and
//     diacritics, "Koeln" and "Zuerich" in the German way): each word of the
//     text must be the beginning of a word of the name, in the same order. A
//     town matches by its name in the user's language and by the data's own
//     name ("Köln", "Cologne"), an airport by its name and by its town.
//   - Each qualifier narrows the matches to places whose state or province,
//     country (in either language, or its ISO code) or, for an airport, town
//     has words beginning with the qualifier's words. A name with a comma of
//     its own ("Trondheim Airport, Værnes") matches as a whole too.
// Order: first a code written in capitals ("FRA"), then exact names (the
// whole name, every word), then a code written otherwise ("fra", "Ufa": a
// town of exactly that name comes before the airport), then names that only
// begin so. Within each, the larger town first, airports after towns, large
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
    std::string name;            // town: in the user's language, "Köln"; airport: "Frankfurt Airport"
    std::string eigenname;       // town: the data's own name where it differs, "Cologne"
    std::string region;          // town: state or province; airport: its town
    std::string regionEigen;     // town: the state in the data's own language where it differs
    std::string land;            // country in the user's language, "Deutschland"
    std::string landEigen;       // the country in the data's own language where it differs, "Germany"
    std::string landcode;        // ISO 3166-1 alpha-2, "DE"
    std::string iata;            // airport: "FRA", or empty
    std::string icao;            // airport: "EDDF", or empty
    std::string icao2;           // airport: another ICAO code it is known by, or empty
    std::uint32_t einwohner = 0; // town
    bool gross = false;          // airport: a large one
    Punkt position{};
};

// The name for a map marker: a town's name, an airport's IATA code (else
// its ICAO code, else its name): "Köln", "FRA".
std::string kurzname(const Ort& ort);

// The full label, empty parts left out:
//   "Köln, Nordrhein-Westfalen, Deutschland"
//   "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"
std::string bezeichnung(const Ort& ort);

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

    const std::vector<Ort>& orte() const;

private:
    struct Index;
    std::unique_ptr<Index> index_;
};

} // namespace grosskreis
