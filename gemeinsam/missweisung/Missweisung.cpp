// SPDX-License-Identifier: GPL-3.0-or-later
#include "Missweisung.h"

#include "Konventionen.h"
#include "Magnetfeld.h"
#include "Zahltext.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace grosskreis {

namespace {

namespace cr = std::chrono;

cr::year_month_day kalendertag(Datum d)
{
    return cr::year(d.jahr) / cr::month(static_cast<unsigned>(d.monat)) /
           cr::day(static_cast<unsigned>(d.tag));
}

bool ziffern(std::string_view t)
{
    for (const char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int zahl(std::string_view t)
{
    int n = 0;
    for (const char c : t)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

std::optional<Datum> datumAus(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ziffern(text.substr(0, 4)) ||
        !ziffern(text.substr(5, 2)) || !ziffern(text.substr(8, 2)))
        return std::nullopt;
    const Datum d{zahl(text.substr(0, 4)), zahl(text.substr(5, 2)), zahl(text.substr(8, 2))};
    if (d.monat < 1 || d.monat > 12 || d.tag < 1 || d.tag > 31 || !kalendertag(d).ok())
        return std::nullopt;
    return d;
}

std::string datumText(Datum d)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.jahr, d.monat, d.tag);
    return text;
}

Datum heute()
{
    const cr::year_month_day t{cr::floor<cr::days>(cr::system_clock::now())};
    return {static_cast<int>(t.year()), static_cast<int>(static_cast<unsigned>(t.month())),
            static_cast<int>(static_cast<unsigned>(t.day()))};
}

double dezimaljahr(Datum d)
{
    const cr::year j(d.jahr);
    const cr::sys_days anfang{j / cr::January / 1};
    const double tage =
        static_cast<double>((cr::sys_days{(j + cr::years(1)) / cr::January / 1} - anfang).count());
    return d.jahr + static_cast<double>((cr::sys_days{kalendertag(d)} - anfang).count()) / tage;
}

bool imModell(Datum d)
{
    const double t = dezimaljahr(d);
    return t >= kModellAnfang && t < kModellEnde;
}

std::string modellhinweis(Datum d)
{
    if (imModell(d))
        return {};
    return "Das Datum " + datumText(d) + " liegt außerhalb der Jahre des Modells " +
           std::string(kModellname) + " (2025-01-01 bis 2029-12-31); die Missweisung ist dort nur geschätzt.";
}

Missweisung::Missweisung(Datum d) : datum_(d), jahre_(dezimaljahr(d) - kModellAnfang) {}

double Missweisung::bei(const Punkt& p) const
{
    const Horizontalfeld h = horizontalfeld(p.breite, p.laenge, jahre_);
    return std::atan2(h.ost, h.nord) * (180 / std::numbers::pi);
}

double Missweisung::magnetischerKurs(double kurs, const Punkt& p) const
{
    return grosskreis::magnetischerKurs(kurs, bei(p));
}

std::string missweisungText(double grad, std::string_view trenner)
{
    const double g = hundertstel(grad);
    const std::string betrag = zweiStellenText(std::abs(g), trenner) + "°";
    return g > 0 ? betrag + " O" : g < 0 ? betrag + " W" : betrag;
}

double magnetischerKurs(double kurs, double missweisung)
{
    const double k = std::fmod(kurs - missweisung, 360.0);
    return k <= 0 ? k + 360 : k;
}

} // namespace grosskreis
