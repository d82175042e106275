// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfe.h"

#include "Ausgabe.h"
#include "Feldsatz.h"
#include "Ortsliste.h"
#include "Reiseausgabe.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace grosskreis {

namespace {

// The widest line of the generated paragraphs, so that an 80-column
// terminal shows each on a line of its own.
constexpr std::size_t kBreite = 79;

// Up to the list of the fields.
constexpr std::string_view kVorDenFeldern =
    "Aufruf: grosskreis-cli [OPTIONEN] VB_G VB_M VB_S  NB_G NB_M NB_S  VL_G VL_M VL_S  NL_G NL_M NL_S\n"
    "       grosskreis-cli [OPTIONEN] --von ORT --nach ORT\n"
    "       grosskreis-cli [OPTIONEN] -\n"
    "       grosskreis-cli [OPTIONEN] --paare\n"
    "       grosskreis-cli [OPTIONEN] --orte TEXT [--alle]\n"
    "       grosskreis-cli [OPTIONEN] --von ORT --kurs GRAD --entfernung 500km\n"
    "       grosskreis-cli [OPTIONEN] --direkt -\n"
    "       grosskreis-cli [OPTIONEN] --von ORT --nach ORT --position ORT\n"
    "       grosskreis-cli [OPTIONEN] --von ORT --naechste N | --umkreis 500km\n"
    "       grosskreis-cli [OPTIONEN] --reise TEXT | --reisen\n"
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
    "Optionen stehen vor allen Werten, jede höchstens einmal; der Wert einer Option\n"
    "folgt als eigenes Argument (--format csv) oder nach \"=\" (--format=csv, -j2).\n"
    "Optionen:\n"
    "  --von ORT --nach ORT\n"
    "        Start und Ziel als Text statt der zwölf Werte: eine Position, etwa\n"
    "        \"49°18'21\\\"N 8°27'11\\\"E\", \"N 52° 31.000' E 013° 24.000'\",\n"
    "        \"-33.8688 151.2093\", \"33°52'S 151°12'E\" oder \"W 74 0 21 N 40 42 46\";\n"
    "        oder ein Ort: eine Stadt (\"Speyer\", \"Muenchen\", \"Sydney, Kanada\")\n"
    "        oder ein Flughafen mit IATA- oder ICAO-Code (\"FRA\", \"EDDF\") oder\n"
    "        Namen, deutsch oder wie in GeoNames, in ganzen Wörtern (nur der Anfang\n"
    "        eines Worts ergibt Vorschläge), auch die volle Bezeichnung, die csv und\n"
    "        json nennen. Passen mehrere gleich gut, gilt der beste; im Text- und\n"
    "        GPX-Format nennt ein Hinweis auf stderr die übrigen. Ein Text mit\n"
    "        Ziffern, der weder Position noch Ort ist, ergibt die Meldung über die\n"
    "        Position.\n"
    "  --streng\n"
    "        mit --von/--nach, --paare, --reise oder --reisen: passen mehrere Orte\n"
    "        gleich gut, ist das ein Fehler statt einer Wahl\n"
    "  --orte TEXT\n"
    "        die Orte, die zu TEXT passen, der beste zuerst, höchstens 20; im\n"
    "        Textformat je Zeile BEZEICHNUNG, BREITE, LÄNGE und Einwohner oder Codes\n"
    "  --alle\n"
    "        mit --orte alle passenden Orte\n"
    "  --paare\n"
    "        Stapelbetrieb für freie Paare: je Zeile Start und Ziel als Ort oder\n"
    "        Position in Spalten wie aus einer Tabellenkalkulation (RFC 4180: ein\n"
    "        Feld in Anführungszeichen darf Trenner und verdoppelte Anführungs-\n"
    "        zeichen enthalten), getrennt durch einen Tabulator, wo die Zeile einen\n"
    "        hat, sonst ein Semikolon, sonst ein Komma, etwa FRA;JFK,\n"
    "        Speyer<TAB>52.52 13.40 oder \"Sydney, Kanada\",JFK; mit Kopfzeile gilt\n"
    "        deren Trenner für alle Zeilen. Ohne --spalten hat jede Zeile genau\n"
    "        zwei Spalten (mit --id-spalte drei), jeder weitere Trenner ist ein\n"
    "        Fehler\n"
    "  --spalten S,S\n"
    "        mit --paare: Start und Ziel aus diesen Spalten, als Nummer ab 1 oder\n"
    "        Name aus der Kopfzeile (\"2,3\", \"von,nach\"); die übrigen Spalten\n"
    "        zählen nicht\n"
    "  --kopfzeile\n"
    "        mit --paare: die erste Zeile nennt die Spalten und wird übergangen\n"
    "        (ein Name in --spalten oder --id-spalte setzt das voraus)\n"
    "  --id-spalte S\n"
    "        mit --paare: der Text dieser Spalte geht als ID in jede Antwort, auch\n"
    "        in Fehler (Feld id; im Textformat die erste Spalte, in GPX <cmt>)\n"
    "  --von ORT --kurs GRAD --entfernung 500km|300sm|200mi\n"
    "        wohin der Kurs führt: das Ziel auf dem Großkreis der Kugel und der\n"
    "        Endkurs (mit --loxodrome auf der Loxodrome, mit --wgs84 auf dem\n"
    "        Ellipsoid); im Textformat ZIELBREITE, ZIELLÄNGE, ENDKURS, die Spalten\n"
    "        der Optionen und ein Hinweis (\"-\", wo es keinen gibt). Der Kurs\n"
    "        von 0 bis 360 (0 und 360 sind Nord), die Entfernung mit Einheit km,\n"
    "        sm (nm) oder mi, 0 oder mehr, Punkt oder Komma. Vom Pol zählt der\n"
    "        Kurs vom Meridian der Startlänge; über den halben Erdumfang hinaus\n"
    "        führt der Großkreis weiter um die Erde; eine Loxodrome, die einen Pol\n"
    "        erreicht, endet dort. Der Hinweis sagt es jeweils. Als gpx je Antwort\n"
    "        eine Route vom Start zum Ziel auf dem Großkreis (\"Ziel Großkreis\") und\n"
    "        je weiteres Ziel der Optionen eine mehr (\"Ziel Loxodrome\", \"Ziel\n"
    "        Geodäte WGS84\", \"Ziel Loxodrome WGS84\")\n"
    "  --direkt\n"
    "        mit \"-\": Stapelbetrieb für --kurs, je Zeile POSITION;KURS;ENTFERNUNG\n"
    "        (geteilt an den letzten beiden Semikolons; die Position auch als Ort),\n"
    "        etwa 49.3 8.45;90;500km, eine Antwort wie mit --kurs je Zeile\n"
    "  --position ORT\n"
    "        mit --von/--nach: wo diese Position zur Route steht: quer ab vom\n"
    "        Großkreis (positiv an Steuerbord, rechts in Fahrtrichtung), längs von\n"
    "        Start bis zum Lotpunkt, Entfernung und Kurs von ihr zum Ziel; im\n"
    "        Textformat QUER, LÄNGS, REST, KURS (km, Grad)\n"
    "  --naechste N\n"
    "        mit --von: die N (1 bis 1000) nächsten Orte, Städte und Flughäfen,\n"
    "        der nächste zuerst, mit Entfernung und Anfangskurs von --von; im\n"
    "        Textformat wie --orte und zwei Spalten mehr, ENTFERNUNG und KURS\n"
    "  --umkreis 500km|300sm|200mi\n"
    "        mit --von: alle Orte in diesem Umkreis (über 0 bis zum halben\n"
    "        Erdumfang), der nächste zuerst; mit --naechste höchstens N davon\n"
    "  --art flughafen|stadt\n"
    "        mit --naechste oder --umkreis: nur Flughäfen oder nur Städte\n"
    "  --reise TEXT\n"
    "        eine Reise über mehrere Stationen, je Etappe ein Großkreis: Stationen\n"
    "        durch \";\" getrennt, jede ein Ort oder eine Position wie bei --von\n"
    "        (\"Baden-Baden;Wien;48.2 16.4\"), oder Flughafencodes durch \"-\"\n"
    "        verbunden, mehrere Reisen durch \",\" getrennt (\"FRA-JFK-LAX,MUC-SIN\";\n"
    "        so nur, wenn jede Station ein Flughafencode ist). 2 bis 500 Stationen;\n"
    "        zwei gleiche hintereinander ergeben für ihre Etappe eine Meldung, die\n"
    "        übrigen Etappen werden beantwortet (Rückgabewert 1). Im Textformat je\n"
    "        Etappe NR, VON, NACH, KURS, ENTFERNUNG (und was --wgs84 und --loxodrome\n"
    "        anfügen), mit --missweisung MW-KURS, BISHER, mit Zeiten STUNDEN,\n"
    "        ANKUNFT (Ortszeit mit Versatz) und ZONE; danach \"Gesamt\", KM, SM, MI\n"
    "        und mit Zeiten STUNDEN, mit --missweisung die Zeile der Missweisung an\n"
    "        der ersten und letzten Station\n"
    "  --reisen\n"
    "        Stapelbetrieb: je Zeile der Standardeingabe eine Reise wie bei --reise\n"
    "        (Feld reise: die Nummer der Zeile)\n"
    "  --geschwindigkeit 450kn|800kmh|500mph\n"
    "        mit --reise/--reisen: die Stunden bis zu jeder Station; ohne Einheit\n"
    "        oder nicht über 0 ist das ein Fehler\n"
    "  --abfahrt 2026-12-20T10:00\n"
    "        mit --geschwindigkeit: die Abfahrt in der Ortszeit des Starts (mit Z\n"
    "        in UTC, mit +01:00 mit diesem Versatz) und damit jede Ankunft in UTC\n"
    "        und in der Ortszeit der Station: eine Stadt hat ihre Zeitzone aus\n"
    "        GeoNames, ein Flughafen die der nächsten Stadt bis 100 km, eine bloße\n"
    "        Position die nautische Zonenzeit (round(Länge/15) Stunden, etwa\n"
    "        \"Zonenzeit −3\"); Sommerzeit eingerechnet\n"
    "  --aufenthalt 45min|1h\n"
    "        mit --geschwindigkeit: so lange an jeder Station zwischen Start und\n"
    "        Ziel\n"
    "  -j N, --kerne N\n"
    "        im Stapelbetrieb (-, --paare, --direkt und --reisen) mit N Threads\n"
    "        rechnen, die Antworten in der Reihenfolge der Eingabe wie mit einem;\n"
    "        ohne -j alle Kerne, wenn die Standardeingabe eine Datei ist, sonst\n"
    "        einer. Auch mit mehreren kommt jede Antwort, bevor auf weitere\n"
    "        Eingabe gewartet wird\n"
    "  --karte DATEI.png|DATEI.svg\n"
    "        jede beantwortete Route (der zwölf Werte, von --von/--nach, -, --paare,\n"
    "        jede Etappe von --reise/--reisen) auf einer Weltkarte in DATEI zeichnen, nach der letzten "
    "Antwort: wie\n"
    "        im Kartenfenster, in hellen Farben, Stationen mit Code oder Kurznamen\n"
    "        (bei mehr als 200 Stationen Punkte ohne Namen), Ansicht auf alle\n"
    "        Routen eingepasst. Ohne Bildschirm; die Datei entsteht ganz oder gar\n"
    "        nicht. Im Stapelbetrieb dann ein Thread\n"
    "  --groesse BREITExHOEHE\n"
    "        mit --karte: Größe der Karte in Pixeln, je 100 bis 10000 (Vorgabe\n"
    "        1600x900)\n"
    "  --format text|csv|json|geojson|gpx\n"
    "        text    wie oben (Vorgabe)\n"
    "        csv     RFC 4180: eine Kopfzeile, ein Satz je Antwort, Zeilenende CRLF\n"
    "        json    ein JSON-Objekt je Antwort und Zeile (JSON Lines)\n"
    "        geojson eine FeatureCollection, je Route ein Feature mit einem\n"
    "                LineString, oder einem MultiLineString, wenn die Route den\n"
    "                180. Längengrad kreuzt; Koordinaten [Länge, Breite]\n"
    "        gpx     eine GPX-1.1-Datei, eine Route (<rte>) je beantworteter Zeile\n"
    "                mit Start, WP01 ... und Ziel, benannt nach den Orten, wie sie\n"
    "                gegeben wurden, oder den Positionen, danach je Route ihr\n"
    "                Großkreis als Spur (<trk>); eine fehlerhafte Zeile fehlt\n"
    "                darin, ihre Nummer und Meldung gehen auf stderr\n"
    "  --wgs84\n"
    "        dazu Entfernung, Anfangs- und Endkurs auf dem WGS84-Ellipsoid und\n"
    "        die Abweichung der Kugel in Prozent (im Textformat vier Spalten mehr:\n"
    "        KURS, ENTFERNUNG, ENDKURS, ABWEICHUNG; \"-\", wo es keine gibt)\n"
    "  --loxodrome\n"
    "        dazu die Loxodrome (Kursgleiche) von Start zu Ziel: ihr fester Kurs,\n"
    "        ihre Länge und wie viel länger als der Großkreis sie ist, in km und\n"
    "        Prozent (im Textformat vier Spalten mehr; mit --wgs84 danach dasselbe\n"
    "        auf dem Ellipsoid)\n"
    "  --wegpunkte 10°|500km|300sm (auch \"500 km\")\n"
    "        Wegpunkte auf dem Großkreis, wo er jeden 1., 2., 5., 10., 15. oder 20.\n"
    "        Meridian kreuzt (auch 10grad), oder alle so viele km oder Seemeilen\n"
    "        (sm oder nm, mindestens 1), mit Kurs und Länge der Loxodrome bis zum\n"
    "        nächsten; nur mit json, geojson und gpx\n"
    "  --missweisung\n"
    "        dazu die Missweisung (Deklination, Ost positiv) an Start und Ziel nach\n"
    "        dem Weltmagnetfeldmodell WMM2025 auf Meereshöhe, mit --wegpunkte je\n"
    "        Punkt der missweisende Kurs der Loxodrome zum nächsten (Kurs minus\n"
    "        Missweisung am Punkt), mit --reise/--reisen je Etappe ihr missweisender\n"
    "        Anfangskurs (Anfangskurs minus Missweisung an ihrem Start); im\n"
    "        Textformat eine Zeile mehr je Antwort (je Reise nach \"Gesamt\"):\n"
    "        \"Missweisung (WMM2025, DATUM): Start 4,26° O, Ziel 12,48° W\"; nicht\n"
    "        mit --orte und gpx\n"
    "  --datum JJJJ-MM-TT\n"
    "        mit --missweisung: der Tag (0 Uhr UTC), Vorgabe heute; außerhalb der\n"
    "        Jahre des Modells (2025-01-01 bis 2029-12-31) nur geschätzt, mit einem\n"
    "        Hinweis auf stderr; ein Text, der kein Tag ist, ist ein Fehler\n"
    "  -h, --help    diese Hilfe\n"
    "  --version     die Version\n"
    "\n"
    "Felder von csv, json und geojson, Zahlen mit Punkt (Entfernungen und Kurse auf\n"
    "Hundertstel, Positionen in Grad auf sechs Nachkommastellen):\n";

// After it.
constexpr std::string_view kNachDenFeldern =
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
    "  grosskreis-cli --missweisung --datum 2026-06-21 --von Hamburg --nach JFK\n"
    "  grosskreis-cli --format csv --paare < paare.csv\n"
    "  grosskreis-cli --format json --paare --spalten von,nach --id-spalte 1 < f.csv\n"
    "  grosskreis-cli --format geojson - < paare.txt > routen.geojson\n"
    "  grosskreis-cli --von Speyer --kurs 87,5 --entfernung 300sm --loxodrome\n"
    "  grosskreis-cli --format csv --direkt - < kurse.txt\n"
    "  grosskreis-cli --von FRA --nach JFK --position \"55 -30\"\n"
    "  grosskreis-cli --naechste 5 --art flughafen --von \"50.5 -20\"\n"
    "  grosskreis-cli --reise \"Lissabon;Funchal;Las Palmas;17.0 -61.76\" \\\n"
    "                 --geschwindigkeit 6kn --abfahrt 2026-11-02T10:00\n"
    "  grosskreis-cli --format gpx --reise FRA-JFK-LAX,MUC-SIN > fluege.gpx\n"
    "  grosskreis-cli --format csv --reisen < reisen.txt\n"
    "  grosskreis-cli --format gpx --wegpunkte 10° --von \"33°52'S 151°12'E\" \\\n"
    "                 --nach \"51°30'N 0°7'W\" > sydney-london.gpx\n"
    "  grosskreis-cli --karte fluege.png --groesse 1200x800 --paare < fluege.csv\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn eine Berechnung oder eine Position\n"
    "fehlschlug (auch bei einem Kurs, einer Entfernung oder einem N, mit denen\n"
    "sich nicht rechnen lässt, bei --position ohne Route und wenn --datum kein\n"
    "Tag war) oder die Karte (--karte) nicht entstand, 2 bei falschem Aufruf\n"
    "(auch einer Kopfzeile ohne eine genannte Spalte), 3 bei einem Lese- oder\n"
    "Schreibfehler.\n";

// Columns of a UTF-8 text on a terminal: one for each character.
std::size_t spalten(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// `text` filled into lines of at most kBreite columns, each indented by
// `einzug` spaces; broken at its spaces only.
std::string umbrochen(std::string_view text, std::size_t einzug)
{
    std::string absatz;
    std::size_t zeile = 0; // columns of the line so far; 0 before its first word
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find(' '), text.size());
        const std::string_view wort = text.substr(0, ende);
        text.remove_prefix(std::min(ende + 1, text.size()));
        if (zeile > 0 && zeile + 1 + spalten(wort) <= kBreite) {
            absatz += ' ';
            ++zeile;
        } else {
            if (zeile > 0)
                absatz += '\n';
            absatz.append(einzug, ' ');
            zeile = einzug;
        }
        absatz += wort;
        zeile += spalten(wort);
    }
    return absatz + '\n';
}

// The names separated by commas, the last one by `letzter`: "a, b, c" or
// "a, b und c".
std::string aufgezaehlt(std::span<const char* const> namen, std::string_view letzter = ", ")
{
    std::string liste;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0)
            liste += i + 1 == namen.size() ? letzter : ", ";
        liste += namen[i];
    }
    return liste;
}

// The fields of --kurs, --direkt, --position, --naechste and --umkreis.
std::string richtungsfelder()
{
    const std::string zeile = kZeilenfeld;
    std::string text = "Mit --kurs und --direkt " + zeile + ", " + aufgezaehlt(kKurseingabeFelder) + ", " +
                       aufgezaehlt(kKurszielFelder);
    text += "; mit --loxodrome " + aufgezaehlt(kLoxodromenzielFelder);
    text += " (die gefahrene Strecke und ob die Loxodrome am Pol endete); mit --wgs84 " +
            aufgezaehlt(kWgs84zielFelder);
    text += " und mit beiden " + aufgezaehlt(kWgs84LoxodromenzielFelder);
    text += "; dann " + aufgezaehlt(kHinweisFelder) +
            " (ein Text oder null). geojson schreibt je Antwort ein "
            "Point-Feature am Ziel auf dem Großkreis.";
    text += " Mit --position " + zeile + ", " + aufgezaehlt(kPositionFelder) + ", " +
            aufgezaehlt(kStandortFelder, " und ") + "; geojson ein Point-Feature an der Position.";
    text += " Mit --naechste und --umkreis die Felder von --orte und " +
            aufgezaehlt(kNachbarfelder, " und ") + "; geojson je Ort ein Point-Feature.";
    return "\n" + umbrochen(text, 2);
}

// The fields of the journeys, from the tables their answers are written by.
std::string reisefelder()
{
    std::string text = "Mit --reise und --reisen schreibt csv einen Satz je Etappe mit ";
    text += std::string(kReisefeld) + ", " + kEtappenfeld + ", " + aufgezaehlt(kStationsnamenFelder);
    text += ", den Feldern oben (die Orte immer; mit --missweisung nach " +
            aufgezaehlt(kMissweisungsfelder, " und ") + " " + kMwKursfeld +
            ", der missweisende Anfangskurs der Etappe) und " + aufgezaehlt(kEtappenFelder, " und ");
    text += " (bisher_km: Summe der Etappen; dauer_h: Stunden ab der Abfahrt; ankunft: Ortszeit in ISO 8601 "
            "mit Versatz; ankunft_zeitzone: IANA-Name oder \"Zonenzeit −3\"; ohne Zeiten null); geojson "
            "dieselben Felder je Etappe; json ein Objekt je Reise mit ";
    text += std::string(kReisefeld) + ", " + kEtappenlistenfeld + " (je Etappe die Felder von csv ohne " +
            kReisefeld + "), " + aufgezaehlt(kGesamtFelder) + ", " + aufgezaehlt(kAbfahrtFelder, " und ");
    text += "; gpx je Reise eine Route mit jeder Station (mit Zeiten die Ankunft in UTC als <time>) und "
            "danach ihre Großkreise als Spur mit einem Segment je Etappe. Eine Reise, die nicht zustande "
            "kommt, hat nur " +
            std::string(kReisefeld) + " und " + kFehlerfeld + ".";
    return umbrochen(text, 2);
}

// Every field of csv, json and geojson, from the tables the answers are
// written by, and those of --orte.
std::string felder()
{
    const std::string zeile = kZeilenfeld, fehler = kFehlerfeld;
    std::string text = zeile + ", " + aufgezaehlt(kFelder);
    text += "; mit --wgs84 " + aufgezaehlt(kWgs84Felder);
    text += "; mit --loxodrome " + aufgezaehlt(kLoxodromenFelder);
    text += " und mit --wgs84 dieselben als " + aufgezaehlt(kWgs84LoxodromenFelder);
    text += "; mit --missweisung " + aufgezaehlt(kMissweisungsfelder, " und ") + " (Grad, Ost positiv)";
    text += "; mit --von/--nach und --paare " + aufgezaehlt(kOrtFelder, " und ");
    text +=
        " (die volle Bezeichnung des Orts, null bei einer Position), " + aufgezaehlt(kTrefferFelder, " und ");
    text += " (wie der Text den Ort traf: " + aufgezaehlt(kTrefferArten, " oder ") +
            ", null bei einer Position); mit --id-spalte direkt nach ";
    text += zeile + " " + aufgezaehlt(kIdFelder) + " (der Text der Spalte, null wenn leer); " + fehler;
    text += " (bei einem Fehler sind nur " + zeile + ", " + fehler + " und mit --id-spalte " + kIdFelder[0] +
            " belegt).";
    text += " Seemeilen (sm) und Meilen (mi) kommen aus der gerundeten Entfernung.";
    text += " Mit --wegpunkte hat json das Feld " + std::string(kWegpunktefeld) + ", eine Liste mit ";
    text += aufgezaehlt(kWegpunktFelder, " und ") + " je Punkt, und " + kHinweisfeld;
    text += " (sonst null): \"" + std::string(kEntlangMeridian) + "\";";
    text += " mit --missweisung hat jeder Punkt dazu " + std::string(kMwKursfeld) + ";";
    text += " geojson schreibt die Punkte als Point-Features hinter das Feature der Route.";
    text += " Mit --orte stattdessen " + aufgezaehlt(kOrtslistenfelder, " und ") + ".";
    return umbrochen(text, 2) + richtungsfelder() + reisefelder();
}

} // namespace

const std::string& hilfe()
{
    static const std::string text = std::string(kVorDenFeldern) + felder() + std::string(kNachDenFeldern);
    return text;
}

} // namespace grosskreis
