// SPDX-License-Identifier: GPL-3.0-or-later
// The magnetic variation (Missweisung, declination): the angle from true
// north to magnetic north, east positive, from NOAA's World Magnetic Model
// 2025 (data/magnetfeld, degree and order 12) at sea level, evaluated with
// GeographicLib's SphericalHarmonic as its MagneticModel does. The model's
// coefficients are built into the program and read on the first question,
// not at start.
//
// A course over ground becomes the course a compass steers by subtracting
// the variation: magnetic = true - variation (east variation makes the
// magnetic course smaller).
#pragma once

#include "Route.h"

#include <optional>
#include <string>
#include <string_view>

namespace grosskreis {

// A day of the Gregorian calendar.
struct Datum {
    int jahr = 0;
    int monat = 0; // 1 to 12
    int tag = 0;   // 1 to 31
    bool operator==(const Datum&) const = default;
};

// A date written as YYYY-MM-DD (exactly four, two and two digits) that
// exists in the calendar; nothing for any other text.
std::optional<Datum> datumAus(std::string_view text);
// The date as YYYY-MM-DD.
std::string datumText(Datum d);
// Today, in UTC.
Datum heute();
// The date at 0 h UTC as a fractional year, as the model and GeographicLib
// count it: the year plus the days before the date over the days of the year.
double dezimaljahr(Datum d);

// The model's years: from its epoch 2025.0 up to 2030.0, the last day
// within it 2029-12-31. Outside, the model's linear change over time is
// carried on and the variation is only an estimate.
inline constexpr double kModellAnfang = 2025.0;
inline constexpr double kModellEnde = 2030.0;
inline constexpr std::string_view kModellname = "WMM2025";
bool imModell(Datum d);
// For a date outside the model's years, the note to show with the values
// (one German sentence); empty within.
std::string modellhinweis(Datum d);

// The variation on one date, for as many positions as asked: make one per
// date and ask it per point or per leg. Cheap to make and to copy;
// thread-safe (the model is read once, on the first question).
class Missweisung {
public:
    explicit Missweisung(Datum d);

    Datum datum() const { return datum_; }
    // In degrees, east positive, in (-180, 180], at the position (latitude
    // and longitude on WGS84, at sea level). At the geographic poles the
    // direction of "true north" is that of the position's meridian.
    double bei(const Punkt& p) const;
    // The magnetic course for a true course there: course - variation, in
    // (0, 360] like every course, unrounded.
    double magnetischerKurs(double kurs, const Punkt& p) const;

private:
    Datum datum_;
    double jahre_; // since the model's epoch
};

// A true course less a variation, in (0, 360], unrounded.
double magnetischerKurs(double kurs, double missweisung);

// A variation as the program shows it, rounded to hundredths with the given
// decimal separator, east or west by name: "4,26° O", "12,48° W", "0,00°".
std::string missweisungText(double grad, std::string_view trenner);

} // namespace grosskreis
