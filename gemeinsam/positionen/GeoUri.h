// SPDX-License-Identifier: GPL-3.0-or-later
// geo URIs (RFC 5870), as maps and phones share a place: geo:49.3,8.45
//
// geo:BREITE,LÄNGE[,HÖHE] then parameters, each ";NAME" or ";NAME=WERT".
// Breite and Länge are decimal degrees on WGS84 with a point, an optional
// minus and no exponent (RFC 5870's "num"); the height is read and left
// aside. The scheme, the parameter names and the value of crs count in any
// case. crs may only name wgs84, the RFC's default; u (the uncertainty in
// metres) must be a number; any other parameter is left aside, its name
// letters, digits and '-', its value the characters RFC 5870 allows (%
// with two hex digits). crs and u may come at most once each, in any place
// among the parameters. Nothing else may stand in a URI: no spaces, no
// "?q=" as some phones add.
#pragma once

#include "Route.h"

#include <optional>
#include <string>
#include <string_view>

namespace grosskreis {

// Whether a word begins with the scheme "geo:", in any case.
bool istGeoSchema(std::string_view wort);

// One geo URI read: its position, or why it is none (German, for the
// reader's message; it names the part of the URI that is wrong).
struct GeoUri {
    std::optional<Punkt> position;
    std::string grund;
};

// `uri` without white space around it.
GeoUri leseGeoUri(std::string_view uri);

} // namespace grosskreis
