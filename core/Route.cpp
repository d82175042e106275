// SPDX-License-Identifier: GPL-3.0-or-later
#include "Route.h"

#include "Kugel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grosskreis {

// The geometry runs in double precision: ample for a course to the
// hundredth of a degree and a point to the millionth, and several times
// faster than the extended format the calculation itself uses.
using namespace kugel;

namespace {

Punkt punktAus(const Vektor& v)
{
    return {gradAusBogen(std::atan2(v.z, eben(v.x, v.y))),
            normiereLaenge(gradAusBogen(std::atan2(v.y, v.x)))};
}

// A typed position as a point: as typed where the latitude is in range and
// the longitude is taken as read (laengeWieGelesen), otherwise where the
// circle has it, at `v` (95° N is 85° N on the far meridian, 1e300° E is
// 123.05° W).
Punkt punktAus(const Winkel& nb, const Winkel& ol, const Vektor& v)
{
    const double breite = gradAusBogen(nb.Bogen);
    if (std::abs(breite) <= 90 && laengeWieGelesen(winkelInGrad(ol)))
        return {breite, normiereLaenge(gradAusBogen(ol.Bogen))};
    return punktAus(v);
}

// Below this |p1 x p2| the two positions are antipodal for all practical
// purposes (a few centimetres on the Earth) and the normal is taken from the
// course instead.
constexpr double kFastGegenpunkt = 1e-9;

// Radians by which the calculator's pi, 4.1e-10 off, may move a direction
// that should be exact: a course of 90° whose cosine is 2e-10 instead of 0,
// two longitudes 180° apart that are 4e-10 more. A circle tilted less than
// this is the equator; one whose normal is less than this out of the
// equatorial plane runs along a meridian, through both poles.
constexpr double kPiSpiel = 1e-9;

struct Laengen {
    SinKos von, nach;
};

// The sines and cosines of the two longitudes. Two positions read on one
// meridian, or on a meridian and the one opposite it, lie in one plane
// through the poles, that of the start's meridian in [-180, 180] as the
// route gives it: the destination's are the start's, or the start's turned
// half round, exactly. Each through the calculator's pi, 180° and -180° (or
// 10° and 370°) would lie 8e-10 radians apart, enough to tilt the circle of
// a short route along the meridian out of it and across the 180° meridian
// at a latitude the rounding makes; and 3600° would lie 5 cm off 0°.
Laengen laengen(const Arbeitswerte& w)
{
    const double von = winkelInGrad(w.vOL), nach = winkelInGrad(w.nOL);
    if (laengeWieGelesen(von) && laengeWieGelesen(nach)) {
        const double unterschied = std::remainder(nach - von, 360.0);
        if (unterschied == 0 || std::abs(unterschied) == 180) {
            const double meridian = normiereLaenge(von);
            const SinKos l = sinKos(meridian == von ? w.vOL.Bogen : bogenAusGrad(meridian));
            return {l, unterschied == 0 ? l : SinKos{-l.sin, -l.cos}};
        }
    }
    return {sinKos(w.vOL.Bogen), sinKos(w.nOL.Bogen)};
}

// The circle of a calculation: its normal, and the rule for (nearly)
// antipodal positions. Made here only, once per Route.
Kreis kreis(const Arbeitswerte& w)
{
    Kreis k;
    const Laengen l = laengen(w);
    const SinKos breite1 = sinKos(w.vNB.Bogen), laenge1 = l.von;
    k.breite2 = sinKos(w.nNB.Bogen);
    k.laenge2 = l.nach;
    k.p1 = einheit(breite1, laenge1);
    k.p2 = einheit(k.breite2, k.laenge2);
    const Vektor c = kreuz(k.p1, k.p2);
    const double s = betrag(c);
    if (s > kFastGegenpunkt) {
        k.n = (1 / s) * c;
        k.sinWinkel = s;
        k.cosWinkel = punkt(k.p1, k.p2);
    } else {
        k.gegenpunkt = true;
        const SinKos kurs = sinKos(bogenAusGrad(w.Kurs));
        k.n = kreuz(k.p1, kurs.cos * nordAn(breite1, laenge1) + kurs.sin * ostAn(laenge1));
        k.n = (1 / betrag(k.n)) * k.n;
        k.festerWinkel = w.Zentri;
    }
    k.u = kreuz(k.n, k.p1);
    return k;
}

std::vector<Punkt> punkteAuf(const Kreis& k, double bis, int anzahl)
{
    anzahl = std::max(anzahl, 2);
    std::vector<Punkt> punkte;
    punkte.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        punkte.push_back(punktAus(k.an(bis * i / (anzahl - 1))));
    return punkte;
}

} // namespace

namespace {

double endkursAuf(const Kreis& k)
{
    // The direction of travel on arrival.
    const Vektor richtung = kreuz(k.n, k.gegenpunkt ? k.an(k.winkel()) : k.p2);
    return kursGerundet(
        kursAusRichtung(punkt(richtung, ostAn(k.laenge2)), punkt(richtung, nordAn(k.breite2, k.laenge2))));
}

// Whether the point v of the circle lies on the route: t, its angle from
// the start along the circle, in [0, central angle] (with 1e-12 to spare at
// the end). Both angles lie in [0, pi] when t does, and there the cosines
// tell which is larger without any arc tangent, unless they lie within a
// hair of each other; then the angles are compared themselves.
bool liegtAufDerRoute(const Kreis& k, const Vektor& v)
{
    const double sinT = punkt(v, k.u), cosT = punkt(v, k.p1);
    if (sinT < 0)
        return false; // t lies in (pi, 2 pi)
    if (!k.gegenpunkt) {
        constexpr double kSpielraum = 1e-9; // far beyond the rounding of either cosine
        if (cosT > k.cosWinkel + kSpielraum)
            return true;
        if (cosT < k.cosWinkel - kSpielraum)
            return false;
    }
    double t = std::atan2(sinT, cosT);
    if (t < 0)
        t += 2 * std::numbers::pi;
    return t <= k.winkel() + 1e-12;
}

std::optional<Scheitel> scheitelAuf(const Kreis& k, const Punkt& von, const Punkt& nach)
{
    // The circle's highest point lies in the plane of n and the pole:
    // v = (z - (z.n) n) / |...|; a circle along the equator has no such point.
    const Vektor pol{0, 0, 1};
    Vektor v = pol + (-k.n.z) * k.n;
    const double laenge = betrag(v);
    if (laenge < kPiSpiel)
        return std::nullopt;
    v = (1 / laenge) * v;
    // Take the vertex in the hemisphere of the route's middle. The middle of
    // the shorter arc points along p1 + p2, so its side is that of
    // sin(lat1) + sin(lat2): exactly zero, a tie, when the latitudes are
    // opposite, rather than whatever the rounding of a computed middle says.
    const double mitte = k.gegenpunkt ? k.an(k.winkel() / 2).z : k.p1.z + k.p2.z;
    if (mitte < 0)
        v = -1 * v;

    Scheitel s;
    if (eben(v.x, v.y) < kPiSpiel) {
        // A pole, give or take the millimetres by which the calculator's pi
        // misses 180°: its longitude is that of the meridian the route runs
        // on.
        s.punkt = {v.z > 0 ? 90.0 : -90.0, std::abs(von.breite) < 90 ? von.laenge : nach.laenge};
    } else {
        s.punkt = punktAus(v);
    }
    // Where the vertex lies along the circle, measured from the start.
    s.aufDerRoute = liegtAufDerRoute(k, v);
    return s;
}

} // namespace

double Kreis::winkel() const
{
    return gegenpunkt ? festerWinkel : std::atan2(sinWinkel, cosWinkel);
}

Vektor Kreis::an(double t) const
{
    const SinKos sc = sinKos(t);
    return sc.cos * p1 + sc.sin * u;
}

Route::Route(const Arbeitswerte& w)
    : kreis_(kreis(w)), start_(punktAus(w.vNB, w.vOL, kreis_.p1)), ziel_(punktAus(w.nNB, w.nOL, kreis_.p2)),
      vNB_(w.vNB), vOL_(w.vOL), nNB_(w.nNB), nOL_(w.nOL), entfernung_(w.Entfernung),
      entfernungRoh_(w.EntfernungRoh), kurs_(w.Kurs), zentri_(w.Zentri)
{
}

Route Route::ausTexten(const Koordinatentexte& texte, std::string_view trenner)
{
    Arbeitswerte w;
    liesTexte(texte, trenner, w);
    rechne(w);
    return Route(w);
}

Route Route::ausGrad(const Punkt& von, const Punkt& nach)
{
    Arbeitswerte w;
    w.vNB.Grad = von.breite;
    w.vOL.Grad = von.laenge;
    w.nNB.Grad = nach.breite;
    w.nOL.Grad = nach.laenge;
    rechne(w);
    return Route(w);
}

double Route::kugelentfernungKm() const
{
    return static_cast<double>(kreis_.winkel() * Erdradius);
}

double Route::endkurs() const
{
    return endkursAuf(kreis_);
}

std::optional<Scheitel> Route::scheitel() const
{
    return scheitelAuf(kreis_, start_, ziel_);
}

std::vector<Punkt> Route::routenpunkte(int anzahl) const
{
    std::vector<Punkt> punkte = punkteAuf(kreis_, kreis_.winkel(), anzahl);
    // The ends are the positions as typed, not their round trip.
    punkte.front() = start_;
    punkte.back() = ziel_;
    return punkte;
}

std::vector<Punkt> Route::grosskreispunkte(int anzahl) const
{
    std::vector<Punkt> punkte = punkteAuf(kreis_, 2 * std::numbers::pi, anzahl);
    punkte.front() = punkte.back() = start_;
    return punkte;
}

namespace {

// Longitudes this close to ±180° (within a centimetre) lie on the 180°
// meridian.
constexpr double kAufDemMeridian = 180 - 1e-7;

} // namespace

// Points on the 180° meridian itself belong to the side the line comes
// from, so that a line along the meridian, whose longitudes flicker between
// +180 and -180 in the last digits, stays whole.
void kugel::legeAufSeite(std::vector<Punkt>& linie)
{
    const auto seiteVon = [](double laenge) { return laenge < 0 ? -180.0 : 180.0; };
    auto erste = std::find_if(linie.begin(), linie.end(),
                              [&](const Punkt& p) { return std::abs(p.laenge) < kAufDemMeridian; });
    double seite = erste == linie.end() ? (linie.empty() ? 180 : seiteVon(linie.front().laenge))
                                        : seiteVon(erste->laenge);
    for (Punkt& p : linie) {
        if (std::abs(p.laenge) >= kAufDemMeridian)
            p.laenge = seite;
        else
            seite = seiteVon(p.laenge);
    }
}

namespace {

bool laeuftEntlangMeridian(const Kreis& k)
{
    return std::abs(k.n.z) < kPiSpiel;
}

std::optional<double> breiteAmMeridianAuf(const Kreis& k, double laenge)
{
    if (laeuftEntlangMeridian(k))
        return std::nullopt;
    const SinKos l = sinKos(bogenAusGrad(laenge));
    // n . (cos(lat) cos(lon), cos(lat) sin(lon), sin(lat)) = 0, solved for the
    // latitude; atan keeps it within [-90°, 90°].
    return gradAusBogen(std::atan(-(k.n.x * l.cos + k.n.y * l.sin) / k.n.z));
}

// Where a line along the circle must be cut for a map: across the 180°
// meridian, or through a pole.
struct Schnitt {
    double t = 0; // angle from the start along the circle
    bool pol = false;
};

// Cuts closer than this (radians, 6 mm) to either end of a line, and samples
// closer than this to a cut, are left out: the end or the cut stands for them.
constexpr double kSchnittRand = 1e-9;

std::vector<Schnitt> schnitteBis(const Kreis& k, double bis)
{
    constexpr double kVoll = 2 * std::numbers::pi;
    std::vector<Schnitt> schnitte;
    const auto nimm = [&](double t, bool pol) {
        t = std::fmod(t, kVoll);
        if (t < 0)
            t += kVoll;
        if (t > kSchnittRand && t < bis - kSchnittRand)
            schnitte.push_back({t, pol});
    };
    if (laeuftEntlangMeridian(k)) {
        // z(t) = p1.z cos t + u.z sin t is largest, the North Pole, at
        // atan2(u.z, p1.z), and smallest half a turn later.
        const double t = std::atan2(k.u.z, k.p1.z);
        nimm(t, true);
        nimm(t + std::numbers::pi, true);
    } else {
        // y(t) = p1.y cos t + u.y sin t vanishes a quarter turn either side
        // of atan2(u.y, p1.y); where x(t) < 0 that is the 180° meridian, on
        // the other side the 0° meridian.
        const double a = std::atan2(k.u.y, k.p1.y);
        for (const double t : {a + std::numbers::pi / 2, a - std::numbers::pi / 2})
            if (k.an(t).x < 0)
                nimm(t, false);
    }
    std::sort(schnitte.begin(), schnitte.end(), [](const Schnitt& a, const Schnitt& b) { return a.t < b.t; });
    return schnitte;
}

// The longitude of the meridian a circle along a meridian follows at t:
// one of the two halves of its plane, taken exactly from the normal rather
// than from a point, which near a pole says little about its longitude. The
// 180° meridian is 180, as everywhere, whichever side of it the rounding
// of the normal leaves it.
double meridianAn(const Kreis& k, double t)
{
    const double halb = gradAusBogen(std::atan2(k.n.x, -k.n.y));
    const double gegen = normiereLaenge(halb + 180);
    const Vektor v = k.an(t);
    const double l = std::atan2(v.y, v.x);
    const auto abstand = [&](double laenge) {
        return std::abs(std::remainder(bogenAusGrad(laenge) - l, 2 * std::numbers::pi));
    };
    const double meridian = abstand(halb) <= abstand(gegen) ? normiereLaenge(halb) : gegen;
    return std::abs(meridian) >= kAufDemMeridian ? 180 : meridian;
}

std::vector<std::vector<Punkt>> teileAuf(const Kreis& k, double bis, int anzahl, Punkt anfang, Punkt ende)
{
    anzahl = std::max(anzahl, 2);
    const std::vector<Schnitt> schnitte = schnitteBis(k, bis);
    const bool meridian = laeuftEntlangMeridian(k);
    // A quarter of a radian is far from any cut's own neighbourhood and
    // still on the same half of a meridian.
    constexpr double kDaneben = 0.25;
    std::vector<std::vector<Punkt>> teile(1);
    std::size_t naechster = 0;
    for (int i = 0; i < anzahl; ++i) {
        const double t = i == anzahl - 1 ? bis : bis * i / (anzahl - 1);
        for (; naechster < schnitte.size() && schnitte[naechster].t < t + kSchnittRand; ++naechster) {
            const Schnitt& s = schnitte[naechster];
            if (s.pol) {
                const double breite = k.an(s.t).z > 0 ? 90 : -90;
                teile.back().push_back({breite, meridianAn(k, s.t - kDaneben)});
                teile.push_back({{breite, meridianAn(k, s.t + kDaneben)}});
            } else {
                // Moving to larger y on the far side of the globe is moving
                // west: out at -180, in at +180.
                const bool westwaerts = -k.p1.y * std::sin(s.t) + k.u.y * std::cos(s.t) > 0;
                const double aus = westwaerts ? -180 : 180;
                const double breite = *breiteAmMeridianAuf(k, 180);
                teile.back().push_back({breite, aus});
                teile.push_back({{breite, -aus}});
            }
        }
        if (naechster > 0 && t - schnitte[naechster - 1].t < kSchnittRand)
            continue;
        if (i == 0 || i == anzahl - 1) {
            teile.back().push_back(i == 0 ? anfang : ende);
            continue;
        }
        Punkt p = punktAus(k.an(t));
        // Along a meridian every point is on it: near a pole the point's own
        // longitude would carry the circle's tilt of up to kPiSpiel, divided
        // by the cosine of its latitude.
        if (meridian)
            p.laenge = meridianAn(k, t);
        teile.back().push_back(p);
    }
    // An end at a pole gets the longitude of the meridian the line runs
    // along there, so that on a map it does not run along the pole's edge.
    if (amPol(teile.front().front().breite))
        teile.front().front().laenge = meridianAn(k, kDaneben);
    if (amPol(teile.back().back().breite))
        teile.back().back().laenge = meridianAn(k, bis - kDaneben);
    for (auto& teil : teile)
        legeAufSeite(teil);
    return teile;
}

} // namespace

std::vector<std::vector<Punkt>> teileAmGegenmeridian(std::vector<Punkt> linie)
{
    legeAufSeite(linie);
    std::vector<std::vector<Punkt>> teile;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const Punkt& b = linie[i];
        if (i == 0) {
            teile.push_back({b});
            continue;
        }
        const Punkt& a = linie[i - 1];
        const double sprung = b.laenge - a.laenge;
        if (std::abs(sprung) > 180) {
            // Eastward the line leaves at +180 and comes back at -180,
            // westward the other way round; the crossing lies at the same
            // fraction of the step in either frame.
            const double aus = sprung < 0 ? 180 : -180;
            const double bUmgelegt = b.laenge + (sprung < 0 ? 360 : -360);
            const double anteil = (aus - a.laenge) / (bUmgelegt - a.laenge);
            const double breite = a.breite + anteil * (b.breite - a.breite);
            if (a.laenge != aus)
                teile.back().push_back({breite, aus});
            teile.push_back({{breite, -aus}});
            if (b.laenge == -aus)
                continue;
        }
        teile.back().push_back(b);
    }
    return teile;
}

std::optional<double> Route::breiteAmMeridian(double laenge) const
{
    return breiteAmMeridianAuf(kreis_, laenge);
}

std::vector<std::vector<Punkt>> Route::routenteile(int anzahl) const
{
    return teileAuf(kreis_, kreis_.winkel(), anzahl, start_, ziel_);
}

std::vector<std::vector<Punkt>> Route::grosskreisteile(int anzahl) const
{
    return teileAuf(kreis_, 2 * std::numbers::pi, anzahl, start_, start_);
}

Routenfakten Route::fakten() const
{
    Routenfakten f;
    f.entfernungKm = entfernung_;
    // From the distance as shown, so that the three figures agree with each
    // other to the hundredth a reader can check.
    f.seemeilen = hundertstel(seemeilen(entfernung_));
    f.landmeilen = hundertstel(landmeilen(entfernung_));
    f.anfangskurs = kurs_;
    f.endkurs = endkursAuf(kreis_);
    f.von = start_;
    f.nach = ziel_;
    f.scheitel = scheitelAuf(kreis_, start_, ziel_);
    f.gegenpunkte = kreis_.gegenpunkt;
    return f;
}

namespace {

// The angle of a point of the circle from the start, in [0, 2 pi).
double winkelAuf(const Kreis& k, const Vektor& v)
{
    const double t = std::atan2(punkt(v, k.u), punkt(v, k.p1));
    return t < 0 ? t + 2 * std::numbers::pi : t;
}

} // namespace

std::vector<Routenort> Route::meridiankreuzungen(double schrittGrad) const
{
    const Kreis& k = kreis_;
    if (laeuftEntlangMeridian(k))
        return {};
    const double schritt = std::max(schrittGrad, 1.0);
    // East or west: the direction of travel at the start against east
    // there, (-y, x, 0) at the start's place. Their product is the normal's
    // z, never zero on a circle that is no meridian. (The typed longitude
    // would not do: a latitude beyond 90° puts the start on the far
    // meridian.)
    const double richtung = k.n.z > 0 ? 1 : -1;
    const double von = start_.laenge;
    // The longitude swept on the way, in [0, 360).
    double spanne = std::fmod(richtung * (ziel_.laenge - von), 360.0);
    if (spanne < 0)
        spanne += 360;
    constexpr double kAmMeridian = 1e-9; // degrees
    const double bis = k.winkel();
    std::vector<Routenort> orte;
    // The first multiple beyond the start, counted in the direction of travel.
    double m = richtung > 0 ? std::floor(von / schritt) * schritt + schritt
                            : std::ceil(von / schritt) * schritt - schritt;
    if (std::abs(m - von) < kAmMeridian)
        m += richtung * schritt;
    for (; richtung * (m - von) < spanne - kAmMeridian; m += richtung * schritt) {
        const double laenge = normiereLaenge(m);
        const double breite = *breiteAmMeridianAuf(k, laenge);
        const Vektor v = einheit(sinKos(static_cast<double>(breite * BogenJeGrad)),
                                 sinKos(static_cast<double>(laenge * BogenJeGrad)));
        // A meridian a hair's breadth from an end can meet the circle just
        // behind it: that point is the end itself, not a waypoint.
        const double t = winkelAuf(k, v);
        if (t > kSchnittRand && t < bis - kSchnittRand)
            orte.push_back({{breite, laenge}, t});
    }
    return orte;
}

std::vector<Routenort> Route::routenorteImAbstand(double schrittWinkel) const
{
    const Kreis& k = kreis_;
    const double schritt = std::max(schrittWinkel, 1e-6);
    const double bis = k.winkel();
    const bool meridian = laeuftEntlangMeridian(k);
    std::vector<Routenort> orte;
    for (double i = 1;; ++i) {
        const double t = i * schritt;
        if (t >= bis - kSchnittRand)
            break;
        Punkt p = punktAus(k.an(t));
        if (meridian)
            p.laenge = meridianAn(k, t);
        orte.push_back({p, t});
    }
    return orte;
}

Standort Route::standort(const Punkt& position) const
{
    const Kreis& k = kreis_;
    const Vektor p = einheit(sinKos(bogenAusGrad(position.breite)), sinKos(bogenAusGrad(position.laenge)));
    // The position splits into its part along the normal and the rest, in
    // the circle's plane, which points to the foot.
    const double quer = punkt(p, k.n);
    const Vektor fuss = p + (-quer) * k.n;
    const double imKreis = betrag(fuss);
    constexpr double kKeinFuss = 1e-9;
    constexpr double kAmZiel = 1e-7; // radians: the calculator's course is defined far beyond
    const double radius = static_cast<double>(Erdradius);
    Standort s;
    // The normal p1 x p2 points to port: a route east along the equator has
    // it at the North Pole.
    s.querKm = std::atan2(-quer, imKreis) * radius;
    if (imKreis > kKeinFuss)
        s.laengsKm = std::atan2(punkt(fuss, k.u), punkt(fuss, k.p1)) * radius;
    // A position that is no number goes to the calculator, which says so.
    if (!(std::atan2(betrag(kreuz(p, k.p2)), punkt(p, k.p2)) < kAmZiel)) {
        const Gelesen nach = nachGelesen();
        const Route rest = Route::ausGrad(position, {nach.breite, nach.laenge});
        s.restKm = rest.entfernungKm();
        s.kursZumZiel = rest.kurs();
    }
    return s;
}

} // namespace grosskreis
