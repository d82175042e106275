// SPDX-License-Identifier: GPL-3.0-or-later
// The magnetic variation: what one answer costs once the model is read.
//   - Missweisung::bei at 1000 random positions (uniform by area) on one day;
//   - making a Missweisung for a day (what each answer with --missweisung
//     does once);
//   - the magnetic courses of a waypoint table (Sydney - London, every 10th
//     meridian: 17 legs).
// The first question also reads the built-in coefficients; Lesen measures
// that part alone from the same bytes.

#include "Konventionen.h"
#include "Magnetfeld.h"
#include "Missweisung.h"
#include "Route.h"
#include "Wegpunkte.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace grosskreis;

const std::vector<Punkt>& punkte()
{
    static const std::vector<Punkt> p = [] {
        std::mt19937_64 zufall(2025);
        std::uniform_real_distribution<double> z(-1, 1), laenge(-180, 180);
        std::vector<Punkt> v;
        for (int i = 0; i < 1000; ++i)
            v.push_back({gradAusBogen(std::asin(z(zufall))), laenge(zufall)});
        return v;
    }();
    return p;
}

void Bei(benchmark::State& state)
{
    const Missweisung mw(Datum{2027, 3, 14});
    benchmark::DoNotOptimize(mw.bei(punkte()[0])); // the model read before the loop
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(mw.bei(punkte()[i++ % punkte().size()]));
}
BENCHMARK(Bei);

void FuerEinenTag(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Missweisung(Datum{2027, 3, 14}));
}
BENCHMARK(FuerEinenTag);

void KurseDerWegpunkte(benchmark::State& state)
{
    const Route route = Route::ausGrad({-(33 + 52 / 60.0), 151.2}, {51.5, -7 / 60.0});
    const Wegpunkte wp = wegpunkte(route, Teilung{Teilung::Art::Meridiane, 10});
    const Missweisung mw(Datum{2027, 3, 14});
    for (auto _ : state)
        for (const Wegpunkt& p : wp.punkte)
            if (p.weiter)
                benchmark::DoNotOptimize(mw.magnetischerKurs(p.weiter->kurs, p.punkt));
}
BENCHMARK(KurseDerWegpunkte);

void Lesen(benchmark::State& state)
{
    std::ifstream datei(GROSSKREIS_MAGNETFELDDATEI, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(datei), {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(liesMagnetfeld(bytes));
}
BENCHMARK(Lesen);

} // namespace

BENCHMARK_MAIN();
