// SPDX-License-Identifier: GPL-3.0-or-later
// What json and geojson share: JSON texts as nlohmann writes them, cut into
// templates, and the record's members "zeile" and the fields of the groups
// the options ask for.
//
// A template is a JSON text written by nlohmann with null wherever a value
// goes, cut at those places: writing the pieces with values between them
// gives the same text with the values. So every key and every bracket comes
// from nlohmann, and an answer costs only its values.
#pragma once

#include "Ausgabe.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

using Json = nlohmann::ordered_json;
using Schablone = std::vector<std::string>;

Schablone schablone(const Json& mitLuecken);

// A message or a name as a JSON string; bytes that are not UTF-8 (from a
// rejected text) become U+FFFD.
void haengeJsonTextAn(std::string& ziel, std::string_view text);

// A text as a JSON string, or null where it is empty.
void haengeJsonTextOderNullAn(std::string& ziel, std::string_view text);

// The members of an error record: kZeilenfeld, with `mitId` kIdFelder, and
// kFehlerfeld, each null.
Json fehlereigenschaften(bool mitId);

// An error record's members from piece `i` of its template on: the line
// number, the ID where the template has its gap, and the message; then the
// template's last piece.
void haengeFehlerfelderAn(std::string& ziel, const Schablone& s, std::size_t i, std::uint64_t zeile,
                          std::string_view id, std::string_view meldung);

struct Wert;
// A value as JSON writes it (null for none).
void haengeJsonWertAn(std::string& ziel, const Wert& v);

// kZeilenfeld and the fields of the groups, in their order, each null.
Json eigenschaften(const std::vector<Feldgruppe>& gruppen);

// The template of one record (json) or route Feature (geojson) and the
// buffer it is put together in. The record's gaps are: first `eigene` that
// the writer fills itself, then those of eigenschaften(), then `danach` the
// writer fills after them.
class Satzschablone {
public:
    // `platz`: room the writer needs in the buffer beyond the pieces and the
    // numbers.
    // `missweisung`: the variation for the group Missweisung.
    Satzschablone(const Json& vorlage, std::vector<Feldgruppe> gruppen, std::size_t eigene,
                  std::size_t danach, std::size_t platz,
                  std::optional<Missweisung> missweisung = std::nullopt);
    ~Satzschablone();

    // How many pieces the template has: one more than gaps.
    std::size_t anzahlTeile() const { return teile_.size(); }
    const std::string& teil(std::size_t i) const { return teile_[i]; }
    char* puffer() const { return satz_.get(); }
    // Copies piece `i` to `p` and returns its end.
    char* schreibeTeil(char* p, std::size_t i) const;
    // From piece `i` on, "zeile" and the fields of the groups, each after its
    // piece, into the buffer at `p`; the places go to `ziel` after what the
    // buffer holds up to `p`, and the buffer starts anew. Returns the end in
    // the buffer; `i` is then the next piece.
    char* schreibeFelder(std::string& ziel, char* p, std::size_t& i, std::uint64_t zeile, const Route& route,
                         const Ortsnamen& orte) const;

private:
    struct Stueck;
    Schablone teile_;
    std::vector<Stueck> stuecke_;
    std::vector<Feldgruppe> gruppen_;
    std::unique_ptr<char[]> satz_;
    std::optional<Missweisung> missweisung_;
};

} // namespace grosskreis
