// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli: great-circle distance and course from the command line.

#include "Aufruf.h"
#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Gpx.h"
#include "Hilfe.h"
#include "Maskierung.h"
#include "Ortsdaten.h"
#include "Ortsliste.h"
#include "Paare.h"
#include "Positionstext.h"
#include "Route.h"
#include "Stapel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string>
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

int stapel(grosskreis::Ausgabe& ausgabe, const grosskreis::Zeilenarbeit& arbeit = grosskreis::verarbeiteZeile)
{
    try {
        const bool alleGut = grosskreis::verarbeiteStapel(STDIN_FILENO, stdout, ausgabe, arbeit);
        const int code = gibAusUndSchliesse({});
        return code != kErfolg ? code : alleGut ? kErfolg : kRechenfehler;
    } catch (const grosskreis::EinAusgabefehler& e) {
        melde(e.what());
        return kEinAusgabefehler;
    }
}

// One calculation; its result in the chosen format on stdout, a failure on
// stderr.
int einzeln(const grosskreis::Aufruf& aufruf, grosskreis::Ausgabe& ausgabe)
{
    using namespace grosskreis;
    std::optional<Route> route;
    std::string vonOrt, nachOrt, vonKurz, nachKurz;
    try {
        if (aufruf.art == Aufruf::Art::Positionen) {
            const Ortsangabe von = leseOrtOderPosition(aufruf.von);
            const Ortsangabe nach = leseOrtOderPosition(aufruf.nach);
            route = Route::ausGrad(von.position, nach.position);
            vonOrt = von.ort ? bezeichnung(*von.ort) : "";
            nachOrt = nach.ort ? bezeichnung(*nach.ort) : "";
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
    ausgabe.ergebnis(1, *route, {vonOrt, nachOrt, vonKurz, nachKurz});
    ausgabe.ende();
    return gibAusUndSchliesse(ausgabe.puffer());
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
        if (!aufruf.meldung.empty())
            melde(aufruf.meldung);
        std::fputs(hilfe().c_str(), stderr);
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
        if (aufruf.art == Aufruf::Art::Orte)
            return orte(aufruf, optionen);
        Ausgabe ausgabe(optionen, aufruf.format == Format::Gpx ? gpxSchreiber(optionen) : nullptr);
        if (aufruf.art == Aufruf::Art::Paare)
            return stapel(ausgabe, Paarleser());
        return aufruf.art == Aufruf::Art::Stapel ? stapel(ausgabe) : einzeln(aufruf, ausgabe);
    } catch (const std::exception& e) {
        melde(e.what());
        return kRechenfehler;
    }
}
