// SPDX-License-Identifier: GPL-3.0-or-later
// A journey of 200 stations: its legs computed (the core's Reise), its
// arrivals in the stations' zones (gemeinsam/zeiten), and its answer written
// as text and as json (bench/reise.sh), against the 20 ms it may take.

#include "Ausgabe.h"
#include "Reise.h"
#include "Zeiten.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace grosskreis;

// 200 stations spread over the sphere (fixed seed), named as positions.
std::vector<Station> stationen(std::size_t anzahl)
{
    std::mt19937_64 zufall(24);
    std::uniform_real_distribution<double> z(-1, 1), laenge(-180, 180);
    std::vector<Station> s;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Punkt p{gradGenau(std::asin(z(zufall))), laenge(zufall)};
        s.push_back({p, "S" + std::to_string(i + 1), {}, {}});
    }
    return s;
}

void Reise_200_Stationen(benchmark::State& state)
{
    const std::vector<Station> s = stationen(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(berechneReise(s));
}
BENCHMARK(Reise_200_Stationen)->Unit(benchmark::kMillisecond);

void Reise_200_Stationen_mit_Zeiten(benchmark::State& state)
{
    const std::vector<Station> s = stationen(200);
    std::vector<Zeitzone> zonen;
    for (const Station& st : s)
        zonen.push_back(zeitzoneFuer(nullptr, st.position));
    const Zeitzone berlin{"Europe/Berlin", 0};
    for (auto _ : state) {
        Reise r = berechneReise(s);
        r.ankuenfte = ankuenfte(r, {800, 0.5}, leseAbfahrt("2026-12-20T10:00", berlin), zonen);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Reise_200_Stationen_mit_Zeiten)->Unit(benchmark::kMillisecond);

template <Format F> void Reise_200_Stationen_geschrieben(benchmark::State& state)
{
    Ausgabeoptionen o(F);
    o.reisen = true;
    o.orte = true;
    const std::vector<Station> s = stationen(200);
    for (auto _ : state) {
        Ausgabe a(o);
        a.reise(1, berechneReise(s));
        benchmark::DoNotOptimize(a.puffer());
    }
}
BENCHMARK(Reise_200_Stationen_geschrieben<Format::Text>)
    ->Name("Reise_200_Stationen_Text")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reise_200_Stationen_geschrieben<Format::Json>)
    ->Name("Reise_200_Stationen_Json")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
