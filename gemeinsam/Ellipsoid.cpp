// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ellipsoid.h"

#include "Route.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>

namespace grosskreis {

namespace {

// GeographicLib's azimuths lie in [-180, 180]; the calculator's courses in
// (0, 360], due north 360.
double kurs(double azimut)
{
    const double k = hundertstel(azimut <= 0 ? azimut + 360 : azimut);
    return k == 0 ? 360 : k;
}

} // namespace

std::optional<Ellipsoidfakten> wgs84(const Arbeitswerte& w)
{
    const double breite1 = winkelInGrad(w.vNB), laenge1 = winkelInGrad(w.vOL);
    const double breite2 = winkelInGrad(w.nNB), laenge2 = winkelInGrad(w.nOL);
    for (const double g : {breite1, laenge1, breite2, laenge2})
        if (!std::isfinite(g))
            return std::nullopt;
    if (std::abs(breite1) > 90 || std::abs(breite2) > 90)
        return std::nullopt;

    double meter = 0, azimut1 = 0, azimut2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(breite1, laenge1, breite2, laenge2, meter, azimut1, azimut2);
    const double km = meter / 1000;

    Ellipsoidfakten f;
    f.entfernungKm = hundertstel(km);
    f.anfangskurs = kurs(azimut1);
    f.endkurs = kurs(azimut2);
    // Against the sphere's distance taken afresh: the calculation's own
    // figure loses its precision on short routes (+16 % for 11 cm). Two
    // positions too close for the double vectors to tell apart differ by
    // nothing either way.
    const double kugel = kugelentfernungKm(w);
    f.abweichungProzent = kugel > 0 ? hundertstel((km - kugel) / kugel * 100) : 0;
    return f;
}

} // namespace grosskreis
