// SPDX-License-Identifier: GPL-3.0-or-later
// Journeys (Reise.h) as grosskreis-cli --reise and --reisen write them, one
// writer per format behind Dokumentschreiber (GPX's in gemeinsam/gpx):
//
//   text     one line per leg: NUMBER<TAB>FROM<TAB>TO<TAB>, then the
//            columns of the single answer (course, distance, and what
//            --wgs84 and --loxodrome add), with --missweisung the leg's
//            magnetic course (kMwKursfeld), the running distance, and with
//            times the hours since the departure, the arrival in local time
//            (ISO 8601 with offset) and its zone; a leg that cannot be
//            computed: NUMBER<TAB>FROM<TAB>TO<TAB>Fehler: MESSAGE. Then
//            "Gesamt<TAB>KM<TAB>NM<TAB>MI", with times "<TAB>HOURS", with
//            --missweisung then the single answer's line of the variation
//            (kMissweisungszeile) at the first and last station. Numbers
//            in the user's decimal notation; a journey that cannot be made
//            at all: "Fehler: MESSAGE".
//   csv      a header, then one record per leg: kReisefeld, kEtappenfeld,
//            kStationsnamenFelder, the fields of the single answer's groups
//            (kFeldgruppen, as the options ask; the places always; with
//            --missweisung kMwKursfeld after the variation's fields: the
//            leg's initial course less the variation at its start), then
//            kEtappenFelder; an error record holds the journey's number and
//            the message.
//   json     one object per journey and line: kReisefeld, kEtappenlistenfeld
//            (an object per leg with the csv record's fields but the
//            journey's number), kGesamtFelder and kAbfahrtFelder; an error
//            record holds kReisefeld and kFehlerfeld.
//   geojson  one FeatureCollection, a Feature per leg with the csv record's
//            fields as properties, its great circle a LineString, or a
//            MultiLineString where it crosses the 180° meridian; a leg or a
//            journey that failed without a geometry.
//
// Without a speed and a departure the time fields are null (csv: empty).
#pragma once

#include "Ausgabe.h"

#include <memory>

namespace grosskreis {

// The journey's number: its line with --reisen, its place in the list of
// --reise from 1.
inline constexpr const char* kReisefeld = "reise";
// The leg's number from 1.
inline constexpr const char* kEtappenfeld = "etappe";
// The stations' names: a place's short name ("FRA", "Lissabon") or the text
// as given.
inline constexpr const char* kStationsnamenFelder[] = {"von_name", "nach_name"};
// After the single answer's fields: the running distance in km, the hours
// from the departure to the arrival at the leg's end, the arrival in local
// time (ISO 8601 with offset) and in UTC, the zone ("Europe/Berlin" or
// "Zonenzeit −3"), and the message of a leg that failed.
inline constexpr const char* kEtappenFelder[] = {"bisher_km",   "dauer_h",          "ankunft",
                                                 "ankunft_utc", "ankunft_zeitzone", "fehler"};
inline constexpr const char* kEtappenlistenfeld = "etappen";
// The journey's total distance and its hours from departure to the last
// arrival.
inline constexpr const char* kGesamtFelder[] = {"gesamt_km", "gesamt_sm", "gesamt_mi", "dauer_h"};
// The departure in the start's local time and its zone.
inline constexpr const char* kAbfahrtFelder[] = {"abfahrt", "abfahrt_zeitzone"};

// This library's writer of journeys for text, csv, json and geojson;
// nothing for GPX.
std::unique_ptr<Dokumentschreiber> reiseschreiber(const Ausgabeoptionen& optionen);

} // namespace grosskreis
