// SPDX-License-Identifier: GPL-3.0-or-later
#include "Routenangaben.h"

#include "Ellipsoid.h"
#include "Route.h"
#include "Winkeltext.h"
#include "Zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace grosskreis {

namespace {

std::string prozent(double wert, std::string_view trenner)
{
    return (hundertstel(wert) > 0 ? "+" : "") + zweiStellen(wert, trenner, " %");
}

// How far apart two courses are, the short way round: 359° and 1° are 2°
// apart.
double kursabstand(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

// Near the antipode of the start every great circle through it nearly
// reaches the destination: the shortest way there is barely determined, and
// the slight flattening of the ellipsoid leads it elsewhere than on the
// sphere.
std::string kursHinweis(const Route& route, const Routenfakten& f, const Ellipsoidfakten& e,
                        std::string_view trenner)
{
    const double abweichung =
        std::max(kursabstand(f.anfangskurs, e.anfangskurs), kursabstand(f.endkurs, e.endkurs));
    if (f.gegenpunkte || !(abweichung > kKursabweichung))
        return {};
    const double bisZumGegenpunkt = static_cast<double>(Pi * Erdradius) - route.entfernungRohKm();
    return "Fast Gegenpunkte: Das Ziel liegt " + zweiStellen(bisZumGegenpunkt, trenner, " km") +
           " vom Gegenpunkt des Starts. So nahe daran ist die kürzeste Route kaum bestimmt; schon die "
           "Abplattung der Erde führt sie auf einen anderen Weg, darum weichen die Kurse auf Kugel und "
           "Ellipsoid um bis zu " +
           zweiStellen(abweichung, trenner, "°") + " voneinander ab.";
}

} // namespace

std::string zweiStellen(double wert, std::string_view trenner, std::string_view einheit)
{
    return zweiStellenText(wert, trenner) + std::string(einheit);
}

bool mitMetern(const Route& route)
{
    return route.kugelentfernungKm() < kMeterUnter;
}

std::string festkomma(double wert, int stellen, std::string_view trenner)
{
    if (!std::isfinite(wert))
        return {};
    std::array<char, 400> puffer; // the largest double has 309 digits before the point
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                              std::chars_format::fixed, std::clamp(stellen, 0, 17));
    (void)fehler; // 400 characters always suffice
    std::string text(puffer.data(), ende);
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1); // no "-0,0"
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, trenner);
    return text;
}

std::string kmText(double km, double rohKm, bool meter, std::string_view trenner, std::string_view einheit)
{
    std::string text = zweiStellen(km, trenner, einheit);
    if (meter)
        text += " (" + festkomma(rohKm * 1000, 1, trenner) + " m)";
    return text;
}

Routenangaben routenangaben(const Route& route, std::string_view trenner)
{
    Routenangaben a;
    const Routenfakten f = route.fakten();
    const bool meter = mitMetern(route);
    a.entfernung = kmText(f.entfernungKm, route.kugelentfernungKm(), meter, trenner);
    a.seemeilen = zweiStellen(f.seemeilen, trenner, " NM");
    a.landmeilen = zweiStellen(f.landmeilen, trenner, " mi");

    if (f.gegenpunkte) {
        // The calculation's course and the vertex of the circle it implies
        // are one choice among all.
        a.anfangskurs = a.endkurs = "beliebig";
        a.scheitelBreite = a.scheitelLaenge = "–";
        a.scheitelHinweis = "keiner: die Route ist nicht eindeutig";
        a.routenHinweis = "Start und Ziel sind Gegenpunkte: Jeder Großkreis durch beide ist eine kürzeste "
                          "Route, jeder Anfangskurs führt ans Ziel. Der Kurs im Rechner ist einer davon.";
    } else {
        a.anfangskurs = zweiStellen(f.anfangskurs, trenner, "°");
        a.endkurs = zweiStellen(f.endkurs, trenner, "°");
        if (!f.scheitel) {
            a.scheitelBreite = a.scheitelLaenge = "–";
            a.scheitelHinweis = "keiner: die Route folgt dem Äquator";
        } else {
            const Punkt& p = f.scheitel->punkt;
            const bool pol = std::abs(p.breite) == 90;
            a.scheitelBreite = dmsText(p.breite, true, trenner, 0);
            a.scheitelLaenge = pol ? "–" : dmsText(p.laenge, false, trenner, 0);
            a.scheitelHinweis = pol ? (p.breite > 0 ? "Nordpol (Route auf einem Meridian), "
                                                    : "Südpol (Route auf einem Meridian), ")
                                    : "";
            a.scheitelHinweis += f.scheitel->aufDerRoute ? "auf der Route" : "nicht auf der Route";
        }
    }

    if (const auto e = wgs84(route)) {
        a.wgsEntfernung = kmText(e->entfernungKm, e->entfernungRohKm, meter, trenner);
        a.wgsUnterschied = prozent(e->abweichungProzent, trenner);
        // On the ellipsoid too: the reflection through the Earth's centre
        // swaps antipodes and turns each shortest way between them into
        // another one as long (GeographicLib gives the one over the North
        // Pole).
        const char* const offen = "nicht eindeutig";
        a.wgsAnfangskurs = f.gegenpunkte ? offen : zweiStellen(e->anfangskurs, trenner, "°");
        a.wgsEndkurs = f.gegenpunkte ? offen : zweiStellen(e->endkurs, trenner, "°");
        a.kursHinweis = kursHinweis(route, f, *e, trenner);
    } else {
        a.wgsHinweis =
            "Kein Vergleich: Eine Position liegt nicht auf dem Ellipsoid (Breite jenseits von 90° oder eine "
            "zu große Zahl).";
    }
    return a;
}

} // namespace grosskreis
