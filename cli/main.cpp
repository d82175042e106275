// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli: great-circle distance and course from the command line.

#include "Aufruf.h"
#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Feldsatz.h"
#include "Gpx.h"
#include "Hilfe.h"
#include "Kartenauftrag.h"
#include "Kartenlader.h"
#include "Maskierung.h"
#include "Ortsdaten.h"
#include "Ortsliste.h"
#include "Paare.h"
#include "Positionstext.h"
#include "Reisen.h"
#include "Reisezeiten.h"
#include "Richtung.h"
#include "Route.h"
#include "Stapel.h"
#include "Umkreis.h"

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

// The date of --missweisung: --datum's or today; nothing, with the message
// on stderr, for a text that is no date. A date outside the model's years
// gets its note on stderr, once.
std::optional<grosskreis::Datum> missweisungsdatum(const grosskreis::Aufruf& aufruf)
{
    using namespace grosskreis;
    const std::optional<Datum> datum = aufruf.datum ? datumAus(*aufruf.datum) : heute();
    if (!datum) {
        melde("Ungültiges Datum »" + *aufruf.datum +
              "« für --datum; erwartet wird ein Tag als JJJJ-MM-TT, etwa 2026-06-21.");
        return std::nullopt;
    }
    if (const std::string hinweis = modellhinweis(*datum); !hinweis.empty())
        melde("Hinweis: " + hinweis);
    return datum;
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

// A start, destination or position as --von takes it, its note to standard
// error where a place was chosen among others (not for GPX: no note there).
grosskreis::Punkt ortOderPosition(const std::string& text, bool streng)
{
    using namespace grosskreis;
    const Ortsangabe angabe = leseOrtOderPosition(text, streng);
    if (const std::string h = auswahlhinweis(text, angabe); !h.empty())
        melde(h);
    return angabe.position;
}

// The writer of the answers where a course leads: GPX's routes, or the
// records of Feldsatz.h in the other formats.
std::unique_ptr<grosskreis::Dokumentschreiber> kurszielschreiber(const grosskreis::Ausgabeoptionen& optionen)
{
    using namespace grosskreis;
    if (optionen.format == Format::Gpx)
        return gpxKurszielSchreiber(optionen, kurszielgruppen(optionen));
    return feldschreiber(optionen, kurszielgruppen(optionen));
}

// --kurs and --position: one record of Feldsatz.h; a failure on stderr and
// nothing on stdout.
int richtung(const grosskreis::Aufruf& aufruf, const grosskreis::Ausgabeoptionen& optionen)
{
    using namespace grosskreis;
    const bool kurs = aufruf.art == Aufruf::Art::Kursziel;
    Ausgabe ausgabe(optionen,
                    kurs ? kurszielschreiber(optionen) : feldschreiber(optionen, standortgruppen()));
    try {
        const Punkt von = ortOderPosition(aufruf.von, aufruf.streng);
        ausgabe.anfang();
        if (kurs) {
            schreibeKursziel(ausgabe, 1, von, *aufruf.kurs, *aufruf.entfernungKm);
        } else {
            const Punkt nach = ortOderPosition(aufruf.nach, aufruf.streng);
            const Punkt position = ortOderPosition(aufruf.position, aufruf.streng);
            schreibeStandort(ausgabe, 1, Route::ausGrad(von, nach), position);
        }
    } catch (const Fehler& f) {
        melde(f.meldung());
        return kRechenfehler;
    }
    ausgabe.ende();
    return gibAusUndSchliesse(ausgabe.puffer());
}

// --naechste, --umkreis: the places near --von, nearest first; none within
// the radius is no failure (an empty list).
int naechste(const grosskreis::Aufruf& aufruf, const grosskreis::Ausgabeoptionen& optionen)
{
    using namespace grosskreis;
    Punkt von;
    try {
        von = ortOderPosition(aufruf.von, aufruf.streng);
    } catch (const Fehler& f) {
        melde(f.meldung());
        return kRechenfehler;
    }
    const Umkreissuche suche(ortsverzeichnis().orte());
    std::vector<Nachbar> nachbarn = aufruf.umkreisKm ? suche.imUmkreis(von, *aufruf.umkreisKm, aufruf.ortsart)
                                                     : suche.naechste(von, *aufruf.naechste, aufruf.ortsart);
    if (aufruf.umkreisKm && aufruf.naechste && nachbarn.size() > *aufruf.naechste)
        nachbarn.resize(*aufruf.naechste);
    return gibAusUndSchliesse(nachbarliste(nachbarn, optionen));
}

// The times the options ask for, or nothing; a message on standard error
// and false where they are wrong (exit 1, as for any input that cannot be
// answered).
bool liesZeiten(const grosskreis::Aufruf& aufruf, std::optional<grosskreis::Reisezeiten>& zeiten)
{
    using namespace grosskreis;
    if (!aufruf.geschwindigkeit)
        return true;
    const Geschwindigkeit g = geschwindigkeitAus(*aufruf.geschwindigkeit);
    if (!g.kmh) {
        melde(g.meldung);
        return false;
    }
    Fahrt fahrt{*g.kmh, 0};
    if (!aufruf.aufenthalt.empty()) {
        const auto h = aufenthaltAus(aufruf.aufenthalt);
        if (!h) {
            melde("--aufenthalt »" + aufruf.aufenthalt +
                  "« ist keine Dauer; erwartet wird etwa 45min oder 1,5h (0 oder mehr).");
            return false;
        }
        fahrt.aufenthaltH = *h;
    }
    zeiten.emplace(fahrt, aufruf.abfahrt);
    try {
        zeiten->pruefeAbfahrt();
    } catch (const Fehler& f) {
        melde("--abfahrt: " + f.meldung());
        return false;
    }
    return true;
}

// --reise: every journey is made before any is written, so that a fault
// leaves nothing half written. A leg that cannot be computed is answered
// as such and named on standard error; the exit code is then 1.
int reise(const grosskreis::Aufruf& aufruf, grosskreis::Ausgabe& ausgabe,
          const grosskreis::Reiseoptionen& optionen)
{
    using namespace grosskreis;
    std::vector<Reise> reisen;
    try {
        reisen = berechneReisen(aufruf.reise, optionen);
    } catch (const Fehler& f) {
        melde(f.meldung());
        return kRechenfehler;
    }
    ausgabe.anfang();
    bool alleGut = true;
    for (std::size_t i = 0; i < reisen.size(); ++i) {
        ausgabe.reise(i + 1, reisen[i]);
        for (const Etappe& e : reisen[i].etappen)
            if (!e.route) {
                melde((reisen.size() > 1 ? "Reise " + std::to_string(i + 1) + ", " : std::string()) +
                      e.fehler);
                alleGut = false;
            }
    }
    while (ausgabe.nachlauf()) {
    }
    ausgabe.ende();
    const int code = gibAusUndSchliesse(ausgabe.puffer());
    return code != kErfolg ? code : alleGut ? kErfolg : kRechenfehler;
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
        if (aufruf.falscheEingabe)
            return kRechenfehler;
        std::fputs("»grosskreis-cli --help« zeigt alle Optionen.\n", stderr);
        return kFalscherAufruf;
    case Aufruf::Art::Einzel:
    case Aufruf::Art::Positionen:
    case Aufruf::Art::Stapel:
    case Aufruf::Art::Orte:
    case Aufruf::Art::Paare:
    case Aufruf::Art::Kursziel:
    case Aufruf::Art::Kursziele:
    case Aufruf::Art::Standort:
    case Aufruf::Art::Naechste:
    case Aufruf::Art::Reise:
    case Aufruf::Art::Reisen:
        break;
    }

    try {
        // Start and destination given as texts may name places.
        const bool reisen = aufruf.art == Aufruf::Art::Reise || aufruf.art == Aufruf::Art::Reisen;
        const bool mitOrten =
            aufruf.art == Aufruf::Art::Positionen || aufruf.art == Aufruf::Art::Paare || reisen;
        const bool richtungsfrage =
            aufruf.art == Aufruf::Art::Kursziel || aufruf.art == Aufruf::Art::Standort;
        Ausgabeoptionen optionen(aufruf.format, aufruf.wgs84, dezimaltrenner());
        optionen.orte = mitOrten;
        optionen.reisen = reisen;
        optionen.loxodrome = aufruf.loxodrome;
        optionen.wegpunkte = aufruf.wegpunkte;
        optionen.id = aufruf.paarformat.id.has_value();
        if (aufruf.missweisung) {
            if (!(optionen.missweisung = missweisungsdatum(aufruf)))
                return kRechenfehler;
        }
        if (aufruf.art == Aufruf::Art::Orte)
            return orte(aufruf, optionen);
        if (aufruf.art == Aufruf::Art::Naechste)
            return naechste(aufruf, optionen);
        if (richtungsfrage)
            return richtung(aufruf, optionen);
        if (aufruf.art == Aufruf::Art::Kursziele) {
            const auto kursausgabe = [&optionen] {
                return std::make_unique<Ausgabe>(optionen, kurszielschreiber(optionen));
            };
            Stapeloptionen stapeloptionen;
            // GPX is one document, written on one thread.
            stapeloptionen.kerne = aufruf.format == Format::Gpx ? 1 : kerne(aufruf.kerne);
            stapeloptionen.neueAusgabe = kursausgabe;
            Kurszeilen zeilen;
            return stapel(*kursausgabe(), zeilen, stapeloptionen);
        }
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
        std::optional<Reisezeiten> zeiten;
        if (reisen && !liesZeiten(aufruf, zeiten))
            return kRechenfehler;
        Reiseoptionen reiseoptionen;
        reiseoptionen.streng = aufruf.streng;
        reiseoptionen.zeiten = zeiten ? &*zeiten : nullptr;
        reiseoptionen.sammler = karte ? &routen : nullptr;
        if (aufruf.art == Aufruf::Art::Reise)
            return mitKarte(reise(aufruf, *ausgabe, reiseoptionen), aufruf.karte, routen);
        Stapeloptionen stapeloptionen;
        // GPX holds every great circle's track until after the last route,
        // the map every route: one document (one list) on one thread.
        stapeloptionen.kerne = aufruf.format == Format::Gpx || karte ? 1 : kerne(aufruf.kerne);
        stapeloptionen.neueAusgabe = neueAusgabe;
        if (aufruf.art == Aufruf::Art::Paare) {
            Paarleser leser(aufruf.paarformat, aufruf.streng);
            return mitKarte(stapel(*ausgabe, leser, stapeloptionen), aufruf.karte, routen);
        }
        if (aufruf.art == Aufruf::Art::Reisen) {
            Reisezeilen zeilen(reiseoptionen);
            return mitKarte(stapel(*ausgabe, zeilen, stapeloptionen), aufruf.karte, routen);
        }
        Zwoelfwerte zwoelf;
        return mitKarte(stapel(*ausgabe, zwoelf, stapeloptionen), aufruf.karte, routen);
    } catch (const std::exception& e) {
        melde(e.what());
        return kRechenfehler;
    }
}
