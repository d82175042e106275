// SPDX-License-Identifier: GPL-3.0-or-later
// orte_messung: the place finder's costs.
//
//   orte_messung suche      builds the index (timed on its own), then types
//                           200 real place names character by character and
//                           times the search for every prefix, as the search
//                           window does it (at most 30 matches); prints
//                           bau_ms, anzahl, median, 99th percentile and
//                           slowest, in wall time and in CPU time, and the
//                           slowest text
//   orte_messung fenster    the same in the search window (offscreen): each
//                           prefix set as the field's text, timed until the
//                           list shows its matches; prints the same figures
//   orte_messung geonames   libgeonames' own query for ten names, for
//                           comparison; prints each time and the median
//   orte_messung paare N    writes N lines "START;ZIEL" for grosskreis-cli
//                           --paare, drawn from the towns' names and the
//                           airports' names and codes
// The names are drawn with a fixed seed, so every run measures the same.

// GLib's headers before Qt's, whose keyword "signals" would break them.
#include <geonames.h>

#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"
#include "Suchfenster.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <time.h>
#include <vector>

using namespace grosskreis;
using suche::Suchfenster;

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

// Every prefix of a UTF-8 text, by whole characters.
std::vector<std::string> anfaenge(const std::string& name)
{
    std::vector<std::string> a;
    for (std::size_t i = 1; i <= name.size(); ++i)
        if (i == name.size() || (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80)
            a.push_back(name.substr(0, i));
    return a;
}

std::vector<std::string> gezogeneNamen(const std::vector<Ort>& orte, std::size_t anzahl, unsigned saat)
{
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::size_t> wahl(0, orte.size() - 1);
    std::vector<std::string> namen;
    while (namen.size() < anzahl)
        namen.push_back(orte[wahl(zufall)].name);
    return namen;
}

// CPU time of this thread: on a machine shared with others the wall time
// of a millisecond's work also holds the time others had the core.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times `suche` for every prefix of the 200 names and prints the figures:
// wall time, and the CPU time in "cpu_".
template <typename Suche> void tippeAlle(double bau, double bauCpu, Suche suche)
{
    std::vector<double> zeiten, cpu;
    double langsamste = 0;
    std::string langsamsterText;
    std::size_t treffer = 0;
    for (const std::string& name : gezogeneNamen(ortsverzeichnis().orte(), 200, 2026)) {
        for (const std::string& text : anfaenge(name)) {
            const double c0 = cpuMs();
            const auto t0 = Uhr::now();
            treffer += suche(text);
            zeiten.push_back(ms(t0, Uhr::now()));
            cpu.push_back(cpuMs() - c0);
            if (cpu.back() > langsamste) {
                langsamste = cpu.back();
                langsamsterText = text;
            }
        }
    }
    for (auto* z : {&zeiten, &cpu})
        std::sort(z->begin(), z->end());
    const auto quantil = [](const std::vector<double>& z, double q) {
        return z[static_cast<std::size_t>(q * double(z.size() - 1))];
    };
    std::printf(
        "bau_ms=%.1f bau_cpu_ms=%.1f anzahl=%zu median_ms=%.4f p99_ms=%.3f max_ms=%.3f cpu_median_ms=%.4f "
        "cpu_p99_ms=%.3f cpu_max_ms=%.3f treffer=%zu langsamster=%s\n",
        bau, bauCpu, zeiten.size(), quantil(zeiten, 0.5), quantil(zeiten, 0.99), zeiten.back(),
        quantil(cpu, 0.5), quantil(cpu, 0.99), cpu.back(), treffer, langsamsterText.c_str());
}

int sucheImVerzeichnis()
{
    const double c = cpuMs();
    const auto a = Uhr::now();
    const Ortsverzeichnis& v = ortsverzeichnis();
    const double bau = ms(a, Uhr::now());
    tippeAlle(bau, cpuMs() - c,
              [&v](const std::string& text) { return v.suche(text, Suchfenster::kHoechstens).size(); });
    return 0;
}

int fenster(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // figures with a point, whatever Qt set
    const auto a = Uhr::now();
    Suchfenster f;
    f.show();
    if (!QTest::qWaitFor([&f] { return f.bereit(); }, 20000))
        return 1;
    const double bau = ms(a, Uhr::now());
    // Built on another thread, so without a CPU time of its own here.
    tippeAlle(bau, 0, [&f](const std::string& text) {
        f.suchfeld->setText(QString::fromStdString(text));
        QCoreApplication::processEvents();
        return static_cast<std::size_t>(f.trefferliste->count());
    });
    return 0;
}

int geonames()
{
    std::vector<double> zeiten;
    for (const char* name : {"Speyer", "Berlin", "Sydney", "Paris", "Cologne", "Frankfurt", "Lima", "York",
                             "Kapstadt", "Zurich"}) {
        const auto t0 = Uhr::now();
        guint anzahl = 0;
        gint* treffer = geonames_query_cities_sync(name, GEONAMES_QUERY_DEFAULT, &anzahl, nullptr, nullptr);
        const double t = ms(t0, Uhr::now());
        g_free(treffer);
        zeiten.push_back(t);
        std::printf("%s: %.1f ms (%u)\n", name, t, anzahl);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("median_ms=%.1f\n", (zeiten[4] + zeiten[5]) / 2);
    return 0;
}

int paare(long anzahl)
{
    const std::vector<Ort>& orte = ortsverzeichnis().orte();
    // A town's name, an airport's IATA or ICAO code or name, each with the
    // position it stands for.
    std::vector<std::pair<std::string, Punkt>> texte;
    for (const Ort& o : orte) {
        if (o.art == Ort::Art::Stadt)
            texte.emplace_back(o.name, o.position);
        else
            for (const std::string* t : {&o.iata, &o.icao, &o.name})
                if (!t->empty())
                    texte.emplace_back(*t, o.position);
    }
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<std::size_t> wahl(0, texte.size() - 1);
    std::string zeilen;
    for (long i = 0; i < anzahl; ++i) {
        // Two different places by different texts: the calculation has no
        // course from a place to itself.
        const auto& von = texte[wahl(zufall)];
        const auto* nach = &texte[wahl(zufall)];
        while (nach->first == von.first ||
               (nach->second.breite == von.second.breite && nach->second.laenge == von.second.laenge))
            nach = &texte[wahl(zufall)];
        zeilen += von.first + ';' + nach->first + '\n';
        if (zeilen.size() > (1 << 16)) {
            std::fwrite(zeilen.data(), 1, zeilen.size(), stdout);
            zeilen.clear();
        }
    }
    std::fwrite(zeilen.data(), 1, zeilen.size(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view was = argc > 1 ? argv[1] : "";
    if (was == "suche")
        return sucheImVerzeichnis();
    if (was == "fenster")
        return fenster(argc, argv);
    if (was == "geonames")
        return geonames();
    if (was == "paare" && argc > 2)
        return paare(std::atol(argv[2]));
    std::fputs("Aufruf: orte_messung suche | fenster | geonames | paare ANZAHL\n", stderr);
    return 2;
}
