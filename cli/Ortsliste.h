// SPDX-License-Identifier: GPL-3.0-or-later
// The places grosskreis-cli --orte lists, best first, in the chosen format:
//   text     one line each: LABEL<TAB>LATITUDE<TAB>LONGITUDE<TAB>WHAT, the
//            degrees in the user's notation, WHAT "963395 Einwohner" for a
//            town and "Flughafen FRA/EDDF" for an airport
//   csv      a header line, then one record each (RFC 4180, CRLF)
//   json     one object each and line
//   geojson  one FeatureCollection of points
// csv, json and geojson carry the fields of kOrtslistenfelder: rang (from
// 1), art ("stadt" or "flughafen"), name, bezeichnung (the full label),
// region (state, or an airport's town), land, landcode, einwohner (null for
// an airport), iata and icao (null for a town or a missing code), breite and
// laenge in degrees with a point.
#pragma once

#include "Ausgabe.h"
#include "Ortsverzeichnis.h"
#include "Umkreis.h"

#include <string>
#include <vector>

namespace grosskreis {

inline constexpr const char* kOrtslistenfelder[] = {"rang",   "art",  "name",     "bezeichnung",
                                                    "region", "land", "landcode", "einwohner",
                                                    "iata",   "icao", "breite",   "laenge"};

std::string ortsliste(const std::vector<const Ort*>& orte, const Ausgabeoptionen& optionen);

// The places near a position (--naechste, --umkreis), nearest first, in the
// same formats: text adds two columns, DISTANCE (km) and COURSE ("-" where
// there is none, at the place itself), in the user's notation; csv, json
// and geojson add the fields of kNachbarfelder after kOrtslistenfelder:
// entfernung_km, entfernung_sm and kurs, the initial course from the
// position (null where there is none), distances and course to hundredths.
inline constexpr const char* kNachbarfelder[] = {"entfernung_km", "entfernung_sm", "kurs"};

std::string nachbarliste(const std::vector<Nachbar>& nachbarn, const Ausgabeoptionen& optionen);

} // namespace grosskreis
