// SPDX-License-Identifier: GPL-3.0-or-later
// The text format: "COURSE<TAB>DISTANCE" and the columns the options ask
// for, in the user's decimal notation; "Fehler: MESSAGE" for a failed line;
// the ID and a TAB before either where the options ask for it.
#pragma once

#include "Ausgabe.h"

#include <vector>

namespace grosskreis {

class Textschreiber : public Dokumentschreiber {
public:
    explicit Textschreiber(const Ausgabeoptionen& o);
    void anfang(std::string&) override {}
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override;
    void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view id) override;
    void ende(std::string&) override {}

private:
    std::string trenner_;
    std::vector<Feldgruppe> gruppen_;
    bool mitId_;
    std::optional<Missweisung> missweisung_;
};

} // namespace grosskreis
