// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli: great-circle distance and course from the command line.

#include "Aufruf.h"
#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Gpx.h"
#include "Hilfe.h"
#include "Kartenauftrag.h"
#include "Kartenlader.h"
#include "Maskierung.h"
#include "Ortsdaten.h"
#include "Ortsliste.h"
#include "Paare.h"
#include "Positionstext.h"
#include "Route.h"
#include "Stapel.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <sched.h>
#include <span>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kName = "grosskreis-cli";

// Exit codes.
constexpr int kErfolg = 0;
constexpr int kRechenfehler = 1;     // a calculation or a batch line failed
constexpr int kFalscherAufruf = 2;   // usage
constexpr int kEinAusgabefehler = 3; // reading the input or writing the output failed

// "grosskreis-cli: MESSAGE" on stderr, the message made safe for a terminal.
void melde(std::string_view meldung)
{
    std::string zeile = std::string(kName) + ": ";
    grosskreis::haengeSichtbarAn(zeile, meldung);
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
}

// Writes `text` to stdout and closes it, so that a full disk or a closed
// pipe is noticed here and not lost at exit.
int gibAusUndSchliesse(std::string_view text)
{
    // An empty view may have no data at all, and fwrite wants a pointer.
    const bool geschrieben = text.empty() || std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    const int fehler = errno;
    if (!geschrieben || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        melde(std::string("Schreibfehler: ") + std::strerror(geschrieben ? errno : fehler));
        std::fclose(stdout);
        return kEinAusgabefehler;
    }
    if (std::fclose(stdout) != 0) {
        melde(std::string("Schreibfehler: ") + std::strerror(errno));
        return kEinAusgabefehler;
    }
    return kErfolg;
}

// The threads of the batch modes: as many as asked for with -j; else, for
// a regular file on standard input, one per core this process may use; for
// a pipe or a terminal one, which answers each line as it comes.
unsigned kerne(std::optional<unsigned> gefragt)
{
    if (gefragt)
        return *gefragt;
    struct stat st {};
    if (fstat(STDIN_FILENO, &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    cpu_set_t erlaubt;
    if (sched_getaffinity(0, sizeof erlaubt, &erlaubt) == 0)
        return static_cast<unsigned>(
            std::clamp(CPU_COUNT(&erlaubt), 1, static_cast<int>(grosskreis::kMeisteKerne)));
    return std::clamp(std::thread::hardware_concurrency(), 1U, grosskreis::kMeisteKerne);
}

int stapel(grosskreis::Ausgabe& ausgabe, grosskreis::Zeilenarbeit& arbeit,
           const grosskreis::Stapeloptionen& optionen)
{
    try {
        const bool alleGut = grosskreis::verarbeiteStapel(STDIN_FILENO, stdout, ausgabe, arbeit, optionen);
        const int code = gibAusUndSchliesse({});
        return code != kErfolg ? code : alleGut ? kErfolg : kRechenfehler;
    } catch (const grosskreis::EinAusgabefehler& e) {
        melde(e.what());
        return kEinAusgabefehler;
    } catch (const grosskreis::Stapelabbruch& e) {
        // The options do not fit the input.
        melde(e.what());
        const int code = gibAusUndSchliesse({});
        return code != kErfolg ? code : kFalscherAufruf;
    }
}

// One calculation; its result in the chosen format on stdout, a failure on
// stderr.
int einzeln(const grosskreis::Aufruf& aufruf, grosskreis::Ausgabe& ausgabe)
{
    using namespace grosskreis;
    std::optional<Route> route;
    std::string vonOrt, nachOrt, vonKurz, nachKurz;
    std::string_view vonTreffer, nachTreffer;
    try {
        if (aufruf.art == Aufruf::Art::Positionen) {
            const Ortsangabe von = leseOrtOderPosition(aufruf.von, aufruf.streng);
            const Ortsangabe nach = leseOrtOderPosition(aufruf.nach, aufruf.streng);
            route = Route::ausGrad(von.position, nach.position);
            vonOrt = von.ort ? bezeichnung(*von.ort) : "";
            nachOrt = nach.ort ? bezeichnung(*nach.ort) : "";
            vonTreffer = von.ort ? trefferText(von.art) : "";
            nachTreffer = nach.ort ? trefferText(nach.art) : "";
            if (mitAuswahlhinweis(ausgabe.optionen().format)) {
                for (const std::string& h :
                     {auswahlhinweis(aufruf.von, von), auswahlhinweis(aufruf.nach, nach)})
                    if (!h.empty())
                        melde(h);
            }
            // GPX names the ends after the places, or the texts as given.
            vonKurz = von.ort ? kurzname(*von.ort) : aufruf.von;
            nachKurz = nach.ort ? kurzname(*nach.ort) : aufruf.nach;
        } else {
            Koordinatentexte t;
            for (std::size_t i = 0; i < t.size(); ++i)
                t[i] = aufruf.texte[i];
            route = Route::ausTexten(t, ausgabe.optionen().trenner);
        }
    } catch (const Fehler& f) {
        melde(f.meldung());
        return kRechenfehler;
    }
    ausgabe.anfang();
    Ortsnamen namen{vonOrt, nachOrt, vonTreffer, nachTreffer};
    namen.vonKurz = vonKurz;
    namen.nachKurz = nachKurz;
    ausgabe.ergebnis(1, *route, namen);
    ausgabe.ende();
    return gibAusUndSchliesse(ausgabe.puffer());
}

// --karte: the map of every route answered, drawn after the last answer
// was written; without a route there is no map. Either failure fails the
// run; a run that could not read its input or write its answers, or was
// called wrongly, draws none.
int mitKarte(int code, const grosskreis::Kartenwunsch& wunsch, const grosskreis::Routenliste& liste)
{
    if (wunsch.datei.empty() || code == kFalscherAufruf || code == kEinAusgabefehler)
        return code;
    if (liste.strecken().empty()) {
        melde("Keine Route beantwortet, also keine Karte in »" + wunsch.datei + "«.");
        return kRechenfehler;
    }
    const std::string fehler =
        grosskreis::zeichneKarte({wunsch.datei, wunsch.breite, wunsch.hoehe, &liste.strecken()});
    if (fehler.empty())
        return code;
    melde(fehler);
    return kRechenfehler;
}

// --orte: the matches, best first; none is a failure.
int orte(const grosskreis::Aufruf& aufruf, const grosskreis::Ausgabeoptionen& optionen)
{
    using namespace grosskreis;
    constexpr std::size_t kHoechstens = 20;
    const std::vector<const Ort*> treffer =
        ortsverzeichnis().suche(aufruf.orte, aufruf.alle ? ortsverzeichnis().orte().size() : kHoechstens);
    if (treffer.empty()) {
        melde("Kein Ort gefunden für »" + aufruf.orte + "«");
        return kRechenfehler;
    }
    return gibAusUndSchliesse(ortsliste(treffer, optionen));
}

} // namespace

int main(int argc, char** argv)
{
    using namespace grosskreis;
    const Aufruf aufruf =
        liesAufruf(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        return gibAusUndSchliesse(hilfe());
    case Aufruf::Art::Version:
        return gibAusUndSchliesse("grosskreis-cli " GROSSKREIS_VERSION "\n");
    case Aufruf::Art::Falsch:
        melde(aufruf.meldung);
        std::fputs("»grosskreis-cli --help« zeigt alle Optionen.\n", stderr);
        return kFalscherAufruf;
    case Aufruf::Art::Einzel:
    case Aufruf::Art::Positionen:
    case Aufruf::Art::Stapel:
    case Aufruf::Art::Orte:
    case Aufruf::Art::Paare:
        break;
    }

    try {
        // Start and destination given as texts may name places.
        const bool mitOrten = aufruf.art == Aufruf::Art::Positionen || aufruf.art == Aufruf::Art::Paare;
        Ausgabeoptionen optionen(aufruf.format, aufruf.wgs84, dezimaltrenner());
        optionen.orte = mitOrten;
        optionen.loxodrome = aufruf.loxodrome;
        optionen.wegpunkte = aufruf.wegpunkte;
        optionen.id = aufruf.paarformat.id.has_value();
        if (aufruf.art == Aufruf::Art::Orte)
            return orte(aufruf, optionen);
        const auto neueAusgabe = [&optionen] {
            return std::make_unique<Ausgabe>(optionen, optionen.format == Format::Gpx ? gpxSchreiber(optionen)
                                                                                      : nullptr);
        };
        const std::unique_ptr<Ausgabe> ausgabe = neueAusgabe();
        // Every answered route, for --karte.
        Routenliste routen;
        const bool karte = !aufruf.karte.datei.empty();
        if (karte)
            ausgabe->sammleIn(&routen);
        if (aufruf.art == Aufruf::Art::Einzel || aufruf.art == Aufruf::Art::Positionen)
            return mitKarte(einzeln(aufruf, *ausgabe), aufruf.karte, routen);
        Stapeloptionen stapeloptionen;
        // GPX holds every great circle's track until after the last route,
        // the map every route: one document (one list) on one thread.
        stapeloptionen.kerne = aufruf.format == Format::Gpx || karte ? 1 : kerne(aufruf.kerne);
        stapeloptionen.neueAusgabe = neueAusgabe;
        if (aufruf.art == Aufruf::Art::Paare) {
            Paarleser leser(aufruf.paarformat, aufruf.streng);
            return mitKarte(stapel(*ausgabe, leser, stapeloptionen), aufruf.karte, routen);
        }
        Zwoelfwerte zwoelf;
        return mitKarte(stapel(*ausgabe, zwoelf, stapeloptionen), aufruf.karte, routen);
    } catch (const std::exception& e) {
        melde(e.what());
        return kRechenfehler;
    }
}
