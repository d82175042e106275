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
//            with both, then the same four on the ellipsoid. With an ID
//            (--id-spalte) every line, "Fehler: " too, starts with the ID in
//            visible escapes and a TAB.
//   csv      RFC 4180: one header line, then one record per answer, CRLF
//            line ends, fields quoted where they hold a comma, a quote or a
//            line break. Numbers always with a point (Festkomma.h).
//   json     JSON Lines: one object per answer and line.
//   geojson  One FeatureCollection, one Feature per answer, written as the
//            answers come: the route as a LineString, or a MultiLineString
//            when it crosses the 180° meridian; an error as a Feature with a
//            null geometry. With waypoints, a Point Feature for each follows
//            the route's Feature on the same line.
//   gpx      GPX 1.1, one <rte> per answer and after all of them one <trk>
//            of its great circle, written by the Dokumentschreiber the
//            front end passes in (GPX needs an XML writer, which this
//            library does not link; Gpx.h). GPX has no error record: a
//            failed line is left out, and "Zeile N: MESSAGE" goes to
//            meldungen().
//
// Each format is one writer behind Dokumentschreiber.h, chosen once.
//
// csv, json and geojson carry the same fields under the same names, in the
// order of kFeldgruppen: every fact of the route as a number (distances
// rounded to hundredths, positions to six decimals of a degree), a boolean
// for whether the vertex lies on the route, null (csv: empty) for what does
// not exist. An error record holds just the line number (and the ID where
// the options ask for it) and the message. The message is exact in JSON as
// long as it is valid UTF-8 (JSON's own escapes keep it on one line); bytes
// that are not UTF-8 become U+FFFD. In CSV it carries the visible escapes of
// the text format, so that every record stays on one line of valid UTF-8.
//
// Waypoints (json, geojson and gpx only; Wegpunkte.h): json adds the array
// "wegpunkte", one object per point from "von" to "nach" with the fields of
// kWegpunktFelder, and "wegpunkte_hinweis", a text where the route crosses
// no meridian because it runs along one, else null; geojson puts the points
// in Point Features (properties "zeile" and kWegpunktFelder without the
// position) and the hint into the route's properties.
#pragma once

#include "Dokumentschreiber.h"
#include "Missweisung.h"
#include "Route.h"
#include "Routensammler.h"
#include "Wegpunkte.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
    bool id = false;                  // add the ID of each input line (--id-spalte)
    std::optional<Datum> missweisung; // add the magnetic variation on that date (--missweisung)
    bool reisen = false;              // journeys (Reiseausgabe.h), not single routes
};

// The record fields of csv, json and geojson by group, each group in its
// order: the route's, then with --wgs84 the four "wgs84_" fields, with
// --loxodrome the four "loxodrome_" fields, with both the four
// "wgs84_loxodrome_" fields, with --missweisung kMissweisungsfelder, and with places kOrtFelder and
// kTrefferFelder (kFeldgruppen below holds that order). "zeile" comes first, "fehler" (csv) last.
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
// The first field of every record, its line's number from 1, and the last,
// the message of a failed line; an error record holds just these two.
inline constexpr const char* kZeilenfeld = "zeile";
inline constexpr const char* kFehlerfeld = "fehler";
// The fields of one waypoint: its number (0 for the start), name ("von",
// "WP01", ..., "nach"), position, distance from the start along the great
// circle, and the rhumb-line leg on to the next point (null at "nach").
inline constexpr const char* kWegpunktFelder[] = {
    "nr", "name", "breite", "laenge", "ab_start_km", "kurs", "strecke_km",
};
// With waypoints, the field that lists them (json), and the one that holds
// kEntlangMeridian where the route runs along a meridian, else null.
inline constexpr const char* kWegpunktefeld = "wegpunkte";
inline constexpr const char* kHinweisfeld = "wegpunkte_hinweis";
inline constexpr std::string_view kEntlangMeridian =
    "Die Route folgt einem Meridian und kreuzt keinen anderen.";

// With --missweisung: the magnetic variation at start and destination in
// degrees, east positive (Missweisung.h); and with waypoints, after
// kWegpunktFelder, the magnetic course of the leg on from each point (its
// rhumb-line course less the variation at the point; null at "nach"). The
// text format writes the variation as a line of its own after the answer
// (kMissweisungszeile).
inline constexpr const char* kMissweisungsfelder[] = {"missweisung_von", "missweisung_nach"};
inline constexpr const char* kMwKursfeld = "mw_kurs";
inline constexpr std::string_view kMissweisungszeile = "Missweisung";

// The full labels of the places used for start and destination: a text,
// or null (csv: empty) for a position.
inline constexpr const char* kOrtFelder[] = {"von_ort", "nach_ort"};
// How the text named each place (Trefferart in Ortsverzeichnis.h):
// kTrefferArten, or null (csv: empty) for a position.
inline constexpr const char* kTrefferFelder[] = {"von_treffer", "nach_treffer"};
inline constexpr const char* kTrefferArten[] = {"code", "name", "name_mit_zusatz"};

// The ID the input line carries, as it stands there (--id-spalte of
// --paare): a text, null (csv: empty) where it is empty or the line could
// not be split. Right after "zeile", in error records too, so that every
// answer joins back to its line; the text format writes it as its first
// column.
inline constexpr const char* kIdFelder[] = {"id"};

// The groups of record fields in the order csv writes its columns and json
// and geojson their members, each after "zeile": the ID where asked for, the
// route, then what the options ask for. The text format keeps the same order
// for its columns (the ID, course and distance for the route, no places).
// Every writer takes the order from this table.
enum class Feldgruppe : std::uint8_t {
    Id,
    Route,
    Wgs84,
    Loxodrome,
    Wgs84Loxodrome,
    Missweisung,
    Orte,
    Treffer
};
struct Feldgruppeneintrag {
    Feldgruppe gruppe;
    std::span<const char* const> felder;
};
inline constexpr Feldgruppeneintrag kFeldgruppen[] = {
    {Feldgruppe::Id, kIdFelder},
    {Feldgruppe::Route, kFelder},
    {Feldgruppe::Wgs84, kWgs84Felder},
    {Feldgruppe::Loxodrome, kLoxodromenFelder},
    {Feldgruppe::Wgs84Loxodrome, kWgs84LoxodromenFelder},
    {Feldgruppe::Missweisung, kMissweisungsfelder},
    {Feldgruppe::Orte, kOrtFelder},
    {Feldgruppe::Treffer, kTrefferFelder},
};

// Whether the options ask for a group: the route always, the places and
// how they matched with `orte`, the ID with `id`, the variation with
// `missweisung`, the others with --wgs84, --loxodrome or both.
constexpr bool gefragt(Feldgruppe g, const Ausgabeoptionen& o)
{
    switch (g) {
    case Feldgruppe::Id:
        return o.id;
    case Feldgruppe::Route:
        return true;
    case Feldgruppe::Wgs84:
        return o.wgs84;
    case Feldgruppe::Loxodrome:
        return o.loxodrome;
    case Feldgruppe::Wgs84Loxodrome:
        return o.wgs84 && o.loxodrome;
    case Feldgruppe::Missweisung:
        return o.missweisung.has_value();
    case Feldgruppe::Orte:
    case Feldgruppe::Treffer:
        return o.orte;
    }
    return false;
}

// The groups of texts rather than numbers, and their two texts for start
// and destination.
constexpr bool istTextgruppe(Feldgruppe g)
{
    return g == Feldgruppe::Orte || g == Feldgruppe::Treffer || g == Feldgruppe::Id;
}
// The texts of a text group, in the order of its fields.
struct Gruppentexte {
    std::array<std::string_view, 2> texte;
    std::size_t anzahl;
    constexpr const std::string_view* begin() const { return texte.data(); }
    constexpr const std::string_view* end() const { return texte.data() + anzahl; }
};
constexpr Gruppentexte texteDer(Feldgruppe g, const Ortsnamen& orte)
{
    if (g == Feldgruppe::Id)
        return {{orte.id, {}}, 1};
    if (g == Feldgruppe::Treffer)
        return {{orte.vonTreffer, orte.nachTreffer}, 2};
    return {{orte.von, orte.nach}, 2};
}

// The names of a group's fields.
constexpr std::span<const char* const> felderDer(Feldgruppe g)
{
    for (const Feldgruppeneintrag& e : kFeldgruppen)
        if (e.gruppe == g)
            return e.felder;
    return {};
}

// A field of a CSV record, appended as RFC 4180 asks: in quotes where it
// holds a comma, a quote or a line break, its quotes doubled.
void haengeCsvFeldAn(std::string& ziel, std::string_view feld);

// Collects the answers in a buffer that the caller writes out and clears.
// The writer of the format is chosen once, when the Ausgabe is made; each
// answer is one call to it.
class Ausgabe {
public:
    // Format::Gpx needs its writer (gpxSchreiber() in Gpx.h), made for the
    // same options; the other formats take this library's own writer of
    // routes, or the one given (feldschreiber() in Feldsatz.h, for answers
    // that are not routes). Throws std::invalid_argument for a GPX Ausgabe
    // without one.
    explicit Ausgabe(Ausgabeoptionen optionen, std::unique_ptr<Dokumentschreiber> gpx = nullptr);
    ~Ausgabe();
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    const Ausgabeoptionen& optionen() const { return optionen_; }

    // What comes before the first answer: the CSV header, the opening of the
    // FeatureCollection. Nothing for text and json.
    void anfang() { schreiber_->anfang(puffer_); }
    // The route of one successful calculation; the text format writes
    // course and distance as Berechne returns them. `zeile` counts from 1.
    // `orte` is written where the options ask for places.
    void ergebnis(std::uint64_t zeile, const Route& route, const Ortsnamen& orte = {})
    {
        schreiber_->ergebnis(puffer_, zeile, route, orte);
        if (sammler_)
            sammler_->nimm(route, orte);
    }
    // Hands every route answered from here on to `sammler` as well (none:
    // to none); with one, brauchtRoute() is true whatever the format.
    void sammleIn(Routensammler* sammler) { sammler_ = sammler; }
    // Whether the answers need more than the calculator's two result texts:
    // all but the plain text format (no --wgs84, no --loxodrome, no
    // --missweisung) and every Ausgabe with a Routensammler. Without,
    // the batch mode skips the route and passes Berechne's texts.
    bool brauchtRoute() const;
    // One successful calculation in the plain text format, only where
    // brauchtRoute() is false: Berechne's two texts, as ergebnis() above
    // writes them from the route.
    void ergebnis(const Ergebnis& texte);
    // One answer that is not a route, for the writer of feldschreiber().
    void satz(std::uint64_t zeile, const Feldsatz& satz) { schreiber_->satz(puffer_, zeile, satz); }
    // One failed line with its message as raised, and its ID where the
    // options ask for one.
    void fehler(std::uint64_t zeile, std::string_view meldung, std::string_view id = {})
    {
        schreiber_->fehler(puffer_, meldungen_, zeile, meldung, id);
    }
    // What the format held back until after the last answer (GPX's
    // tracks), one piece at a time for the caller to write out: whether a
    // piece was added (Dokumentschreiber::nachlauf).
    bool nachlauf() { return schreiber_->nachlauf(puffer_); }
    // What comes after the last answer: the closing of the FeatureCollection.
    void ende() { schreiber_->ende(puffer_); }
    // One journey, with an Ausgabe made for journeys (Ausgabeoptionen::reisen).
    void reise(std::uint64_t zeile, const Reise& reise) { schreiber_->reise(puffer_, zeile, reise); }

    std::string& puffer() { return puffer_; }
    // Messages for standard error, one "Zeile N: MESSAGE" line each (GPX's
    // failed lines), in the visible escapes of the text format.
    std::string& meldungen() { return meldungen_; }

private:
    Ausgabeoptionen optionen_;
    std::string puffer_;
    std::string meldungen_;
    std::unique_ptr<Dokumentschreiber> schreiber_;
    Routensammler* sammler_ = nullptr;
};

} // namespace grosskreis
