// SPDX-License-Identifier: GPL-3.0-or-later
#include "Richtung.h"

#include "Ellipsoidziel.h"
#include "Fehler.h"
#include "Festkomma.h"
#include "Konventionen.h"
#include "Kursziel.h"
#include "Ortsdaten.h"
#include "Richtungstext.h"

#include <array>
#include <numbers>
#include <vector>

namespace grosskreis {

namespace {

// Half the circumference of the sphere, with the pi of the direct problem.
constexpr double kHalberUmfangKm = std::numbers::pi * 6378.0;

Kursziel ziel(const Richtungsantwort<Kursziel>& antwort)
{
    if (!antwort)
        throw Fehler(std::string(meldungZu(*antwort.fehler)));
    return antwort.wert;
}

const char* polname(double breite)
{
    return breite > 0 ? "Nordpol" : "Südpol";
}

std::string gestoppt(const char* wo, const Kursziel& k)
{
    return std::string(wo) + "erreicht die Loxodrome den " + polname(k.ziel.breite) + " nach " +
           zahlMitPunkt(k.gefahrenKm, kHundertstel) + " km und endet dort.";
}

void haengeAn(std::string& hinweis, const std::string& satz)
{
    if (!hinweis.empty())
        hinweis += ' ';
    hinweis += satz;
}

// The values of the rhumb line's group.
void loxodromenwerte(std::vector<Feldwert>& w, const Kursziel& k)
{
    w.push_back(feldzahl(k.ziel.breite, kMillionstel));
    w.push_back(feldzahl(k.ziel.laenge, kMillionstel));
    w.push_back(feldzahl(k.endkurs));
    w.push_back(feldzahl(k.gefahrenKm));
    w.push_back(feldwahr(k.amPolGestoppt));
}

} // namespace

std::string kurszielhinweis(const Punkt& von, double kurs, double km, const Ausgabeoptionen& o)
{
    std::string hinweis;
    if (amPol(von.breite))
        haengeAn(hinweis, std::string("Start am ") + polname(von.breite) +
                              ": der Kurs zählt vom Meridian der Startlänge " +
                              zahlMitPunkt(von.laenge, kMillionstel) +
                              "°, der Weg beginnt auf dem Meridian " +
                              zahlMitPunkt(meridianVomPol(von, kurs), kMillionstel) + "°.");
    if (km > kHalberUmfangKm)
        haengeAn(hinweis, "Die Entfernung ist länger als der halbe Erdumfang (" +
                              zahlMitPunkt(kHalberUmfangKm, kHundertstel) +
                              " km); der Großkreis führt weiter um die Erde.");
    if (o.loxodrome) {
        if (const auto k = loxodromenziel(von, kurs, km); k && k.wert.amPolGestoppt)
            haengeAn(hinweis, gestoppt("Auf der Kugel ", k.wert));
        if (o.wgs84)
            if (const auto k = wgs84Loxodromenziel(von, kurs, km); k && k.wert.amPolGestoppt)
                haengeAn(hinweis, gestoppt("Auf WGS84 ", k.wert));
    }
    return hinweis;
}

void schreibeKursziel(Ausgabe& ausgabe, std::uint64_t zeile, const Punkt& von, double kurs, double km)
{
    const Ausgabeoptionen& o = ausgabe.optionen();
    const Kursziel gross = ziel(grosskreisziel(von, kurs, km));
    std::vector<Feldwert> w;
    w.reserve(24);
    w.push_back(feldzahl(von.breite, kMillionstel));
    w.push_back(feldzahl(von.laenge, kMillionstel));
    w.push_back(feldzahl(kurs));
    w.push_back(feldzahl(km));
    w.push_back(feldzahl(gross.ziel.breite, kMillionstel));
    w.push_back(feldzahl(gross.ziel.laenge, kMillionstel));
    w.push_back(feldzahl(gross.endkurs));
    if (o.loxodrome)
        loxodromenwerte(w, ziel(loxodromenziel(von, kurs, km)));
    if (o.wgs84) {
        const Kursziel e = ziel(wgs84Ziel(von, kurs, km));
        w.push_back(feldzahl(e.ziel.breite, kMillionstel));
        w.push_back(feldzahl(e.ziel.laenge, kMillionstel));
        w.push_back(feldzahl(e.endkurs));
    }
    if (o.wgs84 && o.loxodrome)
        loxodromenwerte(w, ziel(wgs84Loxodromenziel(von, kurs, km)));
    const std::string hinweis = kurszielhinweis(von, kurs, km, o);
    w.push_back(feldtext(hinweis));
    ausgabe.satz(zeile, Feldsatz{w, gross.ziel});
}

void schreibeStandort(Ausgabe& ausgabe, std::uint64_t zeile, const Route& route, const Punkt& position)
{
    const Standort s = route.standort(position);
    const std::array<Feldwert, 6> w{
        feldzahl(position.breite, kMillionstel),
        feldzahl(position.laenge, kMillionstel),
        feldzahl(s.querKm),
        feldzahl(s.laengsKm),
        feldzahl(s.restKm),
        feldzahl(s.kursZumZiel),
    };
    ausgabe.satz(zeile, Feldsatz{w, position});
}

bool Kurszeilen::operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    try {
        const std::size_t zweites = zeile.rfind(';');
        const std::size_t erstes = zweites == std::string_view::npos || zweites == 0
                                       ? std::string_view::npos
                                       : zeile.rfind(';', zweites - 1);
        if (erstes == std::string_view::npos)
            throw Fehler("Die Zeile hat nicht die Form »Position;Kurs;Entfernung«.");
        const Punkt von = leseOrtOderPosition(zeile.substr(0, erstes)).position;
        const double kurs = kursAus(zeile.substr(erstes + 1, zweites - erstes - 1));
        const double km = entfernungAus(zeile.substr(zweites + 1));
        schreibeKursziel(ausgabe, nummer, von, kurs, km);
        return true;
    } catch (const Fehler& f) {
        ausgabe.fehler(nummer, f.meldung());
        return false;
    }
}

} // namespace grosskreis
