// SPDX-License-Identifier: GPL-3.0-or-later
// JSON Lines: one object per answer and line, with its waypoints as an
// array where the options ask for them.
#pragma once

#include "Jsonsatz.h"

#include <optional>

namespace grosskreis {

class Jsonschreiber : public Dokumentschreiber {
public:
    explicit Jsonschreiber(const Ausgabeoptionen& o);
    void anfang(std::string&) override {}
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override;
    void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view id) override;
    void ende(std::string&) override {}

private:
    void haengeWegpunkteAn(std::string& ziel, const Wegpunkte& wp) const;

    std::optional<Teilung> teilung_;
    std::string hinweis_; // kEntlangMeridian as a JSON string
    Satzschablone satz_;
    Schablone wegpunkt_;   // one waypoint
    Schablone fehlersatz_; // line number, ID where asked for, and message
    std::optional<Missweisung> missweisung_;
};

} // namespace grosskreis
