// grosskreis-cli: great-circle distance and course from the command line.

#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Grosskreis.h"
#include "Stapel.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kName = "grosskreis-cli";

constexpr const char* kHilfe =
    "Aufruf: grosskreis-cli VON_BREITE_G M S  NACH_BREITE_G M S  VON_LAENGE_G M S  NACH_LAENGE_G M S\n"
    "       grosskreis-cli -\n"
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
    "2 bei falschem Aufruf.\n";

int fehler(const std::string& text)
{
    std::fprintf(stderr, "%s: ", kName);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace grosskreis;
    const int anzahl = argc - 1;
    if (anzahl == 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHilfe, stdout);
        return 0;
    }
    if (anzahl == 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("grosskreis-cli 1.1");
        return 0;
    }

    const std::string trenner = dezimaltrenner();
    try {
        if (anzahl == 1 && std::strcmp(argv[1], "-") == 0)
            return verarbeiteStapel(STDIN_FILENO, stdout, trenner) ? 0 : 1;
        if (anzahl == 12) {
            Koordinatentexte texte;
            for (std::size_t i = 0; i < texte.size(); ++i)
                texte[i] = argv[i + 1];
            const Ergebnis e = Berechne(texte, trenner);
            std::printf("%s\t%s\n", e.Kurs.c_str(), e.Entfernung.c_str());
            return std::fflush(stdout) == 0 ? 0 : fehler("Schreibfehler");
        }
    } catch (const Fehler& f) {
        return fehler(f.meldung());
    } catch (const std::exception& e) {
        return fehler(e.what());
    }

    std::fputs(kHilfe, stderr);
    return 2;
}
