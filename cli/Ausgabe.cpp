#include "Ausgabe.h"

#include "Ellipsoid.h"
#include "Maskierung.h"
#include "Route.h"
#include "Zahltext.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace grosskreis {

namespace {

using Json = nlohmann::ordered_json;

// Route points for GeoJSON: one at least every so many kilometres, so that
// the straight steps between them follow the great circle closely on a map.
constexpr double kSchrittKm = 100;

// Positions to six decimals of a degree (about 0.1 m); never "-0".
double aufMillionstel(double grad)
{
    return std::rint(grad * 1e6) / 1e6 + 0.0;
}

// One field of a record.
struct Wert {
    enum Art : std::uint8_t { Nichts, Zahl, Wahr, Falsch };
    Art art = Nichts;
    double zahl = 0;
};

constexpr std::size_t kAnzahlFelder = std::size(kFelder);
constexpr std::size_t kAnzahlWgs84Felder = std::size(kWgs84Felder);
using Werte = std::array<Wert, kAnzahlFelder + kAnzahlWgs84Felder>;

Wert zahl(double x)
{
    return {Wert::Zahl, x};
}

// The fields in the order of kFelder, then kWgs84Felder; returns how many.
std::size_t werteAus(const Arbeitswerte& w, bool mitWgs84, Werte& v)
{
    const Routenfakten f = fakten(w);
    std::size_t i = 0;
    v[i++] = zahl(f.entfernungKm);
    v[i++] = zahl(f.seemeilen);
    v[i++] = zahl(f.landmeilen);
    v[i++] = zahl(f.anfangskurs);
    v[i++] = zahl(f.endkurs);
    if (f.scheitel) {
        v[i++] = zahl(aufMillionstel(f.scheitel->punkt.breite));
        v[i++] = zahl(aufMillionstel(f.scheitel->punkt.laenge));
        v[i++] = {f.scheitel->aufDerRoute ? Wert::Wahr : Wert::Falsch, 0};
    } else {
        for (int k = 0; k < 3; ++k)
            v[i++] = Wert{};
    }
    v[i++] = zahl(aufMillionstel(f.von.breite));
    v[i++] = zahl(aufMillionstel(f.von.laenge));
    v[i++] = zahl(aufMillionstel(f.nach.breite));
    v[i++] = zahl(aufMillionstel(f.nach.laenge));
    if (!mitWgs84)
        return i;
    if (const auto e = wgs84(w)) {
        v[i++] = zahl(e->entfernungKm);
        v[i++] = zahl(e->anfangskurs);
        v[i++] = zahl(e->endkurs);
        v[i++] = zahl(e->abweichungProzent);
    } else {
        for (std::size_t k = 0; k < kAnzahlWgs84Felder; ++k)
            v[i++] = Wert{};
    }
    return i;
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes,
// its quotes doubled.
void haengeCsvFeldAn(std::string& ziel, std::string_view feld)
{
    if (feld.find_first_of(",\"\r\n") == std::string_view::npos) {
        ziel += feld;
        return;
    }
    ziel += '"';
    for (const char c : feld) {
        if (c == '"')
            ziel += '"';
        ziel += c;
    }
    ziel += '"';
}

void haengeCsvWertAn(std::string& ziel, const Wert& v)
{
    switch (v.art) {
    case Wert::Zahl:
        ziel += zahlZuText(v.zahl, ".");
        break;
    case Wert::Wahr:
        ziel += "true";
        break;
    case Wert::Falsch:
        ziel += "false";
        break;
    case Wert::Nichts:
        break;
    }
}

void setze(Json& ziel, const Wert& v)
{
    switch (v.art) {
    case Wert::Zahl:
        ziel = v.zahl;
        break;
    case Wert::Wahr:
        ziel = true;
        break;
    case Wert::Falsch:
        ziel = false;
        break;
    case Wert::Nichts:
        ziel = nullptr;
        break;
    }
}

// The route as GeoJSON geometry, [longitude, latitude] as RFC 7946 asks.
Json geometrie(const Arbeitswerte& w)
{
    const int schritte = std::max(1, static_cast<int>(std::ceil(w.EntfernungRoh / kSchrittKm)));
    const auto teile = teileAmGegenmeridian(routenpunkte(w, schritte + 1));
    const auto linie = [](const std::vector<Punkt>& punkte) {
        Json l = Json::array();
        for (const Punkt& p : punkte)
            l.push_back(Json::array({aufMillionstel(p.laenge), aufMillionstel(p.breite)}));
        return l;
    };
    Json g = Json::object();
    if (teile.size() == 1) {
        g["type"] = "LineString";
        g["coordinates"] = linie(teile.front());
    } else {
        g["type"] = "MultiLineString";
        Json linien = Json::array();
        for (const auto& teil : teile)
            linien.push_back(linie(teil));
        g["coordinates"] = std::move(linien);
    }
    return g;
}

void haengeJsonAn(std::string& ziel, const Json& j)
{
    // Bytes that are not UTF-8 (from a rejected text) become U+FFFD.
    ziel += j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<Format> formatAus(std::string_view name)
{
    if (name == "text")
        return Format::Text;
    if (name == "csv")
        return Format::Csv;
    if (name == "json")
        return Format::Json;
    if (name == "geojson")
        return Format::GeoJson;
    return std::nullopt;
}

// The JSON records are built once and then only have their values replaced,
// so an answer costs no allocation but the text it is written to.
struct Ausgabe::Vorlagen {
    Json satz; // json: the record; geojson: the Feature
    Json* zeile = nullptr;
    std::vector<Json*> felder; // the record's fields, in order
    Json* geometrie = nullptr; // geojson only
    Json fehlersatz;
    Json* fehlerZeile = nullptr;
    Json* fehlerMeldung = nullptr;
};

Ausgabe::Ausgabe(Ausgabeoptionen optionen) : optionen_(std::move(optionen))
{
    puffer_.reserve(64 * 1024 + 4096);
    if (optionen_.format != Format::Json && optionen_.format != Format::GeoJson)
        return;
    json_ = std::make_unique<Vorlagen>();
    const bool geo = optionen_.format == Format::GeoJson;

    Json eigenschaften = Json::object();
    eigenschaften["zeile"] = 0;
    for (const char* name : kFelder)
        eigenschaften[name] = nullptr;
    if (optionen_.wgs84)
        for (const char* name : kWgs84Felder)
            eigenschaften[name] = nullptr;
    Json fehlerEigenschaften = {{"zeile", 0}, {"fehler", ""}};

    if (geo) {
        json_->satz = {{"type", "Feature"}, {"geometry", nullptr}, {"properties", std::move(eigenschaften)}};
        json_->fehlersatz = {
            {"type", "Feature"}, {"geometry", nullptr}, {"properties", std::move(fehlerEigenschaften)}};
    } else {
        json_->satz = std::move(eigenschaften);
        json_->fehlersatz = std::move(fehlerEigenschaften);
    }
    // Nothing is inserted from here on, so the pointers stay valid.
    Json& e = geo ? json_->satz["properties"] : json_->satz;
    json_->zeile = &e["zeile"];
    for (const char* name : kFelder)
        json_->felder.push_back(&e[name]);
    if (optionen_.wgs84)
        for (const char* name : kWgs84Felder)
            json_->felder.push_back(&e[name]);
    if (geo)
        json_->geometrie = &json_->satz["geometry"];
    Json& f = geo ? json_->fehlersatz["properties"] : json_->fehlersatz;
    json_->fehlerZeile = &f["zeile"];
    json_->fehlerMeldung = &f["fehler"];
}

Ausgabe::~Ausgabe() = default;

void Ausgabe::anfang()
{
    switch (optionen_.format) {
    case Format::Csv:
        puffer_ += "zeile";
        for (const char* name : kFelder) {
            puffer_ += ',';
            puffer_ += name;
        }
        if (optionen_.wgs84)
            for (const char* name : kWgs84Felder) {
                puffer_ += ',';
                puffer_ += name;
            }
        puffer_ += ",fehler\r\n";
        break;
    case Format::GeoJson:
        puffer_ += "{\"type\":\"FeatureCollection\",\"features\":[\n";
        break;
    case Format::Text:
    case Format::Json:
        break;
    }
}

void Ausgabe::ergebnis(std::uint64_t zeile, const Arbeitswerte& w, const Ergebnis& texte)
{
    if (optionen_.format == Format::Text) {
        puffer_ += texte.Kurs;
        puffer_ += '\t';
        puffer_ += texte.Entfernung;
        if (optionen_.wgs84) {
            const auto e = wgs84(w);
            for (const double x : {e ? e->anfangskurs : 0, e ? e->entfernungKm : 0, e ? e->endkurs : 0,
                                   e ? e->abweichungProzent : 0}) {
                puffer_ += '\t';
                puffer_ += e ? zahlZuText(x, optionen_.trenner) : "-";
            }
        }
        puffer_ += '\n';
        return;
    }

    Werte werte;
    const std::size_t anzahl = werteAus(w, optionen_.wgs84, werte);
    if (optionen_.format == Format::Csv) {
        puffer_ += std::to_string(zeile);
        for (std::size_t i = 0; i < anzahl; ++i) {
            puffer_ += ',';
            haengeCsvWertAn(puffer_, werte[i]);
        }
        puffer_ += ",\r\n";
        return;
    }

    *json_->zeile = zeile;
    for (std::size_t i = 0; i < anzahl; ++i)
        setze(*json_->felder[i], werte[i]);
    if (optionen_.format == Format::GeoJson) {
        *json_->geometrie = geometrie(w);
        if (!ersterSatz_)
            puffer_ += ",\n";
        ersterSatz_ = false;
    }
    haengeJsonAn(puffer_, json_->satz);
    if (optionen_.format == Format::Json)
        puffer_ += '\n';
}

void Ausgabe::fehler(std::uint64_t zeile, std::string_view meldung)
{
    switch (optionen_.format) {
    case Format::Text:
        puffer_ += "Fehler: ";
        haengeSichtbarAn(puffer_, meldung);
        puffer_ += '\n';
        return;
    case Format::Csv: {
        puffer_ += std::to_string(zeile);
        const std::size_t leer = kAnzahlFelder + (optionen_.wgs84 ? kAnzahlWgs84Felder : 0);
        puffer_.append(leer + 1, ',');
        haengeCsvFeldAn(puffer_, sichtbar(meldung));
        puffer_ += "\r\n";
        return;
    }
    case Format::Json:
    case Format::GeoJson:
        break;
    }
    *json_->fehlerZeile = zeile;
    *json_->fehlerMeldung = std::string(meldung);
    if (optionen_.format == Format::GeoJson) {
        if (!ersterSatz_)
            puffer_ += ",\n";
        ersterSatz_ = false;
    }
    haengeJsonAn(puffer_, json_->fehlersatz);
    if (optionen_.format == Format::Json)
        puffer_ += '\n';
}

void Ausgabe::ende()
{
    if (optionen_.format == Format::GeoJson)
        puffer_ += ersterSatz_ ? "]}\n" : "\n]}\n";
}

} // namespace grosskreis
