// SPDX-License-Identifier: GPL-3.0-or-later
// Great-circle distance and initial course between two positions on a sphere.
//
// Notation. A position is a north latitude and an east longitude, each given
// as degrees, minutes and seconds. Negative values simply enter the formulas:
// minutes and seconds are added to the degrees whatever their signs, so
// -74 0 21 is -73.99416...°. Nothing limits the values to whole numbers or
// to 0..59.
//
// Model. The Earth is a sphere of radius 6378 km. The central angle comes
// from the spherical law of cosines, the course from the spherical law of
// cosines solved for the angle at the start. Angles are converted with the
// approximate constant pi = 3.141592654, while the arc cosine returns angles
// measured with the exact pi; the rounding to hundredths hides the
// difference.
//
// Results. The distance lies in [0, pi * 6378] km, the course in [0, 360]
// degrees; both are rounded to hundredths, ties to even. A destination due
// north of the start gives the course 360, due south 180.
//
// Special cases. Start and destination at the same place leave the course
// undefined: "Ungültige Gleitkommaoperation". Positions so close that the
// central angle rounds to zero while the latitudes differ divide a non-zero
// value by zero: "Gleitkommadivision durch Null".
//
// Precision. Intermediate expressions are evaluated in the x87 extended
// format (long double on x86-64) and every working value is rounded to a
// double when it is stored, so results match the hundredths a calculator
// of this kind has always shown.
//
// The working values are the calculation's own scratch: the calculator
// window and the steps below fill them. Everything else takes the route
// made from them once (Route.h); the constants and rounding rules live in
// Konventionen.h.
#pragma once

#include "Konventionen.h"

#include <array>
#include <string>
#include <string_view>

namespace grosskreis {

// One angle of a position.
struct Winkel {
    double Bogen = 0;    // radians, derived from the other three
    double Grad = 0;     // degrees as read
    double Minuten = 0;  // minutes as read
    double Sekunden = 0; // seconds as read
};

// The working values of one calculation, in the order they are computed.
// After a failed calculation they may hold a mixture of old and new values.
struct Arbeitswerte {
    Winkel vNB;               // latitude of the start
    Winkel vOL;               // longitude of the start
    Winkel nNB;               // latitude of the destination
    Winkel nOL;               // longitude of the destination
    double CosZ = 0;          // cosine of the central angle
    double Zentri = 0;        // central angle, radians
    double EntfernungRoh = 0; // distance in km before rounding
    double Entfernung = 0;    // distance in km, rounded to hundredths
    double Kurs = 0;          // course: radians, then degrees, then rounded degrees
};

// The twelve coordinate texts, always in this order: start latitude d m s,
// destination latitude d m s, start longitude d m s, destination longitude
// d m s.
using Koordinatentexte = std::array<std::string_view, 12>;

struct Ergebnis {
    std::string Kurs;       // initial course in degrees, e.g. "42,27"
    std::string Entfernung; // distance in km, e.g. "498,08"
};

// Reads the twelve texts with the given decimal separator, computes, and
// returns the course and distance texts. The first text that does not read
// as a number is the one reported. Throws Fehler on any failure; `w` then
// holds whatever was computed up to that point.
Ergebnis Berechne(const Koordinatentexte& texte, std::string_view trenner, Arbeitswerte& w);
Ergebnis Berechne(const Koordinatentexte& texte, std::string_view trenner);

// The steps of Berechne, for callers that already hold numbers or want
// only numbers.
//
// Reads the twelve texts into the read fields of `w` (Grad, Minuten,
// Sekunden), in order, each stored as soon as it is read. Throws Fehler for
// the first text that is no number or too large for a double.
void liesTexte(const Koordinatentexte& texte, std::string_view trenner, Arbeitswerte& w);

double bogen(const Winkel& w);
// The read value in degrees, summed as bogen() sums it (minutes / 60, plus
// degrees, plus seconds / 3600) but without going through radians.
double winkelInGrad(const Winkel& w);
// atan2(sqrt(1 - x*x), x) with x first clamped to [-1, 1]; NaN stays invalid.
long double arcCos(long double x);
// Computes every working value from the read fields of the four angles.
void rechne(Arbeitswerte& w);

} // namespace grosskreis
