/*
 * Turns a calculated route into display texts: distances, courses, the vertex and a comparison
 * with the ellipsoid. routenangaben() gets the figures from fakten() and wgs84() and formats them
 * through the small helpers, all using the caller's decimal separator. Where a figure does not
 * exist, a dash or a hint explains why.
 */
#include "Routenangaben.h"

#include "Ellipsoid.h"
#include "Route.h"
#include "Zahltext.h"

#include <cmath>

namespace grosskreis {

namespace {

// stand-in until dmsText lands
std::string dmsText(double grad, bool breite, std::string_view trenner, int sekundenstellen)
{
    long long teiler = 1;
    for (int i = 0; i < sekundenstellen; ++i)
        teiler *= 10;
    // Whole units of the last second digit, so that 59.99... seconds carry
    // into the minutes.
    long long einheiten = std::llround(std::abs(grad) * 3600 * static_cast<double>(teiler));
    const char* richtung = breite ? (grad < 0 ? "S" : "N") : (grad < 0 ? "W" : "E");
    // Decided after rounding, so a tiny negative angle reads 0° N or 0° E and not S or W.
    if (einheiten == 0)
        richtung = breite ? "N" : "E";
    // Splits off the largest unit first: 12.5125° is 45045 seconds, giving 12° with 1845 left,
    // then 30′ and 45″. At zero decimals 59.99999° rounds to 216000 seconds and reads 60° 0′ 0″.
    const long long g = einheiten / (3600 * teiler);
    einheiten %= 3600 * teiler;
    const long long m = einheiten / (60 * teiler);
    einheiten %= 60 * teiler;
    std::string s = std::to_string(einheiten / teiler);
    if (sekundenstellen > 0) {
        // Leading zeros are put back: with two decimals, 5 hundredths become "05".
        std::string bruch = std::to_string(einheiten % teiler);
        s += std::string(trenner) +
             std::string(static_cast<std::size_t>(sekundenstellen) - bruch.size(), '0') + bruch;
    }
    return std::to_string(g) + "° " + std::to_string(m) + "′ " + s + "″ " + richtung;
}

// The unit brings its own space, so " km" stands apart while "°" follows the number directly.
std::string mitEinheit(double wert, std::string_view trenner, std::string_view einheit)
{
    return zahlZuText(wert, trenner) + std::string(einheit);
}

std::string prozent(double wert, std::string_view trenner)
{
    // Only a positive value needs a sign added; zero stays without one.
    return (wert > 0 ? "+" : "") + zahlZuText(wert, trenner) + " %";
}

} // namespace

Routenangaben routenangaben(const Arbeitswerte& w, std::string_view trenner)
{
    Routenangaben a;
    const Routenfakten f = fakten(w);
    a.entfernung = mitEinheit(f.entfernungKm, trenner, " km");
    a.seemeilen = mitEinheit(f.seemeilen, trenner, " NM");
    a.landmeilen = mitEinheit(f.landmeilen, trenner, " mi");
    a.anfangskurs = mitEinheit(f.anfangskurs, trenner, "°");
    a.endkurs = mitEinheit(f.endkurs, trenner, "°");

    // A route along the equator has no single northernmost or southernmost point, so both
    // coordinates get a dash.
    if (!f.scheitel) {
        a.scheitelBreite = a.scheitelLaenge = "–";
        a.scheitelHinweis = "keiner: die Route folgt dem Äquator";
    } else {
        const Punkt& p = f.scheitel->punkt;
        // All meridians meet at a pole, so the longitude is replaced by a dash there. Only exactly
        // 90 counts.
        const bool pol = std::abs(p.breite) == 90;
        a.scheitelBreite = dmsText(p.breite, true, trenner, 0);
        a.scheitelLaenge = pol ? "–" : dmsText(p.laenge, false, trenner, 0);
        a.scheitelHinweis = pol ? (p.breite > 0 ? "Nordpol (Route auf einem Meridian), "
                                                : "Südpol (Route auf einem Meridian), ")
                                : "";
        // Completes the pole text, or stands alone when that is empty, as in "Nordpol (Route auf
        // einem Meridian), auf der Route".
        a.scheitelHinweis += f.scheitel->aufDerRoute ? "auf der Route" : "nicht auf der Route";
    }

    // Either the four comparison fields are filled or the hint is, never both.
    if (const auto e = wgs84(w)) {
        a.wgsEntfernung = mitEinheit(e->entfernungKm, trenner, " km");
        a.wgsUnterschied = prozent(e->abweichungProzent, trenner);
        a.wgsAnfangskurs = mitEinheit(e->anfangskurs, trenner, "°");
        a.wgsEndkurs = mitEinheit(e->endkurs, trenner, "°");
    } else {
        a.wgsHinweis =
            "Kein Vergleich: Eine Position liegt nicht auf dem Ellipsoid (Breite jenseits von 90° oder eine "
            "zu große Zahl).";
    }
    return a;
}

} // namespace grosskreis
