// SPDX-License-Identifier: GPL-3.0-or-later
// Batch mode of grosskreis-cli: one line of twelve texts in, one answer out.
#pragma once

#include "Ausgabe.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace grosskreis {

// Longest input line the batch mode takes, not counting the CR of a CRLF
// line end; longer lines are answered with an error and skipped, so memory
// stays bounded whatever comes in.
inline constexpr std::size_t kMaxZeilenlaenge = 1 << 20;

// A read or write error; the message says which ("Lesefehler: ...",
// "Schreibfehler: ...").
class EinAusgabefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Computes one line (without its line end) and adds its answer to
// `ausgabe`. Fields are separated by spaces, tabs and other ASCII white
// space and read with the separator of the output options. `nummer` counts
// lines from 1. Returns whether the line succeeded.
bool verarbeiteZeile(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe);

// What answers one line, as verarbeiteZeile does.
using Zeilenarbeit = std::function<bool(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)>;

// Reads lines from `ein` until its end and writes an answer for each to
// `aus` (by `arbeit`), framed by the format's beginning and end, and the
// messages of formats without error records (GPX) to `meldungen`, both before
// each read. A UTF-8 byte-order mark at the very start is skipped. Returns
// whether every line succeeded; throws EinAusgabefehler on a read or write
// error of `aus` (after a read error the answers so far are still closed
// properly).
bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe, const Zeilenarbeit& arbeit = verarbeiteZeile,
                      std::FILE* meldungen = stderr);

} // namespace grosskreis
