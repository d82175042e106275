// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of grosskreis-cli that are not routes: where a course leads
// (--kurs, --direkt) and where a position stands against a route
// (--position). Each is a record of named fields in groups, in the order of
// a table below; one writer (feldschreiber()) writes them in text, csv,
// json and geojson, so a group added to a table (and given its values)
// appears in every format in its place. Where a course leads is written as
// GPX too, by gpxKurszielSchreiber() (Gpx.h), from the same records.
//
//   text     the fields of the groups marked imText, TAB-separated, in the
//            user's decimal notation, "-" for what does not exist;
//            "Fehler: MESSAGE" for a failed line.
//   csv      a header line "zeile,FIELDS...,fehler", then one record each
//            (RFC 4180, CRLF); numbers with a point, empty for none.
//   json     one object each and line: "zeile" and the fields, null for
//            none; an error record holds "zeile" and "fehler".
//   geojson  one FeatureCollection, a Point Feature per answer (the
//            destination along the great circle, the position against the
//            route) with "zeile" and the fields as properties; an error as a
//            Feature with a null geometry.
//
// Numbers: positions to six decimals of a degree, distances and courses to
// hundredths, as in Ausgabe.h.
#pragma once

#include "Ausgabe.h"
#include "Festkomma.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace grosskreis {

// One field's value.
struct Feldwert {
    enum class Art : std::uint8_t { Nichts, Zahl, Wahr, Falsch, Text };
    Art art = Art::Nichts;
    double zahl = 0;
    int stellen = kHundertstel;
    std::string_view text = {};
};

inline Feldwert feldzahl(double x, int stellen = kHundertstel)
{
    return {Feldwert::Art::Zahl, x, stellen};
}
inline Feldwert feldzahl(const std::optional<double>& x, int stellen = kHundertstel)
{
    return x ? feldzahl(*x, stellen) : Feldwert{};
}
inline Feldwert feldwahr(bool wahr)
{
    return {wahr ? Feldwert::Art::Wahr : Feldwert::Art::Falsch};
}
// A text, or none where it is empty.
inline Feldwert feldtext(std::string_view text)
{
    return text.empty() ? Feldwert{} : Feldwert{Feldwert::Art::Text, 0, kHundertstel, text};
}

// Where a course leads (--kurs, --direkt). The start, course and distance as
// taken (the distance in km), not in the text format:
inline constexpr const char* kKurseingabeFelder[] = {"von_breite", "von_laenge", "kurs", "entfernung_km"};
// The destination along the great circle on the sphere, the course on arrival:
inline constexpr const char* kKurszielFelder[] = {"ziel_breite", "ziel_laenge", "endkurs"};
// Along the rhumb line (--loxodrome); gefahren_km is the distance run,
// am_pol whether it stopped at a pole before the distance given:
inline constexpr const char* kLoxodromenzielFelder[] = {"loxodrome_ziel_breite", "loxodrome_ziel_laenge",
                                                        "loxodrome_endkurs", "loxodrome_gefahren_km",
                                                        "loxodrome_am_pol"};
// On WGS84 (--wgs84), along the geodesic, and with --loxodrome the rhumb line:
inline constexpr const char* kWgs84zielFelder[] = {"wgs84_ziel_breite", "wgs84_ziel_laenge", "wgs84_endkurs"};
inline constexpr const char* kWgs84LoxodromenzielFelder[] = {
    "wgs84_loxodrome_ziel_breite", "wgs84_loxodrome_ziel_laenge", "wgs84_loxodrome_endkurs",
    "wgs84_loxodrome_gefahren_km", "wgs84_loxodrome_am_pol"};

// A position against the route von -> nach (--position), Route::standort:
// the position as taken, not in the text format:
inline constexpr const char* kPositionFelder[] = {"position_breite", "position_laenge"};
// Off the track (positive to starboard), along it from von to the foot,
// then straight from the position to nach:
inline constexpr const char* kStandortFelder[] = {"quer_km", "laengs_km", "rest_km", "kurs_zum_ziel"};

// What the program notes about the answer (a start at a pole, a distance
// beyond half the circumference, a rhumb line stopped at a pole): a text,
// or none.
inline constexpr const char* kHinweisFelder[] = {"hinweis"};

enum class Satzgruppe : std::uint8_t {
    Kurseingabe,
    Kursziel,
    Loxodromenziel,
    Wgs84ziel,
    Wgs84Loxodromenziel,
    Position,
    Standort,
    Hinweis,
};
struct Satzgruppeneintrag {
    Satzgruppe gruppe;
    std::span<const char* const> felder;
    bool imText; // written in the text format too
};
// Every group, in the order the writers write them.
inline constexpr Satzgruppeneintrag kSatzgruppen[] = {
    {Satzgruppe::Kurseingabe, kKurseingabeFelder, false},
    {Satzgruppe::Kursziel, kKurszielFelder, true},
    {Satzgruppe::Loxodromenziel, kLoxodromenzielFelder, true},
    {Satzgruppe::Wgs84ziel, kWgs84zielFelder, true},
    {Satzgruppe::Wgs84Loxodromenziel, kWgs84LoxodromenzielFelder, true},
    {Satzgruppe::Position, kPositionFelder, false},
    {Satzgruppe::Standort, kStandortFelder, true},
    {Satzgruppe::Hinweis, kHinweisFelder, true},
};

// The groups of an answer where a course leads, as the options ask
// (--loxodrome, --wgs84, both), and of a position against the route.
std::vector<Satzgruppe> kurszielgruppen(const Ausgabeoptionen& o);
std::vector<Satzgruppe> standortgruppen();

// The fields of a group.
std::span<const char* const> felderDer(Satzgruppe g);

// One answer: the values of the groups, in their order, and the point of
// its GeoJSON Feature.
struct Feldsatz {
    std::span<const Feldwert> werte;
    Punkt punkt;
};

// The writer of these records in the format of the options (text, csv,
// json, geojson), for Ausgabe. Throws std::invalid_argument for GPX.
std::unique_ptr<Dokumentschreiber> feldschreiber(const Ausgabeoptionen& o, std::vector<Satzgruppe> gruppen);

} // namespace grosskreis
