// SPDX-License-Identifier: GPL-3.0-or-later
// CSV (RFC 4180): the header, then one record per answer, CRLF line ends.
#pragma once

#include "Ausgabe.h"

#include <memory>
#include <vector>

namespace grosskreis {

class Csvschreiber : public Dokumentschreiber {
public:
    explicit Csvschreiber(const Ausgabeoptionen& o);
    void anfang(std::string& ziel) override;
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override;
    void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view id) override;
    void ende(std::string&) override {}

private:
    std::vector<Feldgruppe> gruppen_;
    std::size_t anzahlFelder_;
    std::unique_ptr<char[]> satz_; // one record as it is written, up to the places
    std::optional<Missweisung> missweisung_;
};

} // namespace grosskreis
