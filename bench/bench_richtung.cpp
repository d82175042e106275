// SPDX-License-Identifier: GPL-3.0-or-later
// Where a course leads, where a position stands against a route, and what
// is near it: the cost of one answer each.
//   - the direct problem on the sphere (great circle, rhumb line) and on
//     WGS84 (GeographicLib), one call each, over 1000 starts, courses and
//     distances;
//   - Route::standort, the four figures of a map click;
//   - the small circle in 361 points;
//   - the nearest 10 of all places, of the airports, all within 500 km,
//     over 1000 random positions (uniform by area) - and, for comparison,
//     the plain scan that works every distance out from the degrees.

#include "Ellipsoidziel.h"
#include "Konventionen.h"
#include "Kursziel.h"
#include "Ortsdaten.h"
#include "Route.h"
#include "Umkreis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace grosskreis;

struct Aufgabe {
    Punkt von;
    double kurs, km;
};

const std::vector<Aufgabe>& aufgaben()
{
    static const std::vector<Aufgabe> a = [] {
        std::mt19937_64 zufall(25);
        std::uniform_real_distribution<double> z(-1, 1), laenge(-180, 180), kurs(0, 360), km(0, 20000);
        std::vector<Aufgabe> v;
        for (int i = 0; i < 1000; ++i)
            v.push_back({{gradAusBogen(std::asin(z(zufall))), laenge(zufall)}, kurs(zufall), km(zufall)});
        return v;
    }();
    return a;
}

template <Richtungsantwort<Kursziel> (*ziel)(const Punkt&, double, double)> void Ziel(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        benchmark::DoNotOptimize(ziel(a.von, a.kurs, a.km));
    }
}
BENCHMARK(Ziel<grosskreisziel>)->Name("Ziel_Grosskreis");
BENCHMARK(Ziel<loxodromenziel>)->Name("Ziel_Loxodrome");
BENCHMARK(Ziel<wgs84Ziel>)->Name("Ziel_Wgs84_Geodaete");
BENCHMARK(Ziel<wgs84Loxodromenziel>)->Name("Ziel_Wgs84_Loxodrome");

void Standort_Klick(benchmark::State& state)
{
    const Route route = Route::ausGrad({49.305833, 8.453056}, {52.516667, 13.4});
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        benchmark::DoNotOptimize(route.standort(a.von));
    }
}
BENCHMARK(Standort_Klick);

void Kleinkreis_361(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        benchmark::DoNotOptimize(kleinkreis(a.von, a.km / 4, 361));
    }
}
BENCHMARK(Kleinkreis_361);

const std::vector<Ort>& orte()
{
    return ortsverzeichnis().orte();
}

void Umkreissuche_Aufbau(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Umkreissuche(orte()));
    state.counters["Orte"] = static_cast<double>(orte().size());
}
BENCHMARK(Umkreissuche_Aufbau)->Unit(benchmark::kMillisecond);

void Naechste(benchmark::State& state, std::size_t anzahl, std::optional<Ort::Art> art)
{
    const Umkreissuche suche(orte());
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        benchmark::DoNotOptimize(suche.naechste(a.von, anzahl, art));
    }
}
BENCHMARK_CAPTURE(Naechste, 10_alle, 10, std::nullopt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Naechste, 10_Flughaefen, 10, Ort::Art::Flughafen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Naechste, 100_alle, 100, std::nullopt)->Unit(benchmark::kMicrosecond);

void ImUmkreis_500km(benchmark::State& state)
{
    const Umkreissuche suche(orte());
    std::size_t i = 0;
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        benchmark::DoNotOptimize(suche.imUmkreis(a.von, 500));
    }
}
BENCHMARK(ImUmkreis_500km)->Unit(benchmark::kMicrosecond);

// The plain way: every place's distance from its degrees (Route's formula,
// atan2(|a x b|, a . b)), then the ten smallest.
void Naechste_10_ohneVorarbeit(benchmark::State& state)
{
    std::size_t i = 0;
    std::vector<std::pair<double, std::size_t>> abstand(orte().size());
    for (auto _ : state) {
        const Aufgabe& a = aufgaben()[i++ % aufgaben().size()];
        const double b1 = bogenAusGrad(a.von.breite), l1 = bogenAusGrad(a.von.laenge);
        for (std::size_t k = 0; k < orte().size(); ++k) {
            const Punkt& p = orte()[k].position;
            const double b2 = bogenAusGrad(p.breite), dl = bogenAusGrad(p.laenge) - l1;
            const double x = std::cos(b2) * std::sin(dl);
            const double y = std::cos(b1) * std::sin(b2) - std::sin(b1) * std::cos(b2) * std::cos(dl);
            const double z = std::sin(b1) * std::sin(b2) + std::cos(b1) * std::cos(b2) * std::cos(dl);
            abstand[k] = {std::atan2(std::hypot(x, y), z), k};
        }
        std::partial_sort(abstand.begin(), abstand.begin() + 10, abstand.end());
        benchmark::DoNotOptimize(abstand.front());
    }
}
BENCHMARK(Naechste_10_ohneVorarbeit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
