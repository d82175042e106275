// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode of free pairs (grosskreis-cli --paare): one pair a line, start
// and destination as place names, airport codes or positions, in columns as
// a spreadsheet writes them (RFC 4180):
//   FRA;JFK
//   Speyer	52.52 13.40
//   "Sydney, Kanada","Paris, Texas"
//   4711;"49°18'21""N 8°27'11""E";Berlin      (with --id-spalte 1)
//
// The separator of a line is the first of TAB, semicolon and comma that it
// has outside double quotes; with a header line, the header's holds for
// every line after it. Without --spalten a line has exactly two columns,
// start and destination (three with --id-spalte: the ID and the two
// others, in their order), so that a stray separator is an error and not a
// route; with --spalten it names the columns, and the others are passed
// over.
#pragma once

#include "Ausgabe.h"
#include "Ortsdaten.h"
#include "Stapel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace grosskreis {

// A column of --spalten or --id-spalte: its number from 1, or its name in
// the header line.
struct Spalte {
    std::size_t nummer = 0; // 0: by name
    std::string name;
    bool operator==(const Spalte&) const = default;
};

// The most columns a number may name.
inline constexpr std::size_t kMeisteSpalten = 100000;

// "3" or "ziel": a number from 1 to kMeisteSpalten, else a name (without
// the white space around it); nothing for an empty text or one with a
// comma.
std::optional<Spalte> spalteAus(std::string_view text);

// How the lines of --paare are laid out.
struct Paarformat {
    std::optional<std::array<Spalte, 2>> spalten; // --spalten: start and destination
    std::optional<Spalte> id;                     // --id-spalte
    bool kopfzeile = false;                       // --kopfzeile: the first line names the columns

    // Whether a column goes by name.
    bool mitNamen() const;
    // Whether the first line is a header: with --kopfzeile or names.
    bool mitKopfzeile() const;
};

// The separator of a line: the first of TAB, ';' and ',' it has outside
// double quotes; 0 for none.
char trennerDer(std::string_view zeile);

// The fields of a line separated by `trenner`, as RFC 4180 reads them: a
// field that starts with a double quote ends at the next one that is not
// doubled, and holds separators as they are and doubled quotes as one; any
// other field is taken as it is, quotes and all. White space around a field
// (other than the separator) does not count. The views point into `zeile`
// or, for fields with doubled quotes, into `puffer`. Throws Fehler where a
// quote is not closed or text follows a closing one.
void teileFelder(std::string_view zeile, char trenner, std::vector<std::string_view>& felder,
                 std::string& puffer);

// Whether the answers in `format` leave out how a place matched (text and
// gpx have no von_treffer): then the note of auswahlhinweis() goes to
// standard error where a place was chosen among others as good.
bool mitAuswahlhinweis(Format format);

// Answers the lines of --paare. Remembers the places and the errors it has
// read (up to kGemerkt of them, then it starts afresh), since a list of
// routes names the same places again and again; a position it reads anew
// each time. A header without a column that a name asks for throws
// Stapelabbruch. With `streng` (--streng) a place chosen among others as
// good fails the line; otherwise the formats of mitAuswahlhinweis() put
// "Zeile N: Hinweis: …" into the Ausgabe's messages.
class Paarleser final : public Zeilenarbeit {
public:
    static constexpr std::size_t kGemerkt = 1 << 16;

    explicit Paarleser(Paarformat format = {}, bool streng = false);

    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe) override;
    // Each line stands by itself once the header is read.
    bool unabhaengig() const override { return !kopfOffen_; }
    std::unique_ptr<Zeilenarbeit> kopie() const override { return std::make_unique<Paarleser>(*this); }

private:
    struct Gelesen {
        Ortsangabe angabe;
        std::string bezeichnung; // of the place; empty for a position
        std::string kurz;        // GPX's name: the place's short name, or the text as given
        std::string fehler;      // the message where the text could not be read
        std::string hinweis;     // auswahlhinweis(), or empty
    };
    const Gelesen& lies(std::string_view text);
    void liesKopf(std::string_view zeile);
    // The start, destination and ID columns of a line split into felder_;
    // throws Fehler where it lacks one.
    void pruefeSpalten(char trenner) const;

    Paarformat format_;
    bool streng_ = false;
    bool kopfOffen_ = false;    // the header line is still to come
    char kopftrenner_ = 0;      // the header's separator; 0: each line's own
    std::size_t vonSpalte_ = 0; // from 0, once known
    std::size_t nachSpalte_ = 1;
    std::optional<std::size_t> idSpalte_;
    std::vector<std::string_view> felder_;
    std::string puffer_;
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
