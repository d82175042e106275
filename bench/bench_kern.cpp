// SPDX-License-Identifier: GPL-3.0-or-later
// What one calculation costs, which share the two text conversions take, and
// what the route's facts add.

#include "Grosskreis.h"
#include "Route.h"
#include "Zahltext.h"

#include <benchmark/benchmark.h>

namespace {

using namespace grosskreis;

const Koordinatentexte kTexte{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};

// Texts in, texts out: what the window and the command line do.
void Berechne_Texte(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Berechne(kTexte, ","));
}
BENCHMARK(Berechne_Texte);

// The formula alone, on numbers already read.
void Rechne_Zahlen(benchmark::State& state)
{
    Arbeitswerte vorlage;
    vorlage.vNB = {0, 49, 18, 21};
    vorlage.nNB = {0, 52, 31, 0};
    vorlage.vOL = {0, 8, 27, 11};
    vorlage.nOL = {0, 13, 24, 0};
    for (auto _ : state) {
        Arbeitswerte w = vorlage;
        benchmark::DoNotOptimize(w);
        rechne(w);
        benchmark::DoNotOptimize(w.Kurs);
    }
}
BENCHMARK(Rechne_Zahlen);

// The twelve conversions text -> number of one calculation.
void TextZuZahl_Zwoelf(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& t : kTexte)
            benchmark::DoNotOptimize(textZuZahl(t, ","));
}
BENCHMARK(TextZuZahl_Zwoelf);

// The two conversions number -> text of one calculation.
void ZahlZuText_Zwei(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(zahlZuText(42.27, ","));
        benchmark::DoNotOptimize(zahlZuText(498.08, ","));
    }
}
BENCHMARK(ZahlZuText_Zwei);

// The route of a calculation, solved once: what every format adds to the
// calculation before it asks anything.
void Route_Bauen(benchmark::State& state)
{
    Arbeitswerte w;
    Berechne(kTexte, ",", w);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(Route(w));
    }
}
BENCHMARK(Route_Bauen);

// Every fact of the route on top of a calculation: what csv and json add.
void Fakten_Route(benchmark::State& state)
{
    Arbeitswerte w;
    Berechne(kTexte, ",", w);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(Route(w).fakten());
    }
}
BENCHMARK(Fakten_Route);

} // namespace

BENCHMARK_MAIN();
