// SPDX-License-Identifier: GPL-3.0-or-later
// Where a course leads: the direct problem on the calculator's sphere of
// 6378 km. From a start, an initial course and a distance, the destination
// and the course on arrival, along the great circle or along the rhumb line
// (a fixed course, Loxodrome.h); and all destinations at one distance, the
// small circle round a point.
//
// Notation as in Route.h (Konventionen.h): points in degrees, north and east
// positive, longitudes given in [-180, 180] (normiereLaenge); courses
// clockwise from north, any finite value taken modulo 360 (0, 360 and 720
// are all due north), courses given back in (0, 360] as GeographicLib's
// azimuths become courses (kursAusAzimut). Distances in km.
//
// Pi. Degrees and radians go through the exact pi (bogenGenau, gradGenau),
// not the calculator's: the destinations agree with GeographicLib's on the
// same sphere (GeodSolve -e 6378000 0, RhumbSolve -e 6378000 0) to a few
// hundredths of a micrometre along the great circle, a few micrometres
// along the rhumb line (a third of a millimetre where it winds round a pole
// from a start a few metres off it). The program's own inverse (Route,
// loxodrome()) works through the calculator's pi; a direct problem and the
// inverse back agree to 1.3e-10 of the angle swept, at most 5 mm, far below
// the hundredths it shows.
//
// Poles. A start within 1e-9° of a pole (amPol) is the pole itself, and a
// course from it counts from the meridian of the start's given longitude, as
// GeographicLib counts it: from the North Pole at longitude L the course C
// leaves down the meridian L + 180 - C (course 180 down L itself, course 0
// down the far meridian), from the South Pole down L + C. A destination at a
// pole is given with the longitude of the meridian it arrives along, its
// course on arrival 360 at the North Pole and 180 at the South Pole.
//
// Distance. Any distance from 0 up: the great circle keeps going round, a
// distance of one circumference (2 pi 6378 km) comes back to the start.
// Negative distances, values that are not finite and a start beyond ±90°
// have no destination (Richtungsfehler).
//
// The rhumb line. It keeps its course, so it reaches a pole only by ending
// there: a course with a northward (southward) part takes it to the North
// (South) Pole after the difference in latitude divided by the cosine of
// the course, and a longer distance stops there. The answer is then the pole,
// amPolGestoppt and the distance actually travelled; its longitude is the
// start's, since on any course but due north or south the line winds round
// the pole infinitely often on its last metres (RhumbSolve gives NaN). The
// only rhumb lines through a pole are meridians: from a pole the rhumb line
// leaves as the great circle does, down the meridian the course picks, and
// keeps due south (north) on it until it stops at the other pole.
#pragma once

#include "Route.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace grosskreis {

// Why there is no answer.
enum class Richtungsfehler : std::uint8_t {
    NegativeEntfernung, // a distance or radius below zero
    KeineZahl,          // a value that is not finite (NaN, infinity)
    BreiteAusserhalb,   // a start or centre beyond ±90° latitude
};

// The message the program shows for it, word for word.
std::string_view meldungZu(Richtungsfehler fehler);

// Why a start (or centre), course and distance (or radius) have no answer,
// in this order: a value that is not finite, a latitude beyond ±90°, a
// distance below zero. Nothing where they have one.
std::optional<Richtungsfehler> pruefeRichtung(const Punkt& von, double kurs, double km);

// An answer, or why there is none. No exception: the batch and the map ask
// many of these and check each.
template <class T> struct Richtungsantwort {
    T wert{};                              // the answer, where fehler is empty
    std::optional<Richtungsfehler> fehler; // why there is none
    explicit operator bool() const { return !fehler; }
};

// Where a course leads.
struct Kursziel {
    Punkt ziel;                 // the destination
    double endkurs = 0;         // the course on arrival, (0, 360], unrounded
    double gefahrenKm = 0;      // the distance travelled: the one given, unless stopped
    bool amPolGestoppt = false; // the rhumb line reached a pole before the distance was run
};

// The meridian down which the course `kurs` leaves the pole `pol` (latitude
// ±90, its longitude the meridian the course counts from), in [-180, 180].
double meridianVomPol(const Punkt& pol, double kurs);

// The destination `km` from `von` on the initial course `kurs`, along the
// great circle.
Richtungsantwort<Kursziel> grosskreisziel(const Punkt& von, double kurs, double km);

// The same along the rhumb line: the course stays `kurs` (endkurs is it,
// in (0, 360]) except from a pole, where the line runs due south or north.
Richtungsantwort<Kursziel> loxodromenziel(const Punkt& von, double kurs, double km);

// The circle of all points `radiusKm` from `mitte` (a small circle on the
// sphere, the boundary of the cap round it), as lines for a map: `anzahl`
// (at least 4) points evenly spaced by the course from the centre, from due
// north clockwise round, cut like Route::routenteile() where the circle
// crosses the 180° meridian (one part ends on +180 or -180 on its own side,
// the next begins on the other at the crossing's exact latitude) or passes
// through a pole (one part ends at ±90 on the meridian it came up, the next
// begins there on the meridian it goes down). The part that holds due north
// of the centre is one piece: a circle that is never cut is one closed line,
// its first point its last.
struct Kleinkreis {
    std::vector<std::vector<Punkt>> teile;
    // Which poles lie inside the cap (the centre's side of the circle): a
    // circle round a pole crosses every meridian once and draws as a line
    // from one edge of the map to the other; a filled area takes in the
    // map's edge at that pole.
    bool nordpolInnen = false;
    bool suedpolInnen = false;
};

// Radius 0 gives no line (the centre alone); a radius of half the
// circumference (pi 6378 km) or more none either (the cap is the whole
// sphere, both poles inside).
Richtungsantwort<Kleinkreis> kleinkreis(const Punkt& mitte, double radiusKm, int anzahl);

} // namespace grosskreis
