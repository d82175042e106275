// SPDX-License-Identifier: GPL-3.0-or-later
// Fehler: the one error type of the program.
//
// Every failure of the calculation (and of the gaze arithmetic in the info
// dialog) is raised as a Fehler carrying the exact German message the user is
// shown. Nothing inside the program catches it except the outermost layers:
// the windows' error box and the command-line front end.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace grosskreis {

class Fehler : public std::exception {
public:
    explicit Fehler(std::string meldung) : meldung_(std::move(meldung)) {}

    // The whole message. what() ends at the first NUL byte, and a text the
    // user typed may hold one.
    const std::string& meldung() const noexcept { return meldung_; }
    const char* what() const noexcept override { return meldung_.c_str(); }

private:
    std::string meldung_;
};

// The program's own messages, word for word.
namespace meldung {
inline constexpr std::string_view UngueltigeOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view DivisionDurchNull = "Gleitkommadivision durch Null";
inline constexpr std::string_view Ueberlauf = "Gleitkommaüberlauf";
inline constexpr std::string_view IntegerUeberlauf = "Integerüberlauf";
inline constexpr std::string_view Bereichspruefung = "Fehler bei Bereichsprüfung";

// "'<text>' ist kein gültiger Gleitkommawert", the whole text between the quotes.
std::string keinGleitkommawert(std::string_view text);
} // namespace meldung

[[noreturn]] void wirf(std::string_view meldung);

} // namespace grosskreis
