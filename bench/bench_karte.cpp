// SPDX-License-Identifier: GPL-3.0-or-later
// What the map window costs to draw: one full redraw at 1000 x 700 (the aim
// is under 8 ms, so that panning and zooming stay fluid), fitting the view,
// and the work done once per calculation and once per run.

#include "Grosskreis.h"
#include "Landdaten.h"
#include "Landkarte.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace grosskreis;

Arbeitswerte rechne(const Koordinatentexte& texte)
{
    Arbeitswerte w;
    Berechne(texte, ".", w);
    return w;
}

const Koordinatentexte kSpeyerBerlin{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
const Koordinatentexte kTokioSanFrancisco{"35",  "41", "0", "37",   "47",  "0",
                                          "139", "41", "0", "-122", "-25", "0"};

// One redraw into an image of the window system's format at 1000 x 700, at
// the given zoom from the fitted view (0 zooms out to the whole world).
void Neuzeichnen(benchmark::State& state, const Koordinatentexte& texte, double zoom, qreal pixelverhaeltnis)
{
    Landkarte karte;
    karte.resize(1000, 700);
    karte.setzeRoute(rechne(texte));
    karte.vergroessere(zoom > 0 ? zoom : 1e-9);
    QImage bild(QSize(1000, 700) * pixelverhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    for (auto _ : state) {
        QPainter maler(&bild);
        karte.zeichne(maler, QSizeF(1000, 700));
    }
}
BENCHMARK_CAPTURE(Neuzeichnen, SpeyerBerlin_eingepasst, kSpeyerBerlin, 1.0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, TokioSanFrancisco_eingepasst, kTokioSanFrancisco, 1.0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, ganze_Welt, kTokioSanFrancisco, 0.0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, ganze_Welt_doppelt_dicht, kTokioSanFrancisco, 0.0, 2)
    ->Unit(benchmark::kMillisecond);

// On each resize while the view is fitted, and once per calculation: the
// fitted view with the labels placed (twice) at 1000 x 700.
void Einpassen(benchmark::State& state, const Koordinatentexte& texte)
{
    Landkarte karte;
    karte.resize(1000, 700);
    karte.setzeRoute(rechne(texte));
    for (auto _ : state)
        karte.zeigeGanzeRoute();
}
BENCHMARK_CAPTURE(Einpassen, TokioSanFrancisco, kTokioSanFrancisco)->Unit(benchmark::kMicrosecond);

// Once per calculation: the route's paths and the facts.
void RouteBauen(benchmark::State& state)
{
    const Arbeitswerte w = rechne(kTokioSanFrancisco);
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::baueKartenroute(w));
}
BENCHMARK(RouteBauen)->Unit(benchmark::kMicrosecond);

// Once per run, when the map first opens: the land read and built.
void LandLesen(benchmark::State& state)
{
    QFile datei(QStringLiteral(":/karte/land-110m.bin"));
    datei.open(QIODevice::ReadOnly);
    const QByteArray daten = datei.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::baueLand(karte::leseRinge(daten)));
}
BENCHMARK(LandLesen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs the fonts of an application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
