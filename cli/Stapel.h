// Batch mode of grosskreis-cli: one line of twelve texts in, one line out.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace grosskreis {

// Longest input line the batch mode takes; longer lines are answered with an
// error and skipped, so memory stays bounded whatever comes in.
inline constexpr std::size_t kMaxZeilenlaenge = 1 << 20;

// Computes one line (without its line break) and appends the answer with a
// line break to `ausgabe`: "COURSE<TAB>DISTANCE" or "Fehler: MESSAGE".
// Fields are separated by spaces, tabs and other ASCII white space.
// Returns whether the line succeeded.
bool verarbeiteZeile(std::string_view zeile, std::string_view trenner, std::string& ausgabe);

// Reads lines from `ein` until its end and writes an answer for each to
// `aus`. Returns whether every line succeeded; throws std::runtime_error
// on a read or write error.
bool verarbeiteStapel(int ein, std::FILE* aus, std::string_view trenner);

} // namespace grosskreis
