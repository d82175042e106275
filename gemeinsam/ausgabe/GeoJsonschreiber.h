// SPDX-License-Identifier: GPL-3.0-or-later
// GeoJSON (RFC 7946): one FeatureCollection, one Feature per answer, written
// as the answers come; with waypoints, a Point Feature for each follows the
// route's Feature on the same line.
#pragma once

#include "Jsonsatz.h"

#include <optional>

namespace grosskreis {

class GeoJsonschreiber : public Dokumentschreiber {
public:
    explicit GeoJsonschreiber(const Ausgabeoptionen& o);
    void anfang(std::string& ziel) override;
    void ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte) override;
    void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view id) override;
    void ende(std::string& ziel) override;

private:
    void beginneFeature(std::string& ziel); // a comma before every feature but the first
    void haengeGeometrieAn(std::string& ziel, const Route& route) const;
    void haengePunktFeaturesAn(std::string& ziel, std::uint64_t zeile, const Wegpunkte& wp) const;

    std::optional<Teilung> teilung_;
    std::string hinweis_;  // kEntlangMeridian as a JSON string
    Satzschablone satz_;   // the route's Feature, geometry first
    Schablone wegpunkt_;   // a waypoint's Point Feature, coordinates first
    Schablone fehlersatz_; // an error's Feature, line number, ID where asked for, and message
    Schablone linie_;      // geometry: a LineString
    Schablone linien_;     // geometry: a MultiLineString
    Schablone sammlung_;   // the FeatureCollection around the features
    bool ersterSatz_ = true;
    std::optional<Missweisung> missweisung_;
};

} // namespace grosskreis
