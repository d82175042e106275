// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsliste.h"

#include "Festkomma.h"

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

} // namespace

std::string ortsliste(const std::vector<const Ort*>& orte, const Ausgabeoptionen& optionen)
{
    std::string s;
    switch (optionen.format) {
    case Format::Text:
        for (const Ort* o : orte) {
            s += bezeichnung(*o) + '\t' + mitTrenner(zahlMitPunkt(o->position.breite, 6), optionen.trenner) +
                 '\t' + mitTrenner(zahlMitPunkt(o->position.laenge, 6), optionen.trenner) + '\t';
            if (o->art == Ort::Art::Stadt) {
                s += std::to_string(o->einwohner) + " Einwohner";
            } else {
                s += "Flughafen " + o->iata;
                if (!o->icao.empty())
                    s += (o->iata.empty() ? "" : "/") + o->icao;
            }
            s += '\n';
        }
        break;
    case Format::Csv: {
        for (const char* name : kOrtslistenfelder)
            s += std::string(name == kOrtslistenfelder[0] ? "" : ",") + name;
        s += "\r\n";
        for (std::size_t i = 0; i < orte.size(); ++i) {
            bool erstes = true;
            const Json satz = felder(*orte[i], i + 1);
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
        for (std::size_t i = 0; i < orte.size(); ++i)
            s += json(felder(*orte[i], i + 1)) + '\n';
        break;
    case Format::GeoJson: {
        Json merkmale = Json::array();
        for (std::size_t i = 0; i < orte.size(); ++i) {
            Json punkt = {{"type", "Point"},
                          {"coordinates",
                           {Json::parse(zahlMitPunkt(orte[i]->position.laenge, 6)),
                            Json::parse(zahlMitPunkt(orte[i]->position.breite, 6))}}};
            merkmale.push_back({{"type", "Feature"},
                                {"geometry", std::move(punkt)},
                                {"properties", felder(*orte[i], i + 1)}});
        }
        s = json({{"type", "FeatureCollection"}, {"features", std::move(merkmale)}}) + '\n';
        break;
    }
    case Format::Gpx: // not offered with --orte
        break;
    }
    return s;
}

} // namespace grosskreis
