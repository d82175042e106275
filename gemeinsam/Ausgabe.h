// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of grosskreis-cli in its five formats; the calculator window
// puts the same CSV record on the clipboard.
//
//   text     "COURSE<TAB>DISTANCE" in the user's decimal notation, or
//            "Fehler: MESSAGE" (message with visible escapes, see
//            Maskierung.h). With --wgs84 four more columns follow: the
//            ellipsoid's course, distance, final course and the difference
//            in percent ("-" where the ellipsoid has no answer). With
//            --loxodrome four more: the rhumb line's course, length, and how
//            much longer it is than the great circle in km and per cent;
//            with both, then the same four on the ellipsoid.
//   csv      RFC 4180: one header line, then one record per answer, CRLF
//            line ends, fields quoted where they hold a comma, a quote or a
//            line break. Numbers always with a point.
//   json     JSON Lines: one object per answer and line.
//   geojson  One FeatureCollection, one Feature per answer, written as the
//            answers come: the route as a LineString, or a MultiLineString
//            when it crosses the 180° meridian; an error as a Feature with a
//            null geometry. With waypoints, a Point Feature for each follows
//            the route's Feature on the same line.
//   gpx      GPX 1.1, one <rte> per answer, written by a Dokumentschreiber
//            the front end passes in (GPX needs an XML writer, which this
//            library does not link). GPX has no error record: a failed line
//            is left out, and "Zeile N: MESSAGE" goes to meldungen().
//
// csv, json and geojson carry the same fields under the same names (see
// kFelder, and the groups of fields asked for after them): every fact of the
// route as a number (distances rounded to hundredths, positions to six
// decimals of a degree), a boolean for
// whether the vertex lies on the route, null (csv: empty) for what does not
// exist. An error record holds just the line number and the message. The
// message is exact in JSON as long as it is valid UTF-8 (JSON's own escapes
// keep it on one line); bytes that are not UTF-8 become U+FFFD. In CSV it
// carries the visible escapes of the text format, so that every record
// stays on one line of valid UTF-8.
//
// Waypoints (json, geojson and gpx only; Wegpunkte.h): json adds the array
// "wegpunkte", one object per point from "von" to "nach" with the fields of
// kWegpunktFelder, and "wegpunkte_hinweis", a text where the route crosses
// no meridian because it runs along one, else null; geojson puts the points
// in Point Features (properties "zeile" and kWegpunktFelder without the
// position) and the hint into the route's properties.
#pragma once

#include "Route.h"
#include "Wegpunkte.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace grosskreis {

enum class Format { Text, Csv, Json, GeoJson, Gpx };

// "text", "csv", "json", "geojson", "gpx"; nothing for any other name.
std::optional<Format> formatAus(std::string_view name);

struct Ausgabeoptionen {
    Ausgabeoptionen() = default;
    Ausgabeoptionen(Format f, bool mitWgs84 = false, std::string dezimaltrenner = ".")
        : format(f), wgs84(mitWgs84), trenner(std::move(dezimaltrenner))
    {
    }

    Format format = Format::Text;
    bool wgs84 = false;               // add the WGS84 ellipsoid's facts
    std::string trenner = ".";        // decimal separator of the text format (and GPX descriptions)
    bool orte = false;                // add the places of start and destination (csv, json, geojson)
    bool loxodrome = false;           // add the rhumb line's facts
    std::optional<Teilung> wegpunkte; // json, geojson, gpx: the waypoints
};

// The record fields of csv, json and geojson, in their order; with --wgs84
// the four "wgs84_" fields follow, with --loxodrome the four "loxodrome_"
// fields, and with both the four "wgs84_loxodrome_" fields. "zeile" comes
// first, "fehler" last.
inline constexpr const char* kFelder[] = {
    "entfernung_km",   "entfernung_sm",      "entfernung_mi", "anfangskurs", "endkurs",     "scheitel_breite",
    "scheitel_laenge", "scheitel_auf_route", "von_breite",    "von_laenge",  "nach_breite", "nach_laenge",
};
inline constexpr const char* kWgs84Felder[] = {
    "wgs84_entfernung_km",
    "wgs84_anfangskurs",
    "wgs84_endkurs",
    "wgs84_abweichung_prozent",
};
inline constexpr const char* kLoxodromenFelder[] = {
    "loxodrome_kurs",
    "loxodrome_entfernung_km",
    "loxodrome_mehr_km",
    "loxodrome_mehr_prozent",
};
inline constexpr const char* kWgs84LoxodromenFelder[] = {
    "wgs84_loxodrome_kurs",
    "wgs84_loxodrome_entfernung_km",
    "wgs84_loxodrome_mehr_km",
    "wgs84_loxodrome_mehr_prozent",
};
// The fields of one waypoint: its number (0 for the start), name ("von",
// "WP01", ..., "nach"), position, distance from the start along the great
// circle, and the rhumb-line leg on to the next point (null at "nach").
inline constexpr const char* kWegpunktFelder[] = {
    "nr", "name", "breite", "laenge", "ab_start_km", "kurs", "strecke_km",
};

// Writes a document format for the answers that needs more than this
// library links: GPX. Each call appends to `ziel`.
class Dokumentschreiber {
public:
    virtual ~Dokumentschreiber() = default;
    virtual void anfang(std::string& ziel) = 0;
    // The route of one successful calculation, `zeile` counting from 1,
    // with its waypoints (start and destination at least).
    virtual void route(std::string& ziel, std::uint64_t zeile, const Route& route,
                       const Wegpunkte& wegpunkte) = 0;
    virtual void ende(std::string& ziel) = 0;
};

// With places, the full labels of the places used for start and
// destination follow last: a text, or null (csv: empty) for a position.
inline constexpr const char* kOrtFelder[] = {"von_ort", "nach_ort"};

// The places of one answer; empty for none.
struct Ortsnamen {
    std::string_view von;
    std::string_view nach;
};

// A field of a CSV record, appended as RFC 4180 asks: in quotes where it
// holds a comma, a quote or a line break, its quotes doubled.
void haengeCsvFeldAn(std::string& ziel, std::string_view feld);

// A number as csv, json and geojson write it: rounded to `stellen` (2 or
// 6) decimals, in fixed notation with a point, without trailing zeros or
// "-0" (498.08, 715, -0.5, 0.000001); empty for a value that is not finite.
std::string zahlMitPunkt(double x, int stellen);

// Collects the answers in a buffer that the caller writes out and clears.
class Ausgabe {
public:
    // Format::Gpx needs its writer; the other formats take none. Throws
    // std::invalid_argument for a GPX Ausgabe without one.
    explicit Ausgabe(Ausgabeoptionen optionen, std::unique_ptr<Dokumentschreiber> dokument = nullptr);
    ~Ausgabe();
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    const Ausgabeoptionen& optionen() const { return optionen_; }

    // What comes before the first answer: the CSV header, the opening of the
    // FeatureCollection. Nothing for text and json.
    void anfang();
    // The route of one successful calculation; the text format writes
    // course and distance as Berechne returns them. `zeile` counts from 1.
    // `orte` is written where the options ask for places.
    void ergebnis(std::uint64_t zeile, const Route& route, const Ortsnamen& orte = {});
    // Whether the answers need more than the calculator's two result texts:
    // all but the plain text format (no --wgs84, no --loxodrome). Without,
    // the batch mode skips the route and passes Berechne's texts.
    bool brauchtRoute() const;
    // One successful calculation in the plain text format, only where
    // brauchtRoute() is false: Berechne's two texts, as ergebnis() above
    // writes them from the route.
    void ergebnis(const Ergebnis& texte);
    // One failed line with its message as raised.
    void fehler(std::uint64_t zeile, std::string_view meldung);
    // What comes after the last answer: the closing of the FeatureCollection.
    void ende();

    std::string& puffer() { return puffer_; }
    // Messages for standard error, one "Zeile N: MESSAGE" line each (GPX's
    // failed lines), in the visible escapes of the text format.
    std::string& meldungen() { return meldungen_; }

private:
    struct Vorlagen;
    void haengeGeometrieAn(const Route& route);
    void haengeWegpunktAn(const Wegpunkte& wp, std::size_t i, std::uint64_t zeile);
    void haengeWegpunkteAn(const Wegpunkte& wp);
    void haengePunktFeaturesAn(std::uint64_t zeile, const Wegpunkte& wp);
    void beginneFeature(); // GeoJSON: a comma before every feature but the first
    Ausgabeoptionen optionen_;
    std::string puffer_;
    std::string meldungen_;
    std::unique_ptr<Dokumentschreiber> dokument_;
    std::unique_ptr<Vorlagen> json_;
    std::unique_ptr<char[]> satz_; // one record of csv or json as it is written
    std::size_t satzGroesse_ = 0;  // room it needs at most
    bool ersterSatz_ = true;       // GeoJSON: no comma before the first feature
};

} // namespace grosskreis
