// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-cli: great-circle distance and course from the command line.

#include "Aufruf.h"
#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Gpx.h"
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

constexpr const char* kHilfe =
    "Aufruf: grosskreis-cli [OPTIONEN] VB_G VB_M VB_S  NB_G NB_M NB_S  VL_G VL_M VL_S  NL_G NL_M NL_S\n"
    "       grosskreis-cli [OPTIONEN] --von ORT --nach ORT\n"
    "       grosskreis-cli [OPTIONEN] -\n"
    "       grosskreis-cli [OPTIONEN] --paare\n"
    "       grosskreis-cli [OPTIONEN] --orte TEXT [--alle]\n"
    "       grosskreis-cli --help | --version\n"
    "\n"
    "Berechnet Entfernung und Anfangskurs auf dem Großkreis zwischen zwei Positionen\n"
    "(Kugel mit 6378 km Radius). Breiten zählen nach Norden, Längen nach Osten positiv.\n"
    "\n"
    "Mit zwölf Werten, je Grad, Minuten und Sekunden in der Reihenfolge Breite des\n"
    "Starts, Breite des Ziels, Länge des Starts, Länge des Ziels, wird\n"
    "\"KURS<TAB>ENTFERNUNG\" ausgegeben (Kurs in Grad, Entfernung in km, beide auf\n"
    "Hundertstel gerundet).\n"
    "\n"
    "Mit \"-\" werden Zeilen mit je zwölf Werten von der Standardeingabe gelesen und\n"
    "für jede Zeile sofort eine Antwort geschrieben, im Textformat\n"
    "\"KURS<TAB>ENTFERNUNG\" oder \"Fehler: MELDUNG\". Ein UTF-8-BOM am Anfang wird\n"
    "übersprungen; Zeilen dürfen mit CRLF enden und ohne das CR bis zu 1048576 Bytes\n"
    "lang sein.\n"
    "\n"
    "Optionen (vor allen Werten, der Wert einer Option als eigenes Argument):\n"
    "  --von ORT --nach ORT\n"
    "        Start und Ziel als Text statt der zwölf Werte: eine Position, etwa\n"
    "        \"49°18'21\\\"N 8°27'11\\\"E\", \"N 52° 31.000' E 013° 24.000'\",\n"
    "        \"-33.8688 151.2093\", \"33°52'S 151°12'E\" oder \"W 74 0 21 N 40 42 46\";\n"
    "        oder, wo der Text keine Ziffer hat, ein Ort: eine Stadt (\"Speyer\",\n"
    "        \"Muenchen\", \"Sydney, Kanada\") oder ein Flughafen mit IATA- oder\n"
    "        ICAO-Code (\"FRA\", \"EDDF\") oder Namen. Es gilt der beste Treffer.\n"
    "  --orte TEXT\n"
    "        die Orte, die zu TEXT passen, der beste zuerst, höchstens 20; im\n"
    "        Textformat je Zeile BEZEICHNUNG, BREITE, LÄNGE und Einwohner oder Codes\n"
    "  --alle\n"
    "        mit --orte alle passenden Orte\n"
    "  --paare\n"
    "        Stapelbetrieb für freie Paare: je Zeile Start und Ziel als Ort oder\n"
    "        Position, getrennt durch einen Tabulator oder ein Semikolon\n"
    "        (\"FRA;JFK\", \"Speyer;52.52 13.40\")\n"
    "  --format text|csv|json|geojson|gpx\n"
    "        text    wie oben (Vorgabe)\n"
    "        csv     RFC 4180: eine Kopfzeile, ein Satz je Antwort, Zeilenende CRLF\n"
    "        json    ein JSON-Objekt je Antwort und Zeile (JSON Lines)\n"
    "        geojson eine FeatureCollection, je Route ein Feature mit einem\n"
    "                LineString, oder einem MultiLineString, wenn die Route den\n"
    "                180. Längengrad kreuzt; Koordinaten [Länge, Breite]\n"
    "        gpx     eine GPX-1.1-Datei, eine Route (<rte>) je beantworteter Zeile\n"
    "                mit den Punkten von, WP01 ... und nach; eine fehlerhafte Zeile\n"
    "                fehlt darin, ihre Nummer und Meldung gehen auf stderr\n"
    "  --wgs84\n"
    "        dazu Entfernung, Anfangs- und Endkurs auf dem WGS84-Ellipsoid und\n"
    "        die Abweichung der Kugel in Prozent (im Textformat vier Spalten mehr:\n"
    "        KURS, ENTFERNUNG, ENDKURS, ABWEICHUNG; \"-\", wo es keine gibt)\n"
    "  --loxodrome\n"
    "        dazu die Loxodrome (Kursgleiche) von Start zu Ziel: ihr fester Kurs,\n"
    "        ihre Länge und wie viel länger als der Großkreis sie ist, in km und\n"
    "        Prozent (im Textformat vier Spalten mehr; mit --wgs84 danach dasselbe\n"
    "        auf dem Ellipsoid)\n"
    "  --wegpunkte 10°|500km|300sm\n"
    "        Wegpunkte auf dem Großkreis, wo er jeden 1., 2., 5., 10., 15. oder 20.\n"
    "        Meridian kreuzt (auch 10grad), oder alle so viele km oder Seemeilen\n"
    "        (sm oder nm, mindestens 1), mit Kurs und Länge der Loxodrome bis zum\n"
    "        nächsten; nur mit json, geojson und gpx\n"
    "  -h, --help    diese Hilfe\n"
    "  --version     die Version\n"
    "\n"
    "Felder von csv, json und geojson, Zahlen mit Punkt (Entfernungen und Kurse auf\n"
    "Hundertstel, Positionen in Grad auf sechs Nachkommastellen):\n"
    "  zeile, entfernung_km, entfernung_sm, entfernung_mi, anfangskurs, endkurs,\n"
    "  scheitel_breite, scheitel_laenge, scheitel_auf_route, von_breite, von_laenge,\n"
    "  nach_breite, nach_laenge; mit --wgs84 wgs84_entfernung_km, wgs84_anfangskurs,\n"
    "  wgs84_endkurs, wgs84_abweichung_prozent; mit --loxodrome loxodrome_kurs,\n"
    "  loxodrome_entfernung_km, loxodrome_mehr_km, loxodrome_mehr_prozent und mit\n"
    "  --wgs84 dieselben als wgs84_loxodrome_...; mit --von/--nach und --paare\n"
    "  von_ort und nach_ort (die volle Bezeichnung des Orts, null bei einer\n"
    "  Position); fehler (bei einem Fehler sind nur zeile und fehler belegt).\n"
    "  Seemeilen (sm) und Meilen (mi) kommen aus der gerundeten Entfernung. Mit\n"
    "  --wegpunkte hat json das Feld wegpunkte, eine Liste mit nr, name, breite,\n"
    "  laenge, ab_start_km, kurs und strecke_km je Punkt, und wegpunkte_hinweis\n"
    "  (sonst null): \"Die Route folgt einem Meridian und kreuzt keinen anderen.\";\n"
    "  geojson schreibt die Punkte als Point-Features hinter das Feature der Route.\n"
    "\n"
    "Dezimaltrennzeichen: Eingaben und das Textformat verwenden das Zeichen, das Qts\n"
    "Gebietsschemadaten für LC_ALL, sonst LC_NUMERIC, sonst LANG angeben, wie das\n"
    "Fenster (Komma bei de_DE.UTF-8, Punkt bei C). csv, json und geojson schreiben\n"
    "immer den Punkt.\n"
    "\n"
    "In Meldungen erscheinen Steuerzeichen, DEL und Bytes, die kein UTF-8 sind, als\n"
    "\\n, \\r, \\t oder \\xHH und ein Rückstrich als \\\\.\n"
    "\n"
    "Beispiele:\n"
    "  grosskreis-cli 49 18 21  52 31 0  8 27 11  13 24 0\n"
    "  grosskreis-cli --von \"49°18'21\\\"N 8°27'11\\\"E\" --nach \"52.516667 13.4\"\n"
    "  grosskreis-cli --von Speyer --nach Berlin\n"
    "  grosskreis-cli --format json --von FRA --nach JFK\n"
    "  grosskreis-cli --orte Sydney\n"
    "  grosskreis-cli --format csv --paare < paare.csv\n"
    "  grosskreis-cli --format geojson - < paare.txt > routen.geojson\n"
    "  grosskreis-cli --format gpx --wegpunkte 10° --von \"33°52'S 151°12'E\" \\\n"
    "                 --nach \"51°30'N 0°7'W\" > sydney-london.gpx\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn eine Berechnung oder eine Position\n"
    "fehlschlug, 2 bei falschem Aufruf, 3 bei einem Lese- oder Schreibfehler.\n";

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
    std::string vonOrt, nachOrt;
    try {
        if (aufruf.art == Aufruf::Art::Positionen) {
            // The angles go straight into the read fields: the calculation
            // then works on exactly the angle that was given, as it would on
            // the same angle typed as degrees, minutes and seconds.
            const Ortsangabe von = leseOrtOderPosition(aufruf.von);
            const Ortsangabe nach = leseOrtOderPosition(aufruf.nach);
            route = Route::ausGrad(von.position.breite, von.position.laenge, nach.position.breite,
                                   nach.position.laenge);
            vonOrt = von.ort ? bezeichnung(*von.ort) : "";
            nachOrt = nach.ort ? bezeichnung(*nach.ort) : "";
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
    ausgabe.ergebnis(1, *route, {vonOrt, nachOrt});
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
        Ausgabe ausgabe(optionen, aufruf.format == Format::Gpx ? gpxSchreiber(optionen.trenner) : nullptr);
        if (aufruf.art == Aufruf::Art::Paare)
            return stapel(ausgabe, Paarleser());
        return aufruf.art == Aufruf::Art::Stapel ? stapel(ausgabe) : einzeln(aufruf, ausgabe);
    } catch (const std::exception& e) {
        melde(e.what());
        return kRechenfehler;
    }
}
