// SPDX-License-Identifier: GPL-3.0-or-later
// The route between the two positions of a calculation, solved once: a
// Route is made from the working values of a successful calculation and
// then answers every question about it (its facts, final course, vertex,
// points along it and around its great circle, the parts a map draws, the
// meridians it crosses) without computing the circle again. Everything
// beyond the calculator's window takes a Route, not the Arbeitswerte: the
// map window, the output formats, GPX, the ellipsoid (Ellipsoid.h), the
// rhumb line (Loxodrome.h) and the waypoints (Wegpunkte.h).
//
// Model. The same sphere as Berechne (radius 6378 km) and the same working
// values: Berechne (rechne()) stays the one source of the course and the
// distance, and the route works on the angles it computed in radians, in
// double precision (ample for courses to the hundredth and points to the
// millionth of a degree). Degrees come back through the same approximate pi
// that made the radians, so the route's first and last points are the
// positions as typed.
//
// Notation (Konventionen.h). A point is a latitude and a longitude in
// degrees, north and east positive; longitudes are given in [-180, 180]. A
// course is measured clockwise from north in degrees and, as in the
// calculator, lies in (0, 360]: due north is 360, not 0.
//
// The great circle. Start p1 and destination p2 are unit vectors; the circle
// through them has the unit normal n = p1 x p2 / |p1 x p2|, and the route is
// p(t) = p1 cos t + (n x p1) sin t for t from 0 to the central angle. When p1
// and p2 are (nearly) antipodal the cross product says too little; the circle
// is then the one that leaves the start on the course Berechne computed. Two
// positions read on one meridian or on opposite ones (180° and -180°, 10°
// and 370°, 0° and 180°) lie exactly in one plane through the poles.
//
// The vertex is the point of the great circle nearest a pole. Each circle has
// two, one in each hemisphere; the one reported is the one on the route's side
// of the equator (judged by the route's midpoint; north on a tie). A circle
// along the equator has none, whatever the route's length. A meridian's vertex
// is the pole itself, whose longitude is given as that of the meridian: a
// route from, to or through a pole has its vertex at that pole, on the route.
// Both judgements allow for the millimetres by which the calculator's pi
// misses 180°: a circle tilted less than 1e-9 radians is taken as the equator,
// one passing within 1e-9 radians of a pole as a meridian.
#pragma once

#include "Grosskreis.h"
#include "Konventionen.h"

#include <optional>
#include <string_view>
#include <vector>

namespace grosskreis {

struct Punkt {
    double breite = 0; // degrees, north positive
    double laenge = 0; // degrees, east positive, in [-180, 180]
    bool operator==(const Punkt&) const = default;
};

// A position as it was read, in degrees: degrees plus minutes / 60 plus
// seconds / 3600 as winkelInGrad() sums them, whatever their values (a
// latitude of 95° stays 95°, a longitude of 400° stays 400°).
struct Gelesen {
    double breite = 0;
    double laenge = 0;
};

struct Scheitel {
    Punkt punkt;
    bool aufDerRoute = false; // between start and destination (inclusive)
};

// A place on the route and its angle from the start along the great circle,
// in radians (times 6378 km, its distance from the start).
struct Routenort {
    Punkt punkt;
    double winkel = 0;
};

// Everything the route window and the command line tell about one route.
struct Routenfakten {
    double entfernungKm = 0; // rounded to hundredths, as the calculator shows it
    double seemeilen = 0;    // from the rounded distance, rounded to hundredths
    double landmeilen = 0;   // likewise
    double anfangskurs = 0;  // degrees, as the calculator shows it
    double endkurs = 0;      // degrees, rounded to hundredths
    Punkt von;               // the start
    Punkt nach;              // the destination
    std::optional<Scheitel> scheitel;
    bool gegenpunkte = false; // see Route::gegenpunkte(): course and vertex are then one choice of many
};

// Where a position stands against a route: the ship's position now, say.
struct Standort {
    // The distance off the route's great circle in km, unrounded: positive
    // to starboard (right of the track, looking along it from the start to
    // the destination), negative to port.
    double querKm = 0;
    // From the start along the track to the foot of the position (the point
    // of the great circle nearest it) in km, unrounded, in (-pi, pi] times
    // 6378 km: negative behind the start, more than the route's length past
    // the destination. Nothing where the position is one of the two poles
    // of the circle (within 1e-9 radians, 6 mm): every point of the circle
    // is then a quarter of the circumference away (querKm ±10 018.54 km),
    // none is its foot.
    std::optional<double> laengsKm;
    // From the position straight to the destination as the calculator gives
    // it (Route::ausGrad from the position to the destination as read):
    // distance and course rounded to hundredths. Within 1e-7 radians (64 cm)
    // of the destination, where the calculator has no course, 0 and none.
    double restKm = 0;
    std::optional<double> kursZumZiel;
};

// The unit vectors of the sphere and the great circle a route holds; only
// Route.cpp and the direct problem (Kursziel.cpp) compute with them, through
// Kugel.h.
namespace kugel {

struct Vektor {
    double x = 0, y = 0, z = 0;
};

struct SinKos {
    double sin = 0, cos = 1;
};

// The great circle through start and destination, as p(t) = p1 cos t + u sin t.
struct Kreis {
    Vektor p1;
    Vektor u; // the direction of travel at the start
    Vektor n; // the circle's unit normal, p1 x u
    Vektor p2;
    SinKos breite2, laenge2; // of the destination
    bool gegenpunkt = false; // (nearly) antipodal: the circle comes from the course
    // The central angle from start to destination is atan2(|p1 x p2|, p1.p2),
    // taken only where it is needed; near antipodes it is the calculation's.
    double sinWinkel = 0, cosWinkel = 1, festerWinkel = 0;
    double winkel() const;
    Vektor an(double t) const;
};

} // namespace kugel

// One route, solved when it is made: the circle, its ends and the
// calculator's figures. A plain value of some 350 bytes without any
// pointer, copied as cheaply as it is passed; make it once per calculation
// and hand it on as const Route&. Every member function is const and leaves
// it as it is.
class Route {
public:
    // The route of a successful calculation: `w` after rechne() or
    // Berechne.
    explicit Route(const Arbeitswerte& w);

    // Reads the twelve texts and computes as Berechne does (liesTexte(),
    // rechne()). Throws Fehler as Berechne does.
    static Route ausTexten(const Koordinatentexte& texte, std::string_view trenner);
    // Start and destination given as latitude and longitude in degrees: the
    // angles go straight into the read degrees, so the calculation works on
    // exactly the angle given, as it would on the same angle typed as
    // degrees with no minutes and seconds. Throws Fehler as rechne() does.
    static Route ausGrad(const Punkt& von, const Punkt& nach);

    // The calculator's figures, as rechne() computed them.
    double entfernungKm() const { return entfernung_; }       // rounded to hundredths
    double entfernungRohKm() const { return entfernungRoh_; } // before rounding
    double kurs() const { return kurs_; }                     // initial course, rounded to hundredths
    double zentriwinkel() const { return zentri_; }           // central angle, radians
    // Start and destination as read (winkelInGrad()).
    Gelesen vonGelesen() const { return {winkelInGrad(vNB_), winkelInGrad(vOL_)}; }
    Gelesen nachGelesen() const { return {winkelInGrad(nNB_), winkelInGrad(nOL_)}; }

    // Whether start and destination are antipodal, to within 1e-9 radians
    // of arc (6 mm) as |p1 x p2| tells it. Then every great circle through
    // them is a shortest route: the route, its courses and its vertex are
    // not determined, and what the route gives for them belongs to the
    // circle that leaves the start on the course Berechne chose.
    bool gegenpunkte() const { return kreis_.gegenpunkt; }

    // The route's length in km on the calculator's sphere, unrounded, from
    // the angle between the two positions taken as atan2(|p1 x p2|, p1 . p2).
    // Unlike the arc cosine of Berechne, whose result for a route of a few
    // metres is off by tens of per cent, this keeps its precision at every
    // length; it is the sphere's figure to compare other models with.
    double kugelentfernungKm() const;

    // The course on arrival at the destination, in degrees rounded to
    // hundredths, in (0, 360].
    double endkurs() const;

    // The vertex of the great circle, or nothing for a circle along the
    // equator.
    std::optional<Scheitel> scheitel() const;

    // The start and the destination as points: as typed where the latitude
    // is in range and the longitude within ±100 000° (laengeWieGelesen()),
    // otherwise where the route's circle has them (95° N is 85° N on the far
    // meridian, 1e300° E is 123.05° W); the ends of routenpunkte() and
    // fakten().
    const Punkt& startpunkt() const { return start_; }
    const Punkt& zielpunkt() const { return ziel_; }

    Routenfakten fakten() const;

    // `anzahl` (at least 2) points evenly spaced along the route, from the
    // start to the destination inclusive.
    std::vector<Punkt> routenpunkte(int anzahl) const;

    // `anzahl` (at least 2) points evenly spaced around the whole great
    // circle, starting and ending at the start.
    std::vector<Punkt> grosskreispunkte(int anzahl) const;

    // The latitude in degrees at which the great circle crosses the meridian
    // of longitude `laenge` (degrees). Each circle but a meridian crosses
    // every meridian exactly once, at tan(lat) = -(nx cos(lon) + ny sin(lon))
    // / nz for its unit normal n. Nothing for a circle along a meridian
    // (within the millimetres by which the calculator's pi misses 180°).
    std::optional<double> breiteAmMeridian(double laenge) const;

    // The route as lines for a map or GeoJSON (RFC 7946, 3.1.9): `anzahl`
    // (at least 2) points evenly spaced from start to destination, cut into
    // parts where the route crosses the 180° meridian or passes through a
    // pole. At a crossing one part ends on the meridian on its own side
    // (+180 or -180) and the next begins on the other, both at the
    // crossing's exact latitude (breiteAmMeridian). Through a pole one part
    // ends at latitude ±90 on the meridian it came up, and the next begins
    // there on the meridian it goes down. Points on the 180° meridian itself
    // take the side of their part. An end at a pole takes the longitude of
    // the meridian the route runs along.
    std::vector<std::vector<Punkt>> routenteile(int anzahl) const;

    // The same for the whole great circle, once around from the start.
    std::vector<std::vector<Punkt>> grosskreisteile(int anzahl) const;

    // Where the route crosses the meridians at whole multiples of
    // `schrittGrad` degrees (1, 2, 5, 10, ...; taken as at least 1), in
    // order from the start: the latitude from breiteAmMeridian(), the
    // longitude the meridian's in [-180, 180] (180, not -180). The meridians
    // of the start and destination themselves (within 1e-9°) are not
    // crossings. Longitude changes monotonically along a great circle that
    // is no meridian, east or west as the route sets out, so a route across
    // 180° counts the meridians there like any others, and one passing near
    // a pole all those it sweeps. Nothing for a route along a meridian,
    // which crosses no other.
    std::vector<Routenort> meridiankreuzungen(double schrittGrad) const;

    // Places every `schrittWinkel` radians (taken as at least 1e-6, 6 m)
    // along the route from the start, up to but not including the
    // destination: a place within 1e-9 radians (6 mm) of it is left out, so
    // a step that divides the route evenly ends on the destination itself.
    std::vector<Routenort> routenorteImAbstand(double schrittWinkel) const;

    // Where `position` (finite; a latitude beyond ±90° where the formulas
    // put it) stands against this route. On the route's great circle, the
    // one Berechne's course picks near antipodes. Throws Fehler only as
    // rechne() does for a position that is not finite.
    Standort standort(const Punkt& position) const;

private:
    kugel::Kreis kreis_;
    Punkt start_, ziel_;
    Winkel vNB_, vOL_, nNB_, nOL_; // as read, for the degrees as read
    double entfernung_ = 0, entfernungRoh_ = 0, kurs_ = 0, zentri_ = 0;
};

// Splits any line of points where it crosses the 180° meridian: a step
// whose longitudes differ by more than 180° is cut at ±180°, with the
// latitude interpolated linearly, so each piece ends on the meridian on its
// own side. Exact for lines that are straight in longitude and latitude over
// a step (a rhumb line in short steps); for great circles Route::routenteile()
// finds the crossing exactly. A line that does not cross comes back whole.
std::vector<std::vector<Punkt>> teileAmGegenmeridian(std::vector<Punkt> linie);

} // namespace grosskreis
