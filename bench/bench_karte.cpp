// SPDX-License-Identifier: GPL-3.0-or-later
// What the map window costs to draw: one full redraw at 1000 x 700 (the aim
// is under 8 ms, so that panning and zooming stay fluid), also with the 1:50m
// land, the borders, the waypoints and the rhumb line, fitting the view, and
// the work done once per calculation and once per run; and the answer to a
// click on the map (the aim is one frame, 16 ms): the figures beside the
// facts and the map drawn anew with the mark, also with the circle round
// "von", and the nearest airports.

#include "Flughafenliste.h"
#include "Grosskreis.h"
#include "Kartenfenster.h"
#include "Konventionen.h"
#include "Landdaten.h"
#include "Landkarte.h"
#include "Routenkarte.h"
#include "Segelzeichnung.h"
#include "Wegpunkte.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using namespace grosskreis;
using karte::Landkarte;

Route rechne(const Koordinatentexte& texte)
{
    return Route::ausTexten(texte, ".");
}

const Koordinatentexte kSpeyerBerlin{"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"};
const Koordinatentexte kTokioSanFrancisco{"35",  "41", "0", "37",   "47",  "0",
                                          "139", "41", "0", "-122", "-25", "0"};
const Koordinatentexte kSydneyLondon{"-33", "-52", "0", "51", "30", "0", "151", "12", "0", "0", "-7", "0"};

// One redraw into an image of the window system's format at 1000 x 700, at
// the given zoom from the fitted view (0 zooms out to the whole world),
// with the waypoints at every 10th meridian and the rhumb line where asked.
void Neuzeichnen(benchmark::State& state, const Koordinatentexte& texte, double zoom, qreal pixelverhaeltnis,
                 bool segeln = false)
{
    Landkarte karte;
    karte.resize(1000, 700);
    const Route w = rechne(texte);
    karte.setzeRoute(w);
    if (segeln)
        karte.setzeSegelroute(
            karte::baueSegelroute(w, wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10}), true));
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
// With waypoints and the rhumb line: Speyer - Berlin fitted shows the 1:50m
// land, Sydney - London fitted the 1:110m; zoomed three times, Sydney -
// London shows the 1:50m land over Asia; the whole world as above.
BENCHMARK_CAPTURE(Neuzeichnen, SpeyerBerlin_eingepasst_segeln, kSpeyerBerlin, 1.0, 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, SydneyLondon_eingepasst_segeln, kSydneyLondon, 1.0, 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, SydneyLondon_dreifach_segeln, kSydneyLondon, 3.0, 1, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Neuzeichnen, ganze_Welt_segeln, kSydneyLondon, 0.0, 1, true)->Unit(benchmark::kMillisecond);

// Many routes on one map (the journey window's, grosskreis-cli --karte),
// redrawn at 1000 x 700 in their fitted view: legs through stations each
// named by a number, the same every run. A journey goes on from each station
// to one at most `schritt` degrees away in latitude and longitude; with 180
// its legs go anywhere on the Earth, half a world long on average, the
// costliest to draw. Up to kBeschriftetHoechstens stations have labels,
// more are dots.
karte::Routenkarte reise(int etappen, double schritt)
{
    std::mt19937 zufall(1);
    std::uniform_real_distribution<double> wurf(-1, 1);
    karte::Routenkarte k;
    Punkt von{48, 11};
    for (int i = 0; i < etappen; ++i) {
        const Punkt nach{std::clamp(von.breite + schritt * wurf(zufall), -70.0, 70.0),
                         normiereLaenge(von.laenge + schritt * wurf(zufall))};
        k.nimm(Route::ausGrad(von, nach), QString::number(i), QString::number(i + 1));
        von = nach;
    }
    return k;
}

void VieleRouten(benchmark::State& state, int etappen, double schritt)
{
    const karte::Routenkarte k = reise(etappen, schritt);
    const QSizeF groesse(1000, 700);
    const karte::Ansicht a = karte::eingepassteAnsicht(k, groesse, QApplication::font());
    const karte::Kartenfarben f = karte::helleKartenfarben();
    QImage bild(groesse.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter maler(&bild);
        karte::zeichneKarte(maler, groesse, a, k, f, QApplication::font());
    }
}
BENCHMARK_CAPTURE(VieleRouten, 150_Etappen_je_15_Grad, 150, 15.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VieleRouten, 1000_Etappen_je_15_Grad, 1000, 15.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VieleRouten, 1000_Etappen_ueberallhin, 1000, 180.0)->Unit(benchmark::kMillisecond);

// Once per picture after a calculation or a resize while the view is
// fitted: the fitted view with the labels placed (twice) at 1000 x 700.
void Einpassen(benchmark::State& state, const Koordinatentexte& texte)
{
    Landkarte karte;
    karte.resize(1000, 700);
    karte.setzeRoute(rechne(texte));
    for (auto _ : state) {
        karte.zeigeGanzeRoute();
        benchmark::DoNotOptimize(karte.ansicht());
    }
}
BENCHMARK_CAPTURE(Einpassen, TokioSanFrancisco, kTokioSanFrancisco)->Unit(benchmark::kMicrosecond);

// Once per calculation: the route's paths and the facts.
void RouteBauen(benchmark::State& state)
{
    const Route w = rechne(kTokioSanFrancisco);
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::baueKartenroute(w));
}
BENCHMARK(RouteBauen)->Unit(benchmark::kMicrosecond);

// Once per calculation and division: the waypoints and the rhumb line.
void SegelrouteBauen(benchmark::State& state)
{
    const Route w = rechne(kSydneyLondon);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            karte::baueSegelroute(w, wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10}), true));
}
BENCHMARK(SegelrouteBauen)->Unit(benchmark::kMicrosecond);

// Once per run, when the map first needs them: the land and the borders read
// and built.
QByteArray eingebaut(const char* name)
{
    QFile datei(QString::fromLatin1(name));
    datei.open(QIODevice::ReadOnly);
    return datei.readAll();
}

void LandLesen(benchmark::State& state, const char* name)
{
    const QByteArray daten = eingebaut(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::baueLand(karte::leseRinge(daten)));
}
BENCHMARK_CAPTURE(LandLesen, 110m, ":/karte/land-110m.bin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LandLesen, 50m, ":/karte/land-50m.bin")->Unit(benchmark::kMicrosecond);

void GrenzenLesen(benchmark::State& state)
{
    const QByteArray daten = eingebaut(":/karte/grenzen-50m.bin");
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::baueLinien(karte::leseRinge(daten)));
}
BENCHMARK(GrenzenLesen)->Unit(benchmark::kMicrosecond);

// A click on the map of the window at 1000 x 700 and everything it changes
// on the screen: the event handled (the position, Route::standort, the
// panel's texts), then the map drawn anew with its mark and the panel
// beside the facts painted. `umkreis`: with a circle of 2000 km round "von".
void KlickAntwort(benchmark::State& state, const Koordinatentexte& texte, bool umkreis)
{
    karte::Kartenfenster fenster;
    fenster.resize(1000, 700);
    fenster.zeige(rechne(texte));
    if (umkreis)
        fenster.kartenpunkt()->umkreisE->setText(QStringLiteral("2000"));
    fenster.show();
    QApplication::processEvents();
    Landkarte& karte = *fenster.karte;
    QImage bild(karte.size(), QImage::Format_ARGB32_Premultiplied);
    QImage tafel(fenster.kartenpunkt()->size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        const QPointF ort(100 + (i++ % 50) * 10, karte.height() / 2.0);
        QMouseEvent druck(QEvent::MouseButtonPress, ort, karte.mapToGlobal(ort), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, ort, karte.mapToGlobal(ort), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&karte, &druck);
        QApplication::sendEvent(&karte, &los);
        {
            QPainter maler(&bild);
            karte.zeichne(maler, karte.size());
        }
        fenster.kartenpunkt()->render(&tafel);
    }
    if (!karte.punkt())
        state.SkipWithError("kein Punkt");
}
BENCHMARK_CAPTURE(KlickAntwort, SpeyerBerlin, kSpeyerBerlin, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KlickAntwort, TokioSanFrancisco, kTokioSanFrancisco, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KlickAntwort, TokioSanFrancisco_Umkreis, kTokioSanFrancisco, true)
    ->Unit(benchmark::kMillisecond);

// "Nächste Flughäfen": the ten nearest of the built-in airports.
void NaechsteFlughaefen(benchmark::State& state)
{
    karte::naechsteFlughaefen({50, 8}, 10); // read once per run
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(karte::naechsteFlughaefen({-60.0 + (i++ % 120), 8}, 10));
}
BENCHMARK(NaechsteFlughaefen)->Unit(benchmark::kMicrosecond);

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
