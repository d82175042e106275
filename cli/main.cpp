// grosskreis-cli: great-circle distance and course from the command line.

#include "Aufruf.h"
#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Grosskreis.h"
#include "Maskierung.h"
#include "Positionstext.h"
#include "Stapel.h"
#include "Zahltext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kName = "grosskreis-cli";

// Exit codes.
constexpr int kErfolg = 0;
constexpr int kRechenfehler = 1;     // a calculation or a batch line failed
constexpr int kFalscherAufruf = 2;   // usage
constexpr int kEinAusgabefehler = 3; // reading the input or writing the output failed

constexpr const char* kHilfe =
    "Aufruf: grosskreis-cli [OPTIONEN] VON_BREITE_G M S  NACH_BREITE_G M S  VON_LAENGE_G M S  NACH_LAENGE_G "
    "M "
    "S\n"
    "       grosskreis-cli [OPTIONEN] -\n"
    "       grosskreis-cli --help | --version\n"
    "\n"
    "Berechnet Entfernung und Anfangskurs auf dem Großkreis zwischen zwei Positionen\n"
    "(Kugel mit 6378 km Radius). Breiten zählen nach Norden, Längen nach Osten positiv;\n"
    "jeder Wert wird als Grad, Minuten und Sekunden angegeben.\n"
    "\n"
    "Mit zwölf Werten wird \"KURS<TAB>ENTFERNUNG\" ausgegeben (Kurs in Grad, Entfernung\n"
    "in km, auf Hundertstel gerundet). Die Reihenfolge ist: Breite des Starts,\n"
    "Breite des Ziels, Länge des Starts, Länge des Ziels.\n"
    "\n"
    "Mit \"-\" werden Zeilen mit je zwölf Werten von der Standardeingabe gelesen und\n"
    "für jede Zeile \"KURS<TAB>ENTFERNUNG\" oder \"Fehler: MELDUNG\" ausgegeben.\n"
    "\n"
    "Das Dezimaltrennzeichen folgt LC_ALL, sonst LC_NUMERIC, sonst LANG\n"
    "(z. B. Komma bei de_DE.UTF-8, Punkt bei C).\n"
    "\n"
    "Beispiel:\n"
    "  grosskreis-cli 49 18 21  52 31 0  8 27 11  13 24 0\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn eine Berechnung fehlschlug,\n"
    "2 bei falschem Aufruf, 3 bei einem Lese- oder Schreibfehler.\n";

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
    const bool geschrieben = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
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

int stapel(grosskreis::Ausgabe& ausgabe)
{
    try {
        const bool alleGut = grosskreis::verarbeiteStapel(STDIN_FILENO, stdout, ausgabe);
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
    const std::string& trenner = ausgabe.optionen().trenner;
    Arbeitswerte w;
    Ergebnis texte;
    try {
        if (aufruf.art == Aufruf::Art::Positionen) {
            // The angles go straight into the read fields: the calculation
            // then works on exactly the angle that was given, as it would on
            // the same angle typed as degrees, minutes and seconds.
            const Position von = lesePosition(aufruf.von);
            const Position nach = lesePosition(aufruf.nach);
            w.vNB.Grad = von.breite;
            w.vOL.Grad = von.laenge;
            w.nNB.Grad = nach.breite;
            w.nOL.Grad = nach.laenge;
            rechne(w);
            texte = {zahlZuText(w.Kurs, trenner), zahlZuText(w.Entfernung, trenner)};
        } else {
            Koordinatentexte t;
            for (std::size_t i = 0; i < t.size(); ++i)
                t[i] = aufruf.texte[i];
            texte = Berechne(t, trenner, w);
        }
    } catch (const Fehler& f) {
        melde(f.meldung());
        return kRechenfehler;
    }
    ausgabe.anfang();
    ausgabe.ergebnis(1, w, texte);
    ausgabe.ende();
    return gibAusUndSchliesse(ausgabe.puffer());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace grosskreis;
    const Aufruf aufruf =
        liesAufruf(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        return gibAusUndSchliesse(kHilfe);
    case Aufruf::Art::Version:
        return gibAusUndSchliesse("grosskreis-cli 1.1\n");
    case Aufruf::Art::Falsch:
        if (!aufruf.meldung.empty())
            melde(aufruf.meldung);
        std::fputs(kHilfe, stderr);
        return kFalscherAufruf;
    case Aufruf::Art::Einzel:
    case Aufruf::Art::Positionen:
    case Aufruf::Art::Stapel:
        break;
    }

    try {
        Ausgabe ausgabe({aufruf.format, aufruf.wgs84, dezimaltrenner()});
        return aufruf.art == Aufruf::Art::Stapel ? stapel(ausgabe) : einzeln(aufruf, ausgabe);
    } catch (const std::exception& e) {
        melde(e.what());
        return kRechenfehler;
    }
}
