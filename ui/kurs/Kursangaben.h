// SPDX-License-Identifier: GPL-3.0-or-later
// What the window "Kurs und Entfernung" reads and shows, free of widgets:
// the course and distance as typed, and the four destinations (great circle
// and rhumb line, on the sphere and on WGS84) as texts, with the notes on
// the hard cases. The destinations themselves are core's (Kursziel.h) and
// GeographicLib's (Ellipsoidziel.h); nothing is computed here but units.
#pragma once

#include "Kursziel.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace grosskreis::kurs {

enum class Einheit { Km, Seemeilen, Landmeilen };

// The distance in km: km as given, sea miles of 1.852 km, statute miles of
// 1.609344 km.
double inKm(double wert, Einheit einheit);

// A course as typed: a number with a decimal point or comma, a degree sign
// after it allowed, within [0, 360] (0 and 360 both due north). Throws
// Fehler with the message the window shows: "Bitte einen Kurs eingeben",
// "Der Kurs »abc« ist keine Zahl", "Der Kurs muss zwischen 0° und 360°
// liegen".
double leseKurs(const QString& text);

// A distance as typed, in the unit chosen beside it: a number of at least 0.
// Throws Fehler: "Bitte eine Entfernung eingeben", "Die Entfernung »x« ist
// keine Zahl", "Die Entfernung darf nicht negativ sein".
double leseEntfernung(const QString& text);

// The four ways, in the window's order.
enum class Weg { GrosskreisKugel, LoxodromeKugel, GeodaeteWgs84, LoxodromeWgs84 };
inline constexpr std::size_t kWege = 4;

struct Zielangabe {
    std::optional<Punkt> ziel; // none where there is no destination
    QString grad;              // "49° 18′ 21,16″ N  8° 27′ 11,00″ E"
    QString dezimal;           // "49,305878 8,453056", as the position reader takes it back
    QString endkurs;           // "123,45°"
    QString hinweis;           // the rhumb line stopped at a pole, or why there is no destination
};

struct Kursangaben {
    std::array<Zielangabe, kWege> wege;
    // About the whole question: a start at a pole, more than half the
    // circumference. Empty where there is nothing to say.
    QString hinweis;
};

// The answers for a start, a course and a distance in km, numbers written
// with `trenner`.
Kursangaben kursangaben(const Punkt& start, double kurs, double km, std::string_view trenner);

// The text "Kopieren" puts on the clipboard for one way: its name, the
// destination in degrees, minutes and seconds and in decimal degrees, and
// the final course, one per line.
QString kopiertext(Weg weg, const Zielangabe& angabe);

// The way's name as the window labels it: "Großkreis (Kugel)", ...
QString wegname(Weg weg);

} // namespace grosskreis::kurs
