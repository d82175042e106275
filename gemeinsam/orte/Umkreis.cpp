// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umkreis.h"

#include "Konventionen.h"
#include "Kugel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace grosskreis {

using namespace kugel;

namespace {

Vektor vektorVon(const Punkt& p)
{
    return einheit(sinKos(bogenAusGrad(p.breite)), sinKos(bogenAusGrad(p.laenge)));
}

// The square of the chord between two unit vectors: it grows with their
// angle and keeps its precision for the nearest, where 1 - a . b would not.
double sehneQuadrat(const Vektor& a, const Vektor& b)
{
    const double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// A place found, before its distance: the key by which it is ordered.
struct Fund {
    double sehne2 = 0;
    std::size_t i = 0;
    bool operator<(const Fund& f) const { return sehne2 < f.sehne2 || (sehne2 == f.sehne2 && i < f.i); }
};

bool passt(Ort::Art art, const std::optional<Ort::Art>& gesucht)
{
    return !gesucht || art == *gesucht;
}

} // namespace

Umkreissuche::Umkreissuche(const std::vector<Ort>& orte) : orte_(&orte)
{
    eintraege_.reserve(orte.size());
    for (const Ort& o : orte)
        eintraege_.push_back({vektorVon(o.position), o.art});
}

Nachbar Umkreissuche::nachbar(const Vektor& von, const Punkt& position, std::size_t i) const
{
    const Vektor& b = eintraege_[i].v;
    const double quer = betrag(kreuz(von, b));
    Nachbar n;
    n.ort = &(*orte_)[i];
    n.entfernungKm = std::atan2(quer, punkt(von, b)) * static_cast<double>(Erdradius);
    if (quer > 1e-9) {
        // North and east at the position; at a pole by its longitude.
        const SinKos breite = sinKos(bogenAusGrad(position.breite));
        const SinKos laenge = sinKos(bogenAusGrad(position.laenge));
        n.kurs = kursAusRichtung(punkt(b, ostAn(laenge)), punkt(b, nordAn(breite, laenge)));
    }
    return n;
}

std::vector<Nachbar> Umkreissuche::naechste(const Punkt& position, std::size_t anzahl,
                                            std::optional<Ort::Art> art) const
{
    const Vektor von = vektorVon(position);
    // The nearest so far, the farthest of them on top.
    std::vector<Fund> funde;
    funde.reserve(std::min(anzahl, eintraege_.size()) + 1);
    for (std::size_t i = 0; i < eintraege_.size() && anzahl > 0; ++i) {
        if (!passt(eintraege_[i].art, art))
            continue;
        const Fund f{sehneQuadrat(von, eintraege_[i].v), i};
        if (funde.size() == anzahl && !(f < funde.front()))
            continue;
        funde.push_back(f);
        std::push_heap(funde.begin(), funde.end());
        if (funde.size() > anzahl) {
            std::pop_heap(funde.begin(), funde.end());
            funde.pop_back();
        }
    }
    std::sort_heap(funde.begin(), funde.end());
    std::vector<Nachbar> nachbarn;
    nachbarn.reserve(funde.size());
    for (const Fund& f : funde)
        nachbarn.push_back(nachbar(von, position, f.i));
    return nachbarn;
}

std::vector<Nachbar> Umkreissuche::imUmkreis(const Punkt& position, double radiusKm,
                                             std::optional<Ort::Art> art) const
{
    if (!(radiusKm >= 0))
        return {};
    const Vektor von = vektorVon(position);
    // The chord of the radius, a little wider: the distance itself decides.
    const double winkel = std::min(radiusKm / static_cast<double>(Erdradius), std::numbers::pi);
    const double sehne = 2 * std::sin(winkel / 2) * (1 + 1e-9) + 1e-12;
    std::vector<Fund> funde;
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        if (!passt(eintraege_[i].art, art))
            continue;
        const double s2 = sehneQuadrat(von, eintraege_[i].v);
        if (s2 <= sehne * sehne)
            funde.push_back({s2, i});
    }
    std::sort(funde.begin(), funde.end());
    std::vector<Nachbar> nachbarn;
    nachbarn.reserve(funde.size());
    for (const Fund& f : funde) {
        Nachbar n = nachbar(von, position, f.i);
        if (n.entfernungKm <= radiusKm)
            nachbarn.push_back(n);
    }
    return nachbarn;
}

} // namespace grosskreis
