// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsliste.h"

#include "Festkomma.h"
#include "Konventionen.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <type_traits>

namespace grosskreis {

namespace {

using Json = nlohmann::ordered_json;

std::string mitTrenner(std::string zahl, std::string_view trenner)
{
    if (const std::size_t punkt = zahl.find('.'); punkt != std::string::npos)
        zahl.replace(punkt, 1, trenner);
    return zahl;
}

Json oderNull(const std::string& text)
{
    return text.empty() ? Json(nullptr) : Json(text);
}

// The fields of kOrtslistenfelder, in their order.
Json felder(const Ort& o, std::size_t rang)
{
    const bool flughafen = o.art == Ort::Art::Flughafen;
    const Json werte[] = {
        rang,
        flughafen ? "flughafen" : "stadt",
        o.name,
        bezeichnung(o),
        oderNull(o.region),
        oderNull(o.land),
        oderNull(o.landcode),
        flughafen ? Json(nullptr) : Json(o.einwohner),
        oderNull(o.iata),
        oderNull(o.icao),
        // Numbers as the answers write them: six decimals, no trailing zeros.
        Json::parse(zahlMitPunkt(o.position.breite, 6)),
        Json::parse(zahlMitPunkt(o.position.laenge, 6)),
    };
    static_assert(std::extent_v<decltype(werte)> == std::size(kOrtslistenfelder));
    Json j = Json::object();
    for (std::size_t i = 0; i < std::size(werte); ++i)
        j[kOrtslistenfelder[i]] = werte[i];
    return j;
}

std::string json(const Json& j)
{
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// LABEL<TAB>LATITUDE<TAB>LONGITUDE<TAB>WHAT, without the line end.
std::string textzeile(const Ort& o, std::string_view trenner)
{
    std::string s = bezeichnung(o) + '\t' + mitTrenner(zahlMitPunkt(o.position.breite, 6), trenner) + '\t' +
                    mitTrenner(zahlMitPunkt(o.position.laenge, 6), trenner) + '\t';
    if (o.art == Ort::Art::Stadt) {
        s += std::to_string(o.einwohner) + " Einwohner";
    } else {
        s += "Flughafen " + o.iata;
        if (!o.icao.empty())
            s += (o.iata.empty() ? "" : "/") + o.icao;
    }
    return s;
}

// The records of the places in csv, json or geojson: `saetze[i]` the fields
// of `orte[i]`, `namen` the fields' names in their order.
std::string saetzeAls(Format format, const std::vector<const Ort*>& orte, const std::vector<Json>& saetze,
                      const std::vector<std::string_view>& namen)
{
    std::string s;
    switch (format) {
    case Format::Csv: {
        for (const std::string_view name : namen)
            s += std::string(name == namen.front() ? "" : ",") + std::string(name);
        s += "\r\n";
        for (const Json& satz : saetze) {
            bool erstes = true;
            for (const Json& wert : satz) {
                if (!erstes)
                    s += ',';
                erstes = false;
                if (wert.is_string())
                    haengeCsvFeldAn(s, wert.get_ref<const std::string&>());
                else if (!wert.is_null())
                    s += json(wert);
            }
            s += "\r\n";
        }
        break;
    }
    case Format::Json:
        for (const Json& satz : saetze)
            s += json(satz) + '\n';
        break;
    case Format::GeoJson: {
        Json merkmale = Json::array();
        for (std::size_t i = 0; i < orte.size(); ++i) {
            Json punkt = {{"type", "Point"},
                          {"coordinates",
                           {Json::parse(zahlMitPunkt(orte[i]->position.laenge, 6)),
                            Json::parse(zahlMitPunkt(orte[i]->position.breite, 6))}}};
            merkmale.push_back(
                {{"type", "Feature"}, {"geometry", std::move(punkt)}, {"properties", saetze[i]}});
        }
        s = json({{"type", "FeatureCollection"}, {"features", std::move(merkmale)}}) + '\n';
        break;
    }
    case Format::Text: // written by the callers
    case Format::Gpx:  // not offered
        break;
    }
    return s;
}

} // namespace

std::string ortsliste(const std::vector<const Ort*>& orte, const Ausgabeoptionen& optionen)
{
    if (optionen.format == Format::Text) {
        std::string s;
        for (const Ort* o : orte)
            s += textzeile(*o, optionen.trenner) + '\n';
        return s;
    }
    std::vector<Json> saetze;
    for (std::size_t i = 0; i < orte.size(); ++i)
        saetze.push_back(felder(*orte[i], i + 1));
    return saetzeAls(
        optionen.format, orte, saetze,
        std::vector<std::string_view>(std::begin(kOrtslistenfelder), std::end(kOrtslistenfelder)));
}

std::string nachbarliste(const std::vector<Nachbar>& nachbarn, const Ausgabeoptionen& optionen)
{
    const auto zahl = [](double x) { return Json::parse(zahlMitPunkt(x, 2)); };
    std::vector<const Ort*> orte;
    for (const Nachbar& n : nachbarn)
        orte.push_back(n.ort);
    if (optionen.format == Format::Text) {
        std::string s;
        for (const Nachbar& n : nachbarn)
            s += textzeile(*n.ort, optionen.trenner) + '\t' +
                 mitTrenner(zahlMitPunkt(n.entfernungKm, 2), optionen.trenner) + '\t' +
                 (n.kurs ? mitTrenner(zahlMitPunkt(*n.kurs, 2), optionen.trenner) : "-") + '\n';
        return s;
    }
    std::vector<Json> saetze;
    for (std::size_t i = 0; i < nachbarn.size(); ++i) {
        const Nachbar& n = nachbarn[i];
        Json satz = felder(*n.ort, i + 1);
        const Json werte[] = {zahl(n.entfernungKm), zahl(seemeilen(n.entfernungKm)),
                              n.kurs ? zahl(*n.kurs) : Json(nullptr)};
        static_assert(std::extent_v<decltype(werte)> == std::size(kNachbarfelder));
        for (std::size_t k = 0; k < std::size(werte); ++k)
            satz[kNachbarfelder[k]] = werte[k];
        saetze.push_back(std::move(satz));
    }
    std::vector<std::string_view> namen(std::begin(kOrtslistenfelder), std::end(kOrtslistenfelder));
    namen.insert(namen.end(), std::begin(kNachbarfelder), std::end(kNachbarfelder));
    return saetzeAls(optionen.format, orte, saetze, namen);
}

} // namespace grosskreis
