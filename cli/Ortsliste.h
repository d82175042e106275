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

#include <string>
#include <vector>

namespace grosskreis {

inline constexpr const char* kOrtslistenfelder[] = {"rang",   "art",  "name",     "bezeichnung",
                                                    "region", "land", "landcode", "einwohner",
                                                    "iata",   "icao", "breite",   "laenge"};

std::string ortsliste(const std::vector<const Ort*>& orte, const Ausgabeoptionen& optionen);

} // namespace grosskreis
