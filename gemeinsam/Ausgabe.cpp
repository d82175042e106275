// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include "Ellipsoid.h"
#include "Loxodrome.h"
#include "Maskierung.h"
#include "Route.h"
#include "Zahltext.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace grosskreis {

namespace {

using Json = nlohmann::ordered_json;

// Route points for GeoJSON: one at least every so many kilometres, so that
// the straight steps between them follow the great circle closely on a map.
constexpr double kSchrittKm = 100;

// Decimals: distances, courses and percentages come rounded to hundredths,
// positions are given to millionths of a degree (about 0.1 m).
constexpr int kHundertstel = 2;
constexpr int kMillionstel = 6;

// One field of a record.
struct Wert {
    enum Art : std::uint8_t { Nichts, Zahl, Wahr, Falsch };
    Art art = Nichts;
    double zahl = 0;
    int stellen = kHundertstel;
};

constexpr std::size_t kAnzahlFelder = std::size(kFelder);
constexpr std::size_t kAnzahlWgs84Felder = std::size(kWgs84Felder);
constexpr std::size_t kAnzahlLoxodromenFelder = std::size(kLoxodromenFelder);
using Werte = std::array<Wert, kAnzahlFelder + kAnzahlWgs84Felder + 2 * kAnzahlLoxodromenFelder>;

// How many fields a record holds beside "zeile" and "fehler".
std::size_t anzahlFelder(const Ausgabeoptionen& o)
{
    return kAnzahlFelder + (o.wgs84 ? kAnzahlWgs84Felder : 0) +
           (o.loxodrome ? kAnzahlLoxodromenFelder * (o.wgs84 ? 2 : 1) : 0);
}

// The names of those fields, in their order.
std::vector<const char*> feldnamen(const Ausgabeoptionen& o)
{
    std::vector<const char*> namen(std::begin(kFelder), std::end(kFelder));
    if (o.wgs84)
        namen.insert(namen.end(), std::begin(kWgs84Felder), std::end(kWgs84Felder));
    if (o.loxodrome)
        namen.insert(namen.end(), std::begin(kLoxodromenFelder), std::end(kLoxodromenFelder));
    if (o.loxodrome && o.wgs84)
        namen.insert(namen.end(), std::begin(kWgs84LoxodromenFelder), std::end(kWgs84LoxodromenFelder));
    return namen;
}

// What a route along a meridian says instead of a table of meridians.
constexpr std::string_view kEntlangMeridian = "Die Route folgt einem Meridian und kreuzt keinen anderen.";

Wert zahl(double x, int stellen = kHundertstel)
{
    return {Wert::Zahl, x, stellen};
}

void haengeLoxodromeAn(const std::optional<Loxodromenfakten>& l, Werte& v, std::size_t& i)
{
    if (!l) {
        for (std::size_t k = 0; k < kAnzahlLoxodromenFelder; ++k)
            v[i++] = Wert{};
        return;
    }
    v[i++] = zahl(l->kurs);
    v[i++] = zahl(l->entfernungKm);
    v[i++] = zahl(l->mehrKm);
    v[i++] = zahl(l->mehrProzent);
}

// The fields after the first twelve (--wgs84, --loxodrome) from v[i] on;
// returns how many fields v then holds.
std::size_t haengeZusaetzeAn(const Route& route, const Ausgabeoptionen& o, Werte& v, std::size_t i)
{
    if (o.wgs84) {
        if (const auto e = wgs84(route)) {
            v[i++] = zahl(e->entfernungKm);
            v[i++] = zahl(e->anfangskurs);
            v[i++] = zahl(e->endkurs);
            v[i++] = zahl(e->abweichungProzent);
        } else {
            for (std::size_t k = 0; k < kAnzahlWgs84Felder; ++k)
                v[i++] = Wert{};
        }
    }
    if (o.loxodrome)
        haengeLoxodromeAn(loxodromenfakten(route), v, i);
    if (o.loxodrome && o.wgs84)
        haengeLoxodromeAn(wgs84Loxodrome(route), v, i);
    return i;
}

// The fields in the order of feldnamen(); returns how many.
std::size_t werteAus(const Route& route, const Ausgabeoptionen& o, Werte& v)
{
    const Routenfakten f = route.fakten();
    std::size_t i = 0;
    v[i++] = zahl(f.entfernungKm);
    v[i++] = zahl(f.seemeilen);
    v[i++] = zahl(f.landmeilen);
    v[i++] = zahl(f.anfangskurs);
    v[i++] = zahl(f.endkurs);
    if (f.scheitel) {
        v[i++] = zahl(f.scheitel->punkt.breite, kMillionstel);
        v[i++] = zahl(f.scheitel->punkt.laenge, kMillionstel);
        v[i++] = {f.scheitel->aufDerRoute ? Wert::Wahr : Wert::Falsch};
    } else {
        for (int k = 0; k < 3; ++k)
            v[i++] = Wert{};
    }
    v[i++] = zahl(f.von.breite, kMillionstel);
    v[i++] = zahl(f.von.laenge, kMillionstel);
    v[i++] = zahl(f.nach.breite, kMillionstel);
    v[i++] = zahl(f.nach.laenge, kMillionstel);
    return haengeZusaetzeAn(route, o, v, i);
}

// Two digits for each of 00..99.
constexpr char kPaare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

char* schreibePaar(char* p, unsigned paar)
{
    std::memcpy(p, kPaare + 2 * paar, 2);
    return p + 2;
}

// The whole part of a number, without leading zeros.
char* schreibeGanz(char* p, std::uint64_t ganz)
{
    if (ganz < 10) {
        *p = static_cast<char>('0' + ganz);
        return p + 1;
    }
    if (ganz < 100)
        return schreibePaar(p, static_cast<unsigned>(ganz));
    if (ganz < 1000) {
        *p = static_cast<char>('0' + ganz / 100);
        return schreibePaar(p + 1, static_cast<unsigned>(ganz % 100));
    }
    if (ganz < 100000) { // four or five digits: the longer distances in km
        const auto g = static_cast<unsigned>(ganz);
        if (g >= 10000)
            p = schreibePaar(p, g / 1000);
        else
            *p++ = static_cast<char>('0' + g / 1000);
        *p++ = static_cast<char>('0' + g / 100 % 10);
        return schreibePaar(p, g % 100);
    }
    return std::to_chars(p, p + 20, ganz).ptr;
}

// A number rounded to `stellen` decimals in fixed notation with a point,
// without trailing zeros or "-0": 498.08, 715, -0.5, 0.000001 -- what
// std::to_chars would write for the rounded value, at a fraction of its
// cost (the batch mode writes a dozen numbers per line). Writes at `p` and
// returns the end; nothing, and nullptr, for a value that is not finite.
constexpr std::size_t kZahlPlatz = 48; // more than any number takes

template <int stellen> char* schreibeFestkomma(char* p, double x)
{
    static_assert(stellen == 2 || stellen == 6);
    constexpr std::uint32_t kTeiler = stellen == 2 ? 100 : 1000000;
    const double skaliert = std::rint(x * kTeiler);
    if (!(std::abs(skaliert) < 1e18)) { // not finite, or far beyond anything computed here
        if (!std::isfinite(skaliert))
            return nullptr;
        const std::string text = zahlZuText(x, ".");
        return std::copy(text.begin(), text.end(), p);
    }
    const bool negativ = skaliert < 0;
    const auto k = static_cast<std::uint64_t>(negativ ? -skaliert : skaliert);
    if (k == 0) {
        *p = '0'; // also for -0.0000001
        return p + 1;
    }
    if (negativ)
        *p++ = '-';
    p = schreibeGanz(p, k / kTeiler);
    const auto bruch = static_cast<std::uint32_t>(k % kTeiler);
    if (bruch == 0)
        return p;
    *p++ = '.';
    if constexpr (stellen == 2) {
        p = schreibePaar(p, bruch);
        return p - (bruch % 10 == 0);
    } else {
        // Six digits in three pairs, then without the trailing zeros.
        schreibePaar(p, bruch / 10000);
        schreibePaar(p + 2, bruch / 100 % 100);
        schreibePaar(p + 4, bruch % 100);
        char* ende = p + 6;
        while (ende[-1] == '0')
            --ende;
        return ende;
    }
}

char* schreibeZahl(char* p, double x, int stellen)
{
    return stellen == kMillionstel ? schreibeFestkomma<kMillionstel>(p, x)
                                   : schreibeFestkomma<kHundertstel>(p, x);
}

char* schreibe(char* p, std::string_view text)
{
    return std::copy(text.begin(), text.end(), p);
}

// A value as csv and json write it; what does not exist as `leer` (csv:
// nothing, json: null).
char* schreibeWert(char* p, const Wert& v, std::string_view leer)
{
    switch (v.art) {
    case Wert::Zahl:
        if (char* ende = schreibeZahl(p, v.zahl, v.stellen))
            return ende;
        break;
    case Wert::Wahr:
        return schreibe(p, "true");
    case Wert::Falsch:
        return schreibe(p, "false");
    case Wert::Nichts:
        break;
    }
    return schreibe(p, leer);
}

char* schreibeCsvWert(char* p, const Wert& v)
{
    return schreibeWert(p, v, "");
}

char* schreibeJsonWert(char* p, const Wert& v)
{
    return schreibeWert(p, v, "null");
}

// A JSON text as nlohmann writes it, with null wherever a value goes, cut
// at those places: writing the pieces with values between them gives the
// same text with the values. So every key and every bracket comes from
// nlohmann, and an answer costs only its values.
using Schablone = std::vector<std::string>;

Schablone schablone(const Json& mitLuecken)
{
    const std::string text = mitLuecken.dump();
    Schablone teile;
    std::size_t anfang = 0;
    for (std::size_t pos; (pos = text.find("null", anfang)) != std::string::npos; anfang = pos + 4)
        teile.push_back(text.substr(anfang, pos - anfang));
    teile.push_back(text.substr(anfang));
    return teile;
}

// A message as a JSON string; bytes that are not UTF-8 (from a rejected
// text) become U+FFFD.
void haengeJsonTextAn(std::string& ziel, std::string_view text)
{
    ziel += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void haengePositionAn(std::string& ziel, const Punkt& p)
{
    // [longitude, latitude], as RFC 7946 asks.
    char puffer[2 * kZahlPlatz + 4];
    char* q = puffer;
    *q++ = '[';
    q = schreibeJsonWert(q, zahl(p.laenge, kMillionstel));
    *q++ = ',';
    q = schreibeJsonWert(q, zahl(p.breite, kMillionstel));
    *q++ = ']';
    ziel.append(puffer, q);
}

// A JSON array of the elements, each written by `schreibe`.
template <typename Element, typename Schreiber>
void haengeListeAn(std::string& ziel, const std::vector<Element>& liste, Schreiber schreibe)
{
    ziel += '[';
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i > 0)
            ziel += ',';
        schreibe(ziel, liste[i]);
    }
    ziel += ']';
}

void haengeLinieAn(std::string& ziel, const std::vector<Punkt>& linie)
{
    haengeListeAn(ziel, linie, haengePositionAn);
}

} // namespace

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

std::string zahlMitPunkt(double x, int stellen)
{
    char puffer[kZahlPlatz];
    const char* ende = schreibeZahl(puffer, x, stellen);
    return ende ? std::string(static_cast<const char*>(puffer), ende) : std::string();
}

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
    if (name == "gpx")
        return Format::Gpx;
    return std::nullopt;
}

// A template piece padded with zeros to whole blocks of 16 bytes, copied
// in blocks into a buffer with room to spare behind.
struct Stueck {
    std::string gepolstert;
    std::size_t laenge = 0;
};

char* schreibe(char* p, const Stueck& s)
{
    for (std::size_t i = 0; i < s.gepolstert.size(); i += 16)
        std::memcpy(p + i, s.gepolstert.data() + i, 16);
    return p + s.laenge;
}

struct Ausgabe::Vorlagen {
    Schablone satz;                  // json: the record; geojson: the Feature, geometry first
    std::vector<Stueck> satzStuecke; // the same, padded
    Schablone wegpunkt;              // json: a waypoint; geojson: its Point Feature, coordinates first
    std::string hinweis;             // kEntlangMeridian as a JSON string
    Schablone fehlersatz;            // the same for an error, line number and message
    Schablone linie;                 // geometry: a LineString
    Schablone linien;                // geometry: a MultiLineString
    Schablone sammlung;              // the FeatureCollection around the features
};

Ausgabe::Ausgabe(Ausgabeoptionen optionen, std::unique_ptr<Dokumentschreiber> dokument)
    : optionen_(std::move(optionen)), dokument_(std::move(dokument))
{
    if ((optionen_.format == Format::Gpx) != static_cast<bool>(dokument_))
        throw std::invalid_argument("Einen Dokumentschreiber braucht GPX und nur GPX.");
    puffer_.reserve(64 * 1024 + 4096);
    satzGroesse_ = 64 + (1 + std::size(Werte{})) * kZahlPlatz;
    if (optionen_.format != Format::Json && optionen_.format != Format::GeoJson)
        return;
    const bool geo = optionen_.format == Format::GeoJson;
    const bool mitWegpunkten = optionen_.wegpunkte.has_value();

    Json eigenschaften = Json::object();
    eigenschaften["zeile"] = nullptr;
    for (const char* name : feldnamen(optionen_))
        eigenschaften[name] = nullptr;
    if (optionen_.orte)
        for (const char* name : kOrtFelder)
            eigenschaften[name] = nullptr;
    if (mitWegpunkten) {
        if (!geo)
            eigenschaften["wegpunkte"] = nullptr;
        eigenschaften["wegpunkte_hinweis"] = nullptr;
    }
    Json wegpunkt = Json::object();
    if (geo)
        wegpunkt["zeile"] = nullptr;
    for (const std::string_view name : kWegpunktFelder)
        if (!geo || (name != "breite" && name != "laenge"))
            wegpunkt[std::string(name)] = nullptr;
    Json fehler = {{"zeile", nullptr}, {"fehler", nullptr}};
    if (geo) {
        eigenschaften = {
            {"type", "Feature"}, {"geometry", nullptr}, {"properties", std::move(eigenschaften)}};
        fehler = {{"type", "Feature"}, {"geometry", nullptr}, {"properties", std::move(fehler)}};
        wegpunkt = {{"type", "Feature"},
                    {"geometry", {{"type", "Point"}, {"coordinates", nullptr}}},
                    {"properties", std::move(wegpunkt)}};
    }
    json_ = std::make_unique<Vorlagen>();
    json_->satz = schablone(eigenschaften);
    json_->fehlersatz = schablone(fehler);
    json_->wegpunkt = schablone(wegpunkt);
    json_->hinweis = Json(std::string(kEntlangMeridian)).dump();
    json_->linie = schablone({{"type", "LineString"}, {"coordinates", nullptr}});
    json_->linien = schablone({{"type", "MultiLineString"}, {"coordinates", nullptr}});
    json_->sammlung = schablone({{"type", "FeatureCollection"}, {"features", nullptr}});
    const std::size_t luecken = (geo ? 2 : 1) + anzahlFelder(optionen_) +
                                (optionen_.orte ? std::size(kOrtFelder) : 0) +
                                (mitWegpunkten ? (geo ? 1 : 2) : 0);
    if (json_->satz.size() != luecken + 1 || json_->wegpunkt.size() != std::size(kWegpunktFelder) + 1)
        throw std::logic_error("a field name holds \"null\"");
    satzGroesse_ += json_->hinweis.size();
    for (const std::string& teil : json_->satz) {
        Stueck stueck{teil, teil.size()};
        stueck.gepolstert.resize((teil.size() + 15) / 16 * 16, '\0');
        satzGroesse_ += stueck.gepolstert.size();
        json_->satzStuecke.push_back(std::move(stueck));
    }
}

Ausgabe::~Ausgabe() = default;

void Ausgabe::anfang()
{
    switch (optionen_.format) {
    case Format::Csv:
        puffer_ += "zeile";
        for (const char* name : feldnamen(optionen_)) {
            puffer_ += ',';
            puffer_ += name;
        }
        if (optionen_.orte)
            for (const char* name : kOrtFelder) {
                puffer_ += ',';
                puffer_ += name;
            }
        puffer_ += ",fehler\r\n";
        break;
    case Format::Gpx:
        dokument_->anfang(puffer_);
        break;
    case Format::GeoJson:
        puffer_ += json_->sammlung[0];
        puffer_ += "[\n";
        break;
    case Format::Text:
    case Format::Json:
        break;
    }
}

bool Ausgabe::brauchtRoute() const
{
    return optionen_.format != Format::Text || optionen_.wgs84 || optionen_.loxodrome;
}

void Ausgabe::ergebnis(const Ergebnis& texte)
{
    puffer_ += texte.Kurs;
    puffer_ += '\t';
    puffer_ += texte.Entfernung;
    puffer_ += '\n';
}

void Ausgabe::ergebnis(std::uint64_t zeile, const Route& route, const Ortsnamen& orte)
{
    if (optionen_.format == Format::Text) {
        puffer_ += zahlZuText(route.kurs(), optionen_.trenner);
        puffer_ += '\t';
        puffer_ += zahlZuText(route.entfernungKm(), optionen_.trenner);
        const auto spalten = [&](bool da, std::initializer_list<double> werte) {
            for (const double x : werte) {
                puffer_ += '\t';
                puffer_ += da ? zahlZuText(x, optionen_.trenner) : "-";
            }
        };
        if (optionen_.wgs84) {
            const auto e = wgs84(route);
            spalten(e.has_value(), {e ? e->anfangskurs : 0, e ? e->entfernungKm : 0, e ? e->endkurs : 0,
                                    e ? e->abweichungProzent : 0});
        }
        const auto loxodrome = [&](const std::optional<Loxodromenfakten>& l) {
            spalten(l.has_value(),
                    {l ? l->kurs : 0, l ? l->entfernungKm : 0, l ? l->mehrKm : 0, l ? l->mehrProzent : 0});
        };
        if (optionen_.loxodrome)
            loxodrome(loxodromenfakten(route));
        if (optionen_.loxodrome && optionen_.wgs84)
            loxodrome(wgs84Loxodrome(route));
        puffer_ += '\n';
        return;
    }
    if (optionen_.format == Format::Gpx) {
        dokument_->route(puffer_, zeile, route, wegpunkte(route, optionen_.wegpunkte));
        return;
    }

    Werte werte;
    const std::size_t anzahl = werteAus(route, optionen_, werte);
    // The record is put together in one piece and appended at once.
    if (!satz_)
        satz_ = std::make_unique<char[]>(satzGroesse_);
    char* const anfang = satz_.get();
    char* p = anfang;
    if (optionen_.format == Format::Csv) {
        p = std::to_chars(p, p + 20, zeile).ptr;
        for (std::size_t i = 0; i < anzahl; ++i) {
            *p++ = ',';
            p = schreibeCsvWert(p, werte[i]);
        }
        puffer_.append(anfang, p);
        if (optionen_.orte)
            for (const std::string_view ort : {orte.von, orte.nach}) {
                puffer_ += ',';
                haengeCsvFeldAn(puffer_, ort);
            }
        puffer_ += ",\r\n";
        return;
    }

    const bool geo = optionen_.format == Format::GeoJson;
    std::optional<Wegpunkte> wp;
    if (optionen_.wegpunkte)
        wp = wegpunkte(route, optionen_.wegpunkte);
    const std::vector<Stueck>& s = json_->satzStuecke;
    std::size_t teil = 0;
    if (geo) {
        beginneFeature();
        puffer_ += json_->satz[teil++];
        haengeGeometrieAn(route);
    }
    p = schreibe(p, s[teil++]);
    p = std::to_chars(p, p + 20, zeile).ptr;
    for (std::size_t i = 0; i < anzahl; ++i) {
        p = schreibe(p, s[teil++]);
        p = schreibeJsonWert(p, werte[i]);
    }
    if (optionen_.orte) {
        puffer_.append(anfang, p);
        for (const std::string_view ort : {orte.von, orte.nach}) {
            puffer_ += json_->satz[teil++];
            if (ort.empty())
                puffer_ += "null";
            else
                haengeJsonTextAn(puffer_, ort);
        }
        p = anfang;
    }
    if (wp) {
        if (!geo) {
            // The array has no bound: it goes straight into the buffer.
            p = schreibe(p, s[teil++]);
            puffer_.append(anfang, p);
            p = anfang;
            haengeWegpunkteAn(*wp);
        }
        p = schreibe(p, s[teil++]);
        p = schreibe(p, wp->entlangMeridian ? std::string_view(json_->hinweis) : "null");
    }
    p = schreibe(p, s[teil++]);
    if (!geo)
        *p++ = '\n';
    puffer_.append(anfang, p);
    if (geo && wp)
        haengePunktFeaturesAn(zeile, *wp);
}

namespace {

void haengeWertAn(std::string& ziel, const Wert& v)
{
    char puffer[kZahlPlatz];
    ziel.append(puffer, schreibeJsonWert(puffer, v));
}

} // namespace

void Ausgabe::haengeWegpunktAn(const Wegpunkte& wp, std::size_t i, std::uint64_t zeile)
{
    // json: the fields in the order of kWegpunktFelder; geojson: the Point,
    // the route's line, then the same fields without the position.
    const bool geo = optionen_.format == Format::GeoJson;
    const Schablone& s = json_->wegpunkt;
    const Wegpunkt& p = wp.punkte[i];
    std::size_t teil = 0;
    const auto wert = [&](const Wert& v) {
        puffer_ += s[teil++];
        haengeWertAn(puffer_, v);
    };
    if (geo) {
        puffer_ += s[teil++];
        haengePositionAn(puffer_, p.punkt);
        wert(zahl(static_cast<double>(zeile)));
    }
    wert(zahl(static_cast<double>(i)));
    puffer_ += s[teil++];
    haengeJsonTextAn(puffer_, wegpunktname(i, wp.punkte.size()));
    if (!geo) {
        wert(zahl(p.punkt.breite, kMillionstel));
        wert(zahl(p.punkt.laenge, kMillionstel));
    }
    wert(zahl(p.abStartKm));
    wert(p.weiter ? zahl(p.weiter->kurs) : Wert{});
    wert(p.weiter ? zahl(p.weiter->streckeKm) : Wert{});
    puffer_ += s[teil];
}

void Ausgabe::haengeWegpunkteAn(const Wegpunkte& wp)
{
    puffer_ += '[';
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        if (i > 0)
            puffer_ += ',';
        haengeWegpunktAn(wp, i, 0);
    }
    puffer_ += ']';
}

void Ausgabe::haengePunktFeaturesAn(std::uint64_t zeile, const Wegpunkte& wp)
{
    for (std::size_t i = 0; i < wp.punkte.size(); ++i) {
        puffer_ += ',';
        haengeWegpunktAn(wp, i, zeile);
    }
}

void Ausgabe::haengeGeometrieAn(const Route& route)
{
    const int schritte = std::max(1, static_cast<int>(std::ceil(route.entfernungRohKm() / kSchrittKm)));
    const auto teile = route.routenteile(schritte + 1);
    const Schablone& s = teile.size() == 1 ? json_->linie : json_->linien;
    puffer_ += s[0];
    if (teile.size() == 1)
        haengeLinieAn(puffer_, teile.front());
    else
        haengeListeAn(puffer_, teile, haengeLinieAn);
    puffer_ += s[1];
}

void Ausgabe::fehler(std::uint64_t zeile, std::string_view meldung)
{
    switch (optionen_.format) {
    case Format::Text:
        puffer_ += "Fehler: ";
        haengeSichtbarAn(puffer_, meldung);
        puffer_ += '\n';
        return;
    case Format::Csv:
        puffer_ += std::to_string(zeile);
        puffer_.append(anzahlFelder(optionen_) + (optionen_.orte ? std::size(kOrtFelder) : 0) + 1, ',');
        haengeCsvFeldAn(puffer_, sichtbar(meldung));
        puffer_ += "\r\n";
        return;
    case Format::Gpx:
        meldungen_ += "Zeile " + std::to_string(zeile) + ": ";
        haengeSichtbarAn(meldungen_, meldung);
        meldungen_ += '\n';
        return;
    case Format::Json:
    case Format::GeoJson:
        break;
    }
    const Schablone& s = json_->fehlersatz;
    std::size_t teil = 0;
    if (optionen_.format == Format::GeoJson) {
        beginneFeature();
        puffer_ += s[teil++];
        puffer_ += "null"; // no geometry
    }
    puffer_ += s[teil++];
    puffer_ += std::to_string(zeile);
    puffer_ += s[teil++];
    haengeJsonTextAn(puffer_, meldung);
    puffer_ += s[teil++];
    if (optionen_.format == Format::Json)
        puffer_ += '\n';
}

void Ausgabe::beginneFeature()
{
    if (!ersterSatz_)
        puffer_ += ",\n";
    ersterSatz_ = false;
}

void Ausgabe::ende()
{
    if (optionen_.format == Format::Gpx)
        dokument_->ende(puffer_);
    if (optionen_.format == Format::GeoJson) {
        puffer_ += ersterSatz_ ? "]" : "\n]";
        puffer_ += json_->sammlung[1];
        puffer_ += '\n';
    }
}

} // namespace grosskreis
