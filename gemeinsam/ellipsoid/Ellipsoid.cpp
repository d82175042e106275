// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ellipsoid.h"

#include "Konventionen.h"
#include "Route.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <algorithm>
#include <array>

#include <cmath>

namespace grosskreis {

namespace {

// GeographicLib's azimuths lie in [-180, 180]; the calculator's courses in
// (0, 360], due north 360.
double kurs(double azimut)
{
    return kursGerundet(kursAusAzimut(azimut));
}

// The read positions in degrees (latitude, longitude of the start, then of
// the destination), the longitudes as the route gives them, or nothing
// where one has no place on the ellipsoid.
std::optional<std::array<double, 4>> orte(const Route& route)
{
    const Gelesen von = route.vonGelesen();
    const Gelesen nach = route.nachGelesen();
    std::array<double, 4> o{von.breite, von.laenge, nach.breite, nach.laenge};
    for (const double g : o)
        if (!std::isfinite(g))
            return std::nullopt;
    if (std::abs(o[0]) > 90 || std::abs(o[2]) > 90 || !laengeWieGelesen(o[1]) || !laengeWieGelesen(o[3]))
        return std::nullopt;
    // The very values the sphere's rhumb line takes, so that both decide a
    // half turn alike (laengendifferenz()).
    o[1] = route.startpunkt().laenge;
    o[3] = route.zielpunkt().laenge;
    return o;
}

} // namespace

std::optional<Ellipsoidfakten> wgs84(const Route& route)
{
    const auto o = orte(route);
    if (!o)
        return std::nullopt;
    double meter = 0, azimut1 = 0, azimut2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse((*o)[0], (*o)[1], (*o)[2], (*o)[3], meter, azimut1, azimut2);
    const double km = meter / 1000;

    Ellipsoidfakten f;
    f.entfernungKm = hundertstel(km);
    f.entfernungRohKm = km;
    f.anfangskurs = kurs(azimut1);
    f.endkurs = kurs(azimut2);
    // Against the sphere's distance taken afresh: the calculation's own
    // figure loses its precision on short routes (+16 % for 11 cm). Two
    // positions too close for the double vectors to tell apart differ by
    // nothing either way.
    const double kugel = route.kugelentfernungKm();
    f.abweichungProzent = kugel > 0 ? hundertstel((km - kugel) / kugel * 100) : 0;
    return f;
}

std::optional<Loxodromenfakten> wgs84Loxodrome(const Route& route)
{
    const auto o = orte(route);
    if (!o)
        return std::nullopt;
    double geodaete = 0, loxodrome = 0, azimut = 0;
    GeographicLib::Geodesic::WGS84().Inverse((*o)[0], (*o)[1], (*o)[2], (*o)[3], geodaete);
    if (amPol((*o)[0]) || amPol((*o)[2])) {
        // From or to a pole the rhumb line is the meridian, the geodesic
        // itself, as on the sphere (Loxodrome.h). Rhumb stands in for the
        // pole's infinite isometric latitude with a large finite one and
        // would steer a few tenths of a degree off the meridian.
        loxodrome = geodaete;
        azimut = (*o)[2] < (*o)[0] ? 180 : 0;
    } else {
        GeographicLib::Rhumb::WGS84().Inverse((*o)[0], (*o)[1], (*o)[2], (*o)[3], loxodrome, azimut);
    }
    const double km = loxodrome / 1000, geodaeteKm = geodaete / 1000;

    Loxodromenfakten f;
    f.kurs = kurs(azimut);
    f.entfernungKm = hundertstel(km);
    f.entfernungRohKm = km;
    f.mehrKm = std::max(0.0, hundertstel(f.entfernungKm - hundertstel(geodaeteKm)));
    f.mehrProzent = geodaete > 0 ? std::max(0.0, hundertstel((km - geodaeteKm) / geodaeteKm * 100)) : 0;
    return f;
}

} // namespace grosskreis
