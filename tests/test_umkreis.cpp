// SPDX-License-Identifier: GPL-3.0-or-later
// What is near a position (Umkreis.h): the nearest places and all within a
// radius, against a plain scan of every place with the textbook's formulas
// (haversine and the initial course, in the extended format, the positions
// where the program puts them), on the real places and on a few made up.

#include "Konventionen.h"
#include "Ortsdaten.h"
#include "Umkreis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace grosskreis;

namespace {

struct Abstand {
    double km;
    double kurs; // radians, from atan2
};

Abstand lehrbuch(const Punkt& a, const Punkt& b)
{
    const long double f1 = bogenLang(a.breite), f2 = bogenLang(b.breite), dl = bogenLang(b.laenge - a.laenge);
    const long double s1 = std::sin((f2 - f1) / 2), s2 = std::sin(dl / 2);
    const long double h = s1 * s1 + std::cos(f1) * std::cos(f2) * s2 * s2;
    const long double winkel = 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h));
    const long double kurs =
        std::atan2(std::sin(dl) * std::cos(f2),
                   std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
    return {static_cast<double>(winkel * Erdradius), static_cast<double>(kurs)};
}

// The places sorted by the textbook's distance from a position.
struct Scan {
    std::vector<Abstand> abstand; // by place
    std::vector<std::size_t> folge;
};

Scan scanne(const std::vector<Ort>& orte, const Punkt& p)
{
    Scan s;
    for (const Ort& o : orte)
        s.abstand.push_back(lehrbuch(p, o.position));
    for (std::size_t i = 0; i < orte.size(); ++i)
        s.folge.push_back(i);
    std::stable_sort(s.folge.begin(), s.folge.end(),
                     [&](std::size_t a, std::size_t b) { return s.abstand[a].km < s.abstand[b].km; });
    return s;
}

// A found place against the scan: its distance and its course (in (0, 360],
// the textbook's angle taken as a course).
void pruefeNachbar(const Nachbar& n, const std::vector<Ort>& orte, const Scan& s)
{
    const std::size_t i = static_cast<std::size_t>(n.ort - orte.data());
    ASSERT_LT(i, orte.size());
    const Abstand& a = s.abstand[i];
    ASSERT_NEAR(n.entfernungKm, a.km, 1e-7) << orte[i].name;
    if (a.km < 1e-3)
        return;
    ASSERT_TRUE(n.kurs) << orte[i].name;
    const double kurs = std::fmod(gradAusBogen(a.kurs) + 360, 360.0);
    ASSERT_NEAR(std::remainder(*n.kurs - kurs, 360.0), 0, 1e-7) << orte[i].name;
    ASSERT_GT(*n.kurs, 0);
    ASSERT_LE(*n.kurs, 360);
}

// Random positions over the whole sphere (uniform by area), the poles and
// the 180° meridian, and the places themselves.
std::vector<Punkt> positionen(const std::vector<Ort>& orte, int anzahl)
{
    std::mt19937_64 zufall(25);
    std::uniform_real_distribution<double> z(-1, 1), laenge(-180, 180);
    std::vector<Punkt> p{{90, 0}, {-90, 45}, {0, 180}, {65, -180}, {-40, 179.99}};
    for (int i = 0; i < anzahl; ++i)
        p.push_back({gradAusBogen(std::asin(z(zufall))), laenge(zufall)});
    for (std::size_t i = 0; i < orte.size(); i += orte.size() / 20)
        p.push_back(orte[i].position);
    return p;
}

// The nearest 1, 10 and 50, of all kinds and of each: the same distances
// as the scan's nearest, nearest first.
TEST(Umkreis, NaechsteWieDerScan)
{
    const std::vector<Ort>& orte = ortsverzeichnis().orte();
    const Umkreissuche suche(orte);
    for (const Punkt& p : positionen(orte, 50)) {
        const Scan s = scanne(orte, p);
        for (const std::optional<Ort::Art> art : {std::optional<Ort::Art>{}, std::optional{Ort::Art::Stadt},
                                                  std::optional{Ort::Art::Flughafen}}) {
            std::vector<double> erwartet;
            for (const std::size_t i : s.folge)
                if (!art || orte[i].art == *art)
                    erwartet.push_back(s.abstand[i].km);
            for (const std::size_t anzahl : {1u, 10u, 50u}) {
                const std::vector<Nachbar> n = suche.naechste(p, anzahl, art);
                ASSERT_EQ(n.size(), anzahl);
                for (std::size_t k = 0; k < n.size(); ++k) {
                    ASSERT_TRUE(!art || n[k].ort->art == *art);
                    ASSERT_NEAR(n[k].entfernungKm, erwartet[k], 1e-7)
                        << p.breite << " " << p.laenge << " " << k;
                    if (k > 0) {
                        ASSERT_LE(n[k - 1].entfernungKm, n[k].entfernungKm);
                    }
                    pruefeNachbar(n[k], orte, s);
                }
            }
        }
    }
}

// All within 0, 50, 500 and 3000 km: every place the scan finds inside,
// none outside (a micrometre either way left to the two formulas).
TEST(Umkreis, ImUmkreisWieDerScan)
{
    const std::vector<Ort>& orte = ortsverzeichnis().orte();
    const Umkreissuche suche(orte);
    for (const Punkt& p : positionen(orte, 20)) {
        const Scan s = scanne(orte, p);
        for (const double radius : {0.0, 50.0, 500.0, 3000.0}) {
            const std::vector<Nachbar> n = suche.imUmkreis(p, radius);
            std::vector<bool> gefunden(orte.size());
            for (std::size_t k = 0; k < n.size(); ++k) {
                gefunden[static_cast<std::size_t>(n[k].ort - orte.data())] = true;
                ASSERT_LE(n[k].entfernungKm, radius);
                if (k > 0) {
                    ASSERT_LE(n[k - 1].entfernungKm, n[k].entfernungKm);
                }
                pruefeNachbar(n[k], orte, s);
            }
            for (std::size_t i = 0; i < orte.size(); ++i) {
                if (s.abstand[i].km < radius - 1e-6) {
                    ASSERT_TRUE(gefunden[i]) << orte[i].name << " " << radius;
                }
                if (s.abstand[i].km > radius + 1e-6) {
                    ASSERT_FALSE(gefunden[i]) << orte[i].name << " " << radius;
                }
            }
        }
    }
}

Ort ort(const char* name, Ort::Art art, Punkt p)
{
    Ort o;
    o.name = name;
    o.art = art;
    o.position = p;
    return o;
}

// Equal distances keep the order of the list; the place itself is at 0 km
// with no course to it; asking for none, or more than there are.
TEST(Umkreis, GleichstandUndRaender)
{
    const std::vector<Ort> orte{
        ort("Nord", Ort::Art::Stadt, {1, 0}),      ort("Flughafen Nord", Ort::Art::Flughafen, {1, 0}),
        ort("Ost", Ort::Art::Stadt, {0, 1}),       ort("Mitte", Ort::Art::Stadt, {0, 0}),
        ort("West", Ort::Art::Flughafen, {0, -1}), ort("Gegenpunkt", Ort::Art::Stadt, {0, 180}),
    };
    const Umkreissuche suche(orte);
    const auto n = suche.naechste({0, 0}, 10);
    ASSERT_EQ(n.size(), orte.size());
    const char* folge[] = {"Mitte", "Nord", "Flughafen Nord", "Ost", "West", "Gegenpunkt"};
    for (std::size_t i = 0; i < n.size(); ++i)
        EXPECT_EQ(n[i].ort->name, folge[i]);
    EXPECT_EQ(n[0].entfernungKm, 0);
    EXPECT_FALSE(n[0].kurs);
    EXPECT_EQ(n[1].kurs, 360);
    // Degrees through the calculator's pi, as the route's courses: 1.2e-8°
    // off, and the antipode 3 mm nearer.
    EXPECT_NEAR(*n[3].kurs, 90, 1e-7);
    EXPECT_NEAR(*n[4].kurs, 270, 1e-7);
    EXPECT_NEAR(n[5].entfernungKm, 6378 * std::numbers::pi, 1e-5);
    EXPECT_FALSE(n[5].kurs);
    EXPECT_TRUE(suche.naechste({0, 0}, 0).empty());
    const auto flughaefen = suche.naechste({0, 0}, 10, Ort::Art::Flughafen);
    ASSERT_EQ(flughaefen.size(), 2u);
    EXPECT_EQ(flughaefen[0].ort->name, "Flughafen Nord");
    EXPECT_EQ(flughaefen[1].ort->name, "West");
    EXPECT_TRUE(suche.imUmkreis({0, 0}, -1).empty());
    EXPECT_TRUE(suche.imUmkreis({0, 0}, std::nan("")).empty());
    EXPECT_EQ(suche.imUmkreis({0, 0}, 0).size(), 1u);
    EXPECT_EQ(suche.imUmkreis({0, 0}, 1e9).size(), orte.size());
}

// From a pole the course counts from the meridian of the position's
// longitude: from the North Pole at 30° a place on the meridian 90° lies on
// the course 30 + 180 - 90 = 120.
TEST(Umkreis, KursVomPol)
{
    const std::vector<Ort> orte{ort("Neunzig", Ort::Art::Stadt, {80, 90})};
    const Umkreissuche suche(orte);
    EXPECT_NEAR(*suche.naechste({90, 30}, 1)[0].kurs, 120, 1e-6);
    EXPECT_NEAR(*suche.naechste({90, 0}, 1)[0].kurs, 90, 1e-6);
    EXPECT_NEAR(*suche.naechste({-90, 0}, 1)[0].kurs, 90, 1e-6);
}

} // namespace
