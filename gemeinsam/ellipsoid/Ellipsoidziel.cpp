// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ellipsoidziel.h"

#include "Konventionen.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/Math.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <cmath>

namespace grosskreis {

namespace {

using GeographicLib::Geodesic;
using GeographicLib::Rhumb;

// A start within 1e-9° of a pole is the pole (amPol), as on the sphere.
Punkt amPolGenau(const Punkt& p)
{
    return amPol(p.breite) ? Punkt{p.breite > 0 ? 90.0 : -90.0, p.laenge} : p;
}

Kursziel geodaete(const Punkt& von, double kurs, double meter)
{
    double breite = 0, laenge = 0, azimut = 0;
    Geodesic::WGS84().Direct(von.breite, von.laenge, kurs, meter, breite, laenge, azimut);
    if (amPol(breite)) {
        // At a pole GeographicLib's longitude and azimuth belong together
        // (it may give the meridian just past the pole and the course from
        // there); as on the sphere, the meridian it arrives along, due north
        // (south).
        const bool nord = breite > 0;
        const double meridian = nord ? laenge - azimut : laenge + azimut - 180;
        return {{nord ? 90.0 : -90.0, normiereLaenge(meridian)}, nord ? 360.0 : 180.0, meter / 1000, false};
    }
    return {{breite, normiereLaenge(laenge)}, kursAusAzimut(azimut), meter / 1000, false};
}

// The meridian's arc from a latitude to a pole, in metres.
double meridianbogen(double breite, double pol)
{
    double meter = 0;
    Geodesic::WGS84().Inverse(breite, 0, pol, 0, meter);
    return meter;
}

Kursziel loxodromeVomPol(const Punkt& von, double kurs, double meter)
{
    const double pol = von.breite > 0 ? 90 : -90;
    const double bisZumPol = meridianbogen(-pol, pol);
    Kursziel z = geodaete(von, kurs, std::min(meter, bisZumPol));
    z.ziel.laenge = meridianVomPol(von, kurs);
    z.endkurs = pol > 0 ? 180 : 360;
    if (meter >= bisZumPol) {
        z.ziel.breite = -pol;
        z.amPolGestoppt = meter > bisZumPol;
    }
    return z;
}

Kursziel loxodrome(const Punkt& von, double kurs, double meter)
{
    if (amPol(von.breite))
        return loxodromeVomPol(von, kurs, meter);
    double sinKurs = 0, cosKurs = 0;
    GeographicLib::Math::sincosd(kurs, sinKurs, cosKurs);
    const double endkurs = kursAusAzimut(std::remainder(kurs, 360.0));
    if (cosKurs != 0) {
        const double pol = cosKurs > 0 ? 90 : -90;
        const double bisZumPol = meridianbogen(von.breite, pol) / std::abs(cosKurs);
        if (meter >= bisZumPol)
            return {{pol, normiereLaenge(von.laenge)}, endkurs, bisZumPol / 1000, meter > bisZumPol};
    }
    double breite = 0, laenge = 0;
    Rhumb::WGS84().Direct(von.breite, von.laenge, kurs, meter, breite, laenge);
    return {{breite, normiereLaenge(laenge)}, endkurs, meter / 1000, false};
}

} // namespace

Richtungsantwort<Kursziel> wgs84Ziel(const Punkt& von, double kurs, double km)
{
    if (const auto fehler = pruefeRichtung(von, kurs, km))
        return {{}, fehler};
    Kursziel z = geodaete(amPolGenau(von), kurs, km * 1000);
    z.gefahrenKm = km;
    return {z, std::nullopt};
}

Richtungsantwort<Kursziel> wgs84Loxodromenziel(const Punkt& von, double kurs, double km)
{
    if (const auto fehler = pruefeRichtung(von, kurs, km))
        return {{}, fehler};
    Kursziel z = loxodrome(amPolGenau(von), kurs, km * 1000);
    if (!z.amPolGestoppt)
        z.gefahrenKm = km;
    return {z, std::nullopt};
}

} // namespace grosskreis
