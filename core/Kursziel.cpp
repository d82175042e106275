// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kursziel.h"

#include "Fehler.h"
#include "Konventionen.h"
#include "Kugel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grosskreis {

using namespace kugel;

namespace {

constexpr double kRadius = static_cast<double>(Erdradius);
constexpr double kHalbePi = std::numbers::pi / 2;

// Sine and cosine of an angle in degrees, exact for the multiples of 90°
// (course 90 has the cosine 0, not 6e-17, and keeps its latitude): the
// angle is reduced to [-45°, 45°] first, as GeographicLib does.
SinKos sinKosGrad(double grad)
{
    double r = std::remainder(grad, 360.0);
    const double viertel = std::nearbyint(r / 90);
    r -= 90 * viertel;
    const SinKos s = sinKos(bogenGenau(r));
    switch (static_cast<int>(viertel) & 3) {
    case 1:
        return {s.cos, -s.sin};
    case 2:
        return {-s.sin, -s.cos};
    case 3:
        return {-s.cos, s.sin};
    default:
        return s;
    }
}

double breiteVon(const Vektor& v)
{
    return gradGenau(std::atan2(v.z, eben(v.x, v.y)));
}

// The longitude of the meridian along which a line runs into or out of a
// pole, from its direction there (horizontal, pointing from the meridian it
// comes up towards the one it goes down).
double meridianHinein(const Vektor& richtung)
{
    return normiereLaenge(gradGenau(std::atan2(-richtung.y, -richtung.x)));
}
double meridianHinaus(const Vektor& richtung)
{
    return normiereLaenge(gradGenau(std::atan2(richtung.y, richtung.x)));
}

// The course of the direction `d` at the point `v` (not a pole): its east
// and north parts, both times the cosine of the latitude, which leaves
// their ratio as it is.
double kursAn(const Vektor& v, const Vektor& d)
{
    const double ost = d.y * v.x - d.x * v.y;
    const double nord = d.z * (v.x * v.x + v.y * v.y) - v.z * (d.x * v.x + d.y * v.y);
    return kursAusAzimut(gradGenau(std::atan2(ost, nord)));
}

// The start's place and its north and east; at a pole those follow the
// start's longitude.
struct Ausgang {
    Vektor ort, nord, ost;
};

Ausgang ausgangVon(const Punkt& p)
{
    const SinKos breite = amPol(p.breite) ? SinKos{p.breite > 0 ? 1.0 : -1.0, 0} : sinKosGrad(p.breite);
    const SinKos laenge = sinKosGrad(p.laenge);
    return {einheit(breite, laenge), nordAn(breite, laenge), ostAn(laenge)};
}

Kursziel grosskreisAuf(const Punkt& von, double kurs, double km)
{
    const Ausgang a = ausgangVon(von);
    const SinKos k = sinKosGrad(kurs);
    const Vektor t = k.cos * a.nord + k.sin * a.ost;
    const SinKos s = sinKos(km / kRadius);
    const Vektor ziel = s.cos * a.ort + s.sin * t;
    const Vektor richtung = (-s.sin) * a.ort + s.cos * t;
    const double breite = breiteVon(ziel);
    if (amPol(breite)) {
        const bool nord = breite > 0;
        return {{nord ? 90.0 : -90.0, meridianHinein(richtung)}, nord ? 360.0 : 180.0, km, false};
    }
    return {
        {breite, normiereLaenge(gradGenau(std::atan2(ziel.y, ziel.x)))}, kursAn(ziel, richtung), km, false};
}

// From a pole the rhumb line is the meridian the course picks, run due
// south (north) up to the other pole at most.
Kursziel loxodromeVomPol(const Punkt& von, double kurs, double km)
{
    const bool nord = von.breite > 0;
    const double meridian = meridianVomPol(von, kurs);
    const double endkurs = nord ? 180 : 360;
    const double bisZumPol = std::numbers::pi * kRadius;
    if (km >= bisZumPol)
        return {{nord ? -90.0 : 90.0, meridian}, endkurs, bisZumPol, km > bisZumPol};
    const double gefahren = gradGenau(km / kRadius);
    return {{nord ? 90 - gefahren : -90 + gefahren, meridian}, endkurs, km, false};
}

// Isometric latitude gained per latitude, (psi2 - psi1) / (lat2 - lat1) with
// psi = asinh(tan(lat)), from the identity
//   psi2 - psi1 = asinh(2 sin(dlat / 2) cos(mean lat) / (cos lat1 cos lat2)),
// which keeps its precision however small the step (the difference of two
// asinh would lose it); the secant of the latitude for no step at all.
double isometrischJeBreite(double breite1, double breite2)
{
    const double d = breite2 - breite1;
    if (d == 0)
        return 1 / std::cos(breite1);
    const double cos12 = std::cos(breite1) * std::cos(breite2);
    return std::asinh(2 * std::sin(d / 2) * std::cos((breite1 + breite2) / 2) / cos12) / d;
}

Kursziel loxodromeAuf(const Punkt& von, double kurs, double km)
{
    if (amPol(von.breite))
        return loxodromeVomPol(von, kurs, km);
    const SinKos k = sinKosGrad(kurs);
    const double endkurs = kursAusAzimut(std::remainder(kurs, 360.0));
    const double breite1 = bogenGenau(von.breite);
    const double winkel = km / kRadius;
    const double breite2 = breite1 + winkel * k.cos;
    if (std::abs(breite2) >= kHalbePi || amPol(gradGenau(breite2))) {
        // At the pole: the line ends there, after the difference in
        // latitude over the cosine of the course.
        const double pol = breite2 > 0 ? kHalbePi : -kHalbePi;
        const double bisZumPol = (pol - breite1) / k.cos * kRadius;
        const bool gestoppt = bisZumPol < km;
        return {{pol > 0 ? 90.0 : -90.0, normiereLaenge(von.laenge)},
                endkurs,
                gestoppt ? bisZumPol : km,
                gestoppt};
    }
    const double dLaenge = winkel * k.sin * isometrischJeBreite(breite1, breite2);
    // Due east or west the latitude stays as given, not its round trip
    // through radians.
    const double breite = breite2 == breite1 ? von.breite : gradGenau(breite2);
    return {{breite, normiereLaenge(von.laenge + gradGenau(dLaenge))}, endkurs, km, false};
}

} // namespace

std::optional<Richtungsfehler> pruefeRichtung(const Punkt& von, double kurs, double km)
{
    if (!std::isfinite(von.breite) || !std::isfinite(von.laenge) || !std::isfinite(kurs) ||
        !std::isfinite(km))
        return Richtungsfehler::KeineZahl;
    if (std::abs(von.breite) > 90)
        return Richtungsfehler::BreiteAusserhalb;
    if (km < 0)
        return Richtungsfehler::NegativeEntfernung;
    return std::nullopt;
}

double meridianVomPol(const Punkt& pol, double kurs)
{
    const double k = std::remainder(kurs, 360.0);
    return normiereLaenge(pol.breite > 0 ? pol.laenge + 180 - k : pol.laenge + k);
}

std::string_view meldungZu(Richtungsfehler fehler)
{
    switch (fehler) {
    case Richtungsfehler::NegativeEntfernung:
        return "Die Entfernung darf nicht negativ sein";
    case Richtungsfehler::BreiteAusserhalb:
        return "Breite außerhalb von -90° bis 90°";
    case Richtungsfehler::KeineZahl:
        break;
    }
    return meldung::UngueltigeOperation;
}

Richtungsantwort<Kursziel> grosskreisziel(const Punkt& von, double kurs, double km)
{
    if (const auto fehler = pruefeRichtung(von, kurs, km))
        return {{}, fehler};
    return {grosskreisAuf(von, kurs, km), std::nullopt};
}

Richtungsantwort<Kursziel> loxodromenziel(const Punkt& von, double kurs, double km)
{
    if (const auto fehler = pruefeRichtung(von, kurs, km))
        return {{}, fehler};
    return {loxodromeAuf(von, kurs, km), std::nullopt};
}

// --- The small circle --------------------------------------------------------

namespace {

// Where the circle's line is cut: across the 180° meridian, or through a
// pole. t is the course from the centre, in radians.
struct Kreisschnitt {
    double t = 0;
    bool pol = false;
};

// Cuts closer than this (radians of course) to another, or to either end,
// are one.
constexpr double kSchnittRand = 1e-9;

struct Kappe {
    Vektor mitte, nord, ost;
    SinKos radius;
    Vektor an(double t) const
    {
        const SinKos s = sinKos(t);
        return radius.cos * mitte + radius.sin * (s.cos * nord + s.sin * ost);
    }
    // The direction of the line, going round clockwise.
    Vektor richtungAn(double t) const
    {
        const SinKos s = sinKos(t);
        return radius.sin * ((-s.sin) * nord + s.cos * ost);
    }
};

// The courses at which the circle crosses the 180° meridian: where
// y(t) = a + b cos t + e sin t vanishes with x < 0. A circle that only
// touches the meridian is not cut there.
void schnitteAm180(const Kappe& k, std::vector<Kreisschnitt>& schnitte)
{
    const double a = k.mitte.y * k.radius.cos;
    const double b = k.nord.y * k.radius.sin, e = k.ost.y * k.radius.sin;
    const double h = std::hypot(b, e);
    if (!(std::abs(a) < h * (1 - 1e-12)))
        return;
    const double mitte = std::atan2(e, b), weite = std::acos(-a / h);
    for (double t : {mitte + weite, mitte - weite}) {
        t = std::remainder(t - std::numbers::pi, 2 * std::numbers::pi) + std::numbers::pi;
        const Vektor v = k.an(t);
        // A zero of y at a pole (x = 0 there) is the pole's cut.
        if (v.x < 0 && eben(v.x, v.y) > 1e-9 && t > kSchnittRand && t < 2 * std::numbers::pi - kSchnittRand)
            schnitte.push_back({t, false});
    }
}

std::vector<std::vector<Punkt>> kreisteile(const Kappe& k, int anzahl, bool nordpolAuf, bool suedpolAuf)
{
    constexpr double kVoll = 2 * std::numbers::pi;
    std::vector<Kreisschnitt> schnitte;
    schnitteAm180(k, schnitte);
    if (suedpolAuf)
        schnitte.push_back({std::numbers::pi, true});
    std::sort(schnitte.begin(), schnitte.end(),
              [](const Kreisschnitt& a, const Kreisschnitt& b) { return a.t < b.t; });

    std::vector<std::vector<Punkt>> teile(1);
    if (nordpolAuf)
        teile.back().push_back({90, meridianHinaus(k.richtungAn(0))});
    std::size_t naechster = 0;
    for (int i = 0; i < anzahl; ++i) {
        const double t = i == anzahl - 1 ? kVoll : kVoll * i / (anzahl - 1);
        for (; naechster < schnitte.size() && schnitte[naechster].t < t + kSchnittRand; ++naechster) {
            const Kreisschnitt& s = schnitte[naechster];
            const Vektor d = k.richtungAn(s.t);
            if (s.pol) {
                const double breite = k.an(s.t).z > 0 ? 90 : -90;
                teile.back().push_back({breite, meridianHinein(d)});
                teile.push_back({{breite, meridianHinaus(d)}});
            } else {
                // Moving to larger y on the far side of the globe is moving
                // west: out at -180, in at +180.
                const double aus = d.y > 0 ? -180 : 180;
                const double breite = breiteVon(k.an(s.t));
                teile.back().push_back({breite, aus});
                teile.push_back({{breite, -aus}});
            }
        }
        const bool amSchnitt = naechster > 0 && t - schnitte[naechster - 1].t < kSchnittRand;
        const bool amNordpol = nordpolAuf && (i == 0 || i == anzahl - 1);
        if (amSchnitt || amNordpol)
            continue;
        // The last point is the first, to the bit.
        const Vektor v = k.an(i == anzahl - 1 ? 0 : t);
        teile.back().push_back({breiteVon(v), normiereLaenge(gradGenau(std::atan2(v.y, v.x)))});
    }
    if (nordpolAuf)
        teile.back().push_back({90, meridianHinein(k.richtungAn(kVoll))});
    for (auto& teil : teile)
        legeAufSeite(teil);
    // The last part ends where the first begins, due north of the centre:
    // one piece, unless the circle is cut there (at a pole, or on the 180°
    // meridian, where the two ends lie on its two sides).
    if (teile.size() > 1 && teile.back().back() == teile.front().front()) {
        std::vector<Punkt>& letzter = teile.back();
        letzter.insert(letzter.end(), teile.front().begin() + 1, teile.front().end());
        teile.front() = std::move(letzter);
        teile.pop_back();
    }
    return teile;
}

} // namespace

Richtungsantwort<Kleinkreis> kleinkreis(const Punkt& mitte, double radiusKm, int anzahl)
{
    if (const auto fehler = pruefeRichtung(mitte, 0, radiusKm))
        return {{}, fehler};
    Kleinkreis kreis;
    const double radius = radiusKm / kRadius;
    // The angles from the centre to the poles; a pole on the circle lies due
    // north (south) of the centre, and not inside.
    const double zumNordpol = bogenGenau(90 - mitte.breite), zumSuedpol = bogenGenau(90 + mitte.breite);
    const bool nordpolAuf = std::abs(zumNordpol - radius) < kSchnittRand;
    const bool suedpolAuf = std::abs(zumSuedpol - radius) < kSchnittRand;
    kreis.nordpolInnen = !nordpolAuf && zumNordpol < radius;
    kreis.suedpolInnen = !suedpolAuf && zumSuedpol < radius;
    if (radius == 0 || radius >= std::numbers::pi)
        return {kreis, std::nullopt};
    const Ausgang a = ausgangVon(mitte);
    const Kappe k{a.ort, a.nord, a.ost, sinKos(radius)};
    kreis.teile = kreisteile(k, std::max(anzahl, 4), nordpolAuf, suedpolAuf);
    return {kreis, std::nullopt};
}

} // namespace grosskreis
