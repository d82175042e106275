// SPDX-License-Identifier: GPL-3.0-or-later
// The position reader and the angle texts for display and selectors.

#include "Fehler.h"
#include "Grosskreis.h"
#include "Positionstext.h"
#include "Winkeltext.h"
#include "Zahltext.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace grosskreis;
using namespace std::string_view_literals;

namespace {

// Degrees from degrees, minutes, seconds, computed here rather than by the
// code under test.
constexpr double dms(double d, double m = 0, double s = 0)
{
    return d + m / 60 + s / 3600;
}

const double kSpeyerB = dms(49, 18, 21), kSpeyerL = dms(8, 27, 11);

std::string ergebnis(std::string_view text, bool genauEine = false)
{
    try {
        std::string s;
        const std::vector<Punkt> p =
            genauEine ? std::vector<Punkt>{lesePosition(text)} : lesePositionen(text);
        for (const Punkt& q : p)
            s += "(" + std::to_string(q.breite) + ", " + std::to_string(q.laenge) + ")";
        return s;
    } catch (const Fehler& f) {
        return f.meldung();
    }
}

// --- Accepted forms -----------------------------------------------------------

struct Lesefall {
    const char* name;
    std::string_view text;
    std::vector<Punkt> erwartet;
};

const Lesefall kGelesen[] = {
    {"DMS_Zeichen_Buchstabe_hinten", R"(49°18'21"N 8°27'11"E)", {{kSpeyerB, kSpeyerL}}},
    {"DMS_Striche_mit_Leerzeichen", "49° 18′ 21″ N 8° 27′ 11″ E", {{kSpeyerB, kSpeyerL}}},
    {"Leerzeichen_Buchstabe_vorn", "N 49 18 21 E 8 27 11", {{kSpeyerB, kSpeyerL}}},
    {"Leerzeichen_Buchstabe_hinten_mit_Komma", "49 18 21 N, 8 27 11 E", {{kSpeyerB, kSpeyerL}}},
    {"Buchstabe_vorn_und_hinten", "N 49 18 21 8 27 11 E", {{kSpeyerB, kSpeyerL}}},
    {"Sued_und_Ost", "33°52'S 151°12'E", {{-dms(33, 52), dms(151, 12)}}},
    {"West_zuerst", "W 74 0 21 N 40 42 51", {{dms(40, 42, 51), -dms(74, 0, 21)}}},
    {"Laenge_zuerst_mit_Buchstaben", R"(8°27'11"E 49°18'21"N)", {{kSpeyerB, kSpeyerL}}},
    {"Buchstaben_bestimmen_die_Achse", R"(49°18'21"E 8°27'11"N)", {{kSpeyerL, kSpeyerB}}},
    {"Ost_als_O", "49°18′21″ N, 8°27′11″ O", {{kSpeyerB, kSpeyerL}}},
    {"ohne_Leerzeichen_nach_Buchstabe", R"(49°18'21"N8°27'11"E)", {{kSpeyerB, kSpeyerL}}},
    {"nur_Buchstaben_und_Grad", "N49E8", {{49, 8}}},
    {"GPS_Dezimalminuten", "N 49° 18.350' E 008° 27.183'", {{dms(49, 18.35), dms(8, 27.183)}}},
    {"GPS_ohne_Minutenzeichen", "N 49° 18.350 E 008° 27.183", {{dms(49, 18.35), dms(8, 27.183)}}},
    {"GPS_Dezimalkomma", "N 49° 18,350' E 008° 27,183'", {{dms(49, 18.35), dms(8, 27.183)}}},
    {"d_und_zwei_Apostrophe", "49d18'21'' 8d27'11''", {{kSpeyerB, kSpeyerL}}},
    {"Doppelpunkte", "49:18:21 8:27:11", {{kSpeyerB, kSpeyerL}}},
    {"Sekunden_mit_Dezimalkomma", R"(49°18'21,5"N 8°27'11,5"E)", {{dms(49, 18, 21.5), dms(8, 27, 11.5)}}},
    {"Gradzeichen_an_Dezimalgrad", "49.3° 8.45°", {{49.3, 8.45}}},
    {"Dezimalgrad_Komma_Leerzeichen", "49.305833, 8.453056", {{49.305833, 8.453056}}},
    {"Dezimalgrad_negativ", "-33.8688 151.2093", {{-33.8688, 151.2093}}},
    {"Minuszeichen_U2212", "−33.8688 +151.2093", {{-33.8688, 151.2093}}},
    {"Dezimalkomma_eindeutig", "49,305833 8,453056", {{49.305833, 8.453056}}},
    {"Dezimalkomma_Semikolon", "49,305833; 8,453056", {{49.305833, 8.453056}}},
    {"Dezimalkomma_Tab_wie_aus_Tabelle", "49,305833\t8,453056", {{49.305833, 8.453056}}},
    {"Komma_ohne_Leerzeichen_trennt", "49,5", {{49, 5}}},
    {"Punkt_und_Komma_ohne_Leerzeichen", "49.3,8.45", {{49.3, 8.45}}},
    {"Semikolon", "49.3;8.45", {{49.3, 8.45}}},
    {"Tab_und_Zeilenende", "  49.3\t8.45\r\n", {{49.3, 8.45}}},
    {"geschuetzte_und_schmale_Leerzeichen",
     "49°\u00a018′\u202f21″\u00a0N\u20098°\u200927′ 11″ E",
     {{kSpeyerB, kSpeyerL}}},
    {"Bytereihenfolgemarke", "\ufeff49.3 8.45", {{49.3, 8.45}}},
    {"Grenzen_eingeschlossen", "90 180", {{90, 180}}},
    {"Grenzen_negativ", "-90 -180", {{-90, -180}}},
    {"Sekunden_knapp_unter_60", "4:59:59.9999 8", {{dms(4, 59, 59.9999), 8}}},
    {"fuehrende_Nullen", "0000000000000000000000000049 008", {{49, 8}}},
    {"zwei_Positionen_Leerzeichen", "49.3 8.45 52.5 13.4", {{49.3, 8.45}, {52.5, 13.4}}},
    {"zwei_Positionen_Semikolon", "49.3 8.45; 52.5 13.4", {{49.3, 8.45}, {52.5, 13.4}}},
    {"zwei_Positionen_Zeilen",
     "49°18'21\"N 8°27'11\"E\n52°31'N 13°24'E\n",
     {{kSpeyerB, kSpeyerL}, {dms(52, 31), dms(13, 24)}}},
    {"zwei_Positionen_GPS",
     "N 49° 18.350' E 008° 27.183' N 52° 31.000' E 013° 24.000'",
     {{dms(49, 18.35), dms(8, 27.183)}, {dms(52, 31), dms(13, 24)}}},
    {"zwei_Positionen_Laenge_zuerst", "E 8 N 49 E 13 N 52", {{49, 8}, {52, 13}}},
    {"zwei_Positionen_Dezimalkomma", "49,5 8,25 52,5 13,25", {{49.5, 8.25}, {52.5, 13.25}}},
    // A bare number after a marked part, where only one reading is valid.
    {"Minuten_ohne_Zeichen_vor_Grad", "49° 18 8° 27", {{dms(49, 18), dms(8, 27)}}},
    {"GPS_ohne_Buchstaben_und_Minutenzeichen", "49° 18.350 8° 27.183", {{dms(49, 18.35), dms(8, 27.183)}}},
    {"Komma_Leerzeichen_vor_Grad_und_Minuten_ohne_Zeichen", "49°18', 8 27", {{dms(49, 18), dms(8, 27)}}},
    // Exponents, as Python and C write small and large numbers.
    {"Exponent_wie_Python", "7e-05 8.4", {{7e-05, 8.4}}},
    {"Exponent_ohne_Vorzeichen", "1e1 8", {{10, 8}}},
    {"Exponent_gross_mit_Vorzeichen", "1.5E+1 -3.2e1", {{15, -32}}},
    {"Exponent_mit_Buchstaben_und_Grad", "N 4.93e+01° E 8.4e0", {{49.3, 8.4}}},
    {"Exponent_mit_Dezimalkomma", "4,93e1 8,4e0", {{49.3, 8.4}}},
    {"Exponent_zu_klein_ist_null", "1e-400 8", {{0, 8}}},
    // Degrees and minutes run together, as in flight plans.
    {"Zusammengeschrieben", "4918N00827E", {{dms(49, 18), dms(8, 27)}}},
    {"Zusammengeschrieben_mit_Sekunden", "491821N0082711E", {{kSpeyerB, kSpeyerL}}},
    {"Zusammengeschrieben_Dezimalminuten", "4918.35N00827.18E", {{dms(49, 18.35), dms(8, 27.18)}}},
    {"Zusammengeschrieben_Dezimalkomma", "4918,35N00827,18E", {{dms(49, 18.35), dms(8, 27.18)}}},
    {"Zusammengeschrieben_Sued_West", "3352S15112W", {{-dms(33, 52), -dms(151, 12)}}},
    {"Zusammengeschrieben_Buchstabe_vorn", "N4918.3 E00827.2", {{dms(49, 18.3), dms(8, 27.2)}}},
    {"Zusammengeschrieben_Buchstabe_vorn_Leerzeichen", "N 4918.3 E 00827.2", {{dms(49, 18.3), dms(8, 27.2)}}},
    {"Zusammengeschrieben_ohne_Trenner", "N4918.3E00827.2", {{dms(49, 18.3), dms(8, 27.2)}}},
    {"Zusammengeschrieben_Laenge_zuerst", "E00827 N4918", {{dms(49, 18), dms(8, 27)}}},
    {"Drei_Ziffern_bleiben_Grad", "N049.5 E00827", {{49.5, dms(8, 27)}}},
    {"Zusammengeschrieben_null_Grad", "0049N 00008E", {{dms(0, 49), dms(0, 8)}}},
    {"Zusammengeschrieben_zwei_Positionen",
     "4918N00827E 5231N01324E",
     {{dms(49, 18), dms(8, 27)}, {dms(52, 31), dms(13, 24)}}},
    // geo URIs (RFC 5870).
    {"geo", "geo:49.3,8.45", {{49.3, 8.45}}},
    {"geo_Grossbuchstaben_crs_u", "GEO:49.3,8.45;CRS=WGS84;U=35", {{49.3, 8.45}}},
    {"geo_Hoehe_und_Parameter",
     "geo:-33.8688,151.2093,58;crs=wgs84;u=10;name=Opera%20House;x",
     {{-33.8688, 151.2093}}},
    {"geo_u_vor_crs", "geo:49.3,8.45;u=5;crs=wgs84", {{49.3, 8.45}}},
    {"geo_Pol_mit_Leerraum", " geo:90,0\n", {{90, 0}}},
    {"geo_zwei_Zeilen", "geo:49.3,8.45\ngeo:52.5,13.4", {{49.3, 8.45}, {52.5, 13.4}}},
};

void PrintTo(const Lesefall& f, std::ostream* os)
{
    *os << f.name;
}

class Gelesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Gelesen, GibtDiePositionen)
{
    const Lesefall& f = GetParam();
    std::vector<Punkt> p;
    try {
        p = lesePositionen(f.text);
    } catch (const Fehler& e) {
        FAIL() << e.meldung();
    }
    ASSERT_EQ(p.size(), f.erwartet.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].breite, f.erwartet[i].breite, 1e-12) << "Position " << i;
        EXPECT_NEAR(p[i].laenge, f.erwartet[i].laenge, 1e-12) << "Position " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formen, Gelesen, ::testing::ValuesIn(kGelesen),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Rejected texts -------------------------------------------------------------

struct Ablehnfall {
    const char* name;
    std::string_view text;
    std::string_view meldung;
};

// Messages are kept alive for the whole run, as the table holds views.
std::string_view mehrdeutig(std::string text, std::string_view grund)
{
    static std::vector<std::unique_ptr<std::string>> meldungen;
    meldungen.push_back(
        std::make_unique<std::string>("Die Position »" + text + "« ist mehrdeutig: " + std::string(grund)));
    return *meldungen.back();
}

std::string_view kommaMehrdeutig(const char* text)
{
    return mehrdeutig(text,
                      "ein Komma zwischen Ziffern kann Dezimalkomma oder Trennzeichen sein; als "
                      "Dezimalzeichen bitte den Punkt schreiben, als Trennzeichen Komma und Leerzeichen");
}

std::string_view zahlMehrdeutig(const char* text)
{
    return mehrdeutig(text, "eine Zahl ohne °, ′ oder ″ nach einem gekennzeichneten Teil kann den Winkel "
                            "fortsetzen oder den nächsten beginnen; bitte jeden Teil kennzeichnen oder die "
                            "Winkel mit Komma und Leerzeichen trennen");
}

const Ablehnfall kAbgelehnt[] = {
    {"leer", "",
     "Keine Position erkannt in »«: erwartet Breite und Länge, etwa »49° 18′ 21″ N, 8° 27′ 11″ E« oder "
     "»49.305833, 8.453056«"},
    {"nur_Leerraum", " \t\n",
     "Keine Position erkannt in » \t\n«: erwartet Breite und Länge, etwa »49° 18′ 21″ N, 8° 27′ 11″ E« "
     "oder »49.305833, 8.453056«"},
    {"ein_Winkel", "49.5",
     "Keine Position erkannt in »49.5«: erwartet Breite und Länge von einer oder zwei Positionen, gefunden "
     "1 Winkel"},
    {"drei_Winkel", "49 8 52",
     "Keine Position erkannt in »49 8 52«: erwartet Breite und Länge von einer oder zwei Positionen, "
     "gefunden 3 Winkel"},
    {"Leerzeichen_ohne_Buchstaben_trennen_Winkel", "49 18 21 8 27 11",
     "Keine Position erkannt in »49 18 21 8 27 11«: erwartet Breite und Länge von einer oder zwei "
     "Positionen, gefunden 6 Winkel"},
    {"Breite_ueber_90", "90.0000001 0",
     "Keine Position erkannt in »90.0000001 0«: Breite außerhalb von -90° bis 90°: »90.0000001«"},
    {"Breite_mit_Buchstabe_ueber_90", "S 95 0 0 E 8",
     "Keine Position erkannt in »S 95 0 0 E 8«: Breite außerhalb von -90° bis 90°: »S 95 0 0«"},
    {"Laenge_181", "49 181", "Keine Position erkannt in »49 181«: Länge außerhalb von -180° bis 180°: »181«"},
    {"Laenge_knapp_ueber_180", "0 -180.0000001",
     "Keine Position erkannt in »0 -180.0000001«: Länge außerhalb von -180° bis 180°: »-180.0000001«"},
    {"Minuten_60", "49°60' 8°",
     "Keine Position erkannt in »49°60' 8°«: Minuten müssen kleiner als 60 sein: »49°60'«"},
    {"Minuten_60_0_mit_Doppelpunkt", "4:60.0 8",
     "Keine Position erkannt in »4:60.0 8«: Minuten müssen kleiner als 60 sein: »4:60.0«"},
    {"Sekunden_60", R"(49°18'60" 8°)",
     R"(Keine Position erkannt in »49°18'60" 8°«: Sekunden müssen kleiner als 60 sein: »49°18'60"«)"},
    {"Sekunden_60_mit_Buchstabe", "N 49 18 60 E 8",
     "Keine Position erkannt in »N 49 18 60 E 8«: Sekunden müssen kleiner als 60 sein: »N 49 18 60«"},
    {"nur_letzter_Teil_mit_Nachkomma", "49.5:30 8",
     "Keine Position erkannt in »49.5:30 8«: nur der letzte Teil eines Winkels darf Nachkommastellen haben, "
     "nicht die Grad in »49.5:30«"},
    {"Winkel_ohne_Grad", "18' 8", "Keine Position erkannt in »18' 8«: Winkel ohne Grad: »18'«"},
    {"nan", "nan 8", "Keine Position erkannt in »nan 8«: unerwartetes Zeichen »n«"},
    {"inf", "8 inf", "Keine Position erkannt in »8 inf«: unerwartetes Zeichen »i«"},
    {"zwei_Breiten", "N 49 S 8",
     "Keine Position erkannt in »N 49 S 8«: zwei Breiten (N/S) in einer Position: »N 49 S 8«"},
    {"zwei_Laengen", "8°E 9°W",
     "Keine Position erkannt in »8°E 9°W«: zwei Längen (E/W) in einer Position: »8°E 9°W«"},
    {"Himmelsrichtung_nur_bei_einem", "49.3 N 8.45",
     "Keine Position erkannt in »49.3 N 8.45«: Himmelsrichtung nur bei einem Teil der Winkel; bitte bei "
     "allen oder bei keinem angeben"},
    {"Himmelsrichtung_ohne_Winkel", "N 49 E",
     "Keine Position erkannt in »N 49 E«: Himmelsrichtung »E« ohne Winkel"},
    {"Vorzeichen_und_Buchstabe_hinten", "-33 S 151 E",
     "Keine Position erkannt in »-33 S 151 E«: Vorzeichen und Himmelsrichtung zugleich in »-33 S«"},
    {"Vorzeichen_nach_Buchstabe", "N-20 E8",
     "Keine Position erkannt in »N-20 E8«: Vorzeichen und Himmelsrichtung zugleich in »N-20«"},
    {"Vorzeichen_ohne_Zahl", "- 49 8", "Keine Position erkannt in »- 49 8«: Vorzeichen ohne Zahl in »-«"},
    {"Kleinbuchstaben", "n 49 e 8", "Keine Position erkannt in »n 49 e 8«: unerwartetes Zeichen »n«"},
    {"Exponent_ohne_Ziffern", "1e 8", "Keine Position erkannt in »1e 8«: unerwartetes Zeichen »e«"},
    // GeographicLib adds 49.3 and -8.4.
    {"innere_Vorzeichen", "49.3-8.4", "Keine Position erkannt in »49.3-8.4«: kein Trennzeichen nach »49.3«"},
    {"Doppelpunkt_nach_Grad", "49°18:21 8",
     "Keine Position erkannt in »49°18:21 8«: kein Trennzeichen nach »49°«"},
    {"Zeichen_an_falscher_Stelle", "49 ° 8",
     "Keine Position erkannt in »49 ° 8«: »°« an unerwarteter Stelle"},
    {"Trenner_am_Ende", "49.3, 8.45,",
     "Keine Position erkannt in »49.3, 8.45,«: Trennzeichen »,« ohne Winkel danach"},
    {"Trenner_am_Anfang", ";49.3 8.45",
     "Keine Position erkannt in »;49.3 8.45«: Trennzeichen »;« ohne Winkel davor"},
    {"Trenner_doppelt", "49.3;;8.45",
     "Keine Position erkannt in »49.3;;8.45«: Trennzeichen »;« ohne Winkel danach"},
    {"Punkt_ohne_Nachkommastellen", "49. 8", "Keine Position erkannt in »49. 8«: unerwartetes Zeichen ».«"},
    {"Klammern", "(49.3, 8.45)", "Keine Position erkannt in »(49.3, 8.45)«: unerwartetes Zeichen »(«"},
    {"Umlaut", "Süd 33 151", "Keine Position erkannt in »Süd 33 151«: unerwartetes Zeichen »ü« (U+00FC)"},
    // GeographicLib takes a lone byte 0xB0 for a Latin-1 degree sign.
    {"Latin1_Gradzeichen", "49\xb0 8", "Keine Position erkannt in »49\xb0 8«: ungültige UTF-8-Bytefolge"},
    {"abgeschnittenes_UTF8", "49 8\xe2\x80",
     "Keine Position erkannt in »49 8\xe2\x80«: ungültige UTF-8-Bytefolge"},
    {"ueberlanges_UTF8", "49\xc0\xa0 8",
     "Keine Position erkannt in »49\xc0\xa0 8«: ungültige UTF-8-Bytefolge"},
    {"Nullbyte", "4\0009 8"sv, "Keine Position erkannt in »4\0009 8«: unerwartetes Steuerzeichen U+0000"sv},
    {"Escape", "\x1b[2J49 8", "Keine Position erkannt in »\x1b[2J49 8«: unerwartetes Steuerzeichen U+001B"},
    {"mehrdeutig_Leerzeichen", "52,52 13,40",
     "Die Position »52,52 13,40« ist mehrdeutig: ein Komma zwischen Ziffern kann Dezimalkomma oder "
     "Trennzeichen sein; als Dezimalzeichen bitte den Punkt schreiben, als Trennzeichen Komma und "
     "Leerzeichen"},
    {"mehrdeutig_Tab", "49,3\t8,4",
     "Die Position »49,3\t8,4« ist mehrdeutig: ein Komma zwischen Ziffern kann Dezimalkomma oder "
     "Trennzeichen sein; als Dezimalzeichen bitte den Punkt schreiben, als Trennzeichen Komma und "
     "Leerzeichen"},
    {"mehrdeutig_Komma_und_Komma_Leerzeichen", "49,5, 8,25",
     "Die Position »49,5, 8,25« ist mehrdeutig: ein Komma zwischen Ziffern kann Dezimalkomma oder "
     "Trennzeichen sein; als Dezimalzeichen bitte den Punkt schreiben, als Trennzeichen Komma und "
     "Leerzeichen"},
    // Any choice of roles for the commas counts, not only all of one kind.
    {"mehrdeutig_zwei_Kommas", "49,5,8", kommaMehrdeutig("49,5,8")},
    {"mehrdeutig_zwei_Kommas_Null", "0,5,0", kommaMehrdeutig("0,5,0")},
    {"mehrdeutig_zwei_Kommas_zweistellig", "12,5,13", kommaMehrdeutig("12,5,13")},
    // A bare number after marked parts may continue the angle or start the
    // next one.
    {"mehrdeutig_Zahl_nach_Minuten", "49°18' 8 27", zahlMehrdeutig("49°18' 8 27")},
    {"mehrdeutig_Zahlen_nach_Sekunden", R"(49°18'21" 8 27 11)", zahlMehrdeutig(R"(49°18'21" 8 27 11)")},
    {"mehrdeutig_Zahlen_zwischen_Buchstaben", "N 49 18 8 27 E", zahlMehrdeutig("N 49 18 8 27 E")},
    // Exponents only in decimal degrees, and only in range.
    {"Exponent_ausserhalb", "1e300 8",
     "Keine Position erkannt in »1e300 8«: Breite außerhalb von -90° bis 90°: »1e300«"},
    {"Exponent_unendlich", "8 -1e999",
     "Keine Position erkannt in »8 -1e999«: Länge außerhalb von -180° bis 180°: »-1e999«"},
    {"Exponent_und_nan", "7e-05 nan", "Keine Position erkannt in »7e-05 nan«: unerwartetes Zeichen »n«"},
    {"Exponent_in_Minuten", "49°1e1' 8",
     "Keine Position erkannt in »49°1e1' 8«: Exponent nur in Dezimalgrad, nicht bei Minuten oder Sekunden: "
     "»49°1e1'«"},
    {"Exponent_in_Sekunden", "49:18:2e1 8",
     "Keine Position erkannt in »49:18:2e1 8«: Exponent nur in Dezimalgrad, nicht bei Minuten oder Sekunden: "
     "»49:18:2e1«"},
    {"Exponent_in_Grad_vor_Minuten", "1e1°30' 8°",
     "Keine Position erkannt in »1e1°30' 8°«: Exponent nur in Dezimalgrad, nicht bei Minuten oder Sekunden: "
     "»1e1°30'«"},
    // Degrees and minutes run together need their exact number of digits.
    {"Zusammengeschrieben_Laenge_vier_Ziffern", "4918N0827E",
     "Keine Position erkannt in »4918N0827E«: Grad und Minuten ohne Zeichen zusammengeschrieben haben bei "
     "einer "
     "Länge 5 oder 7 Ziffern (00827E, 0082711E): »0827E«"},
    {"Zusammengeschrieben_Breite_fuenf_Ziffern", "49180N00827E",
     "Keine Position erkannt in »49180N00827E«: Grad und Minuten ohne Zeichen zusammengeschrieben haben bei "
     "einer "
     "Breite 4 oder 6 Ziffern (4918N, 491821N): »49180N«"},
    {"Zusammengeschrieben_Minuten_60", "4960N00827E",
     "Keine Position erkannt in »4960N00827E«: Minuten müssen kleiner als 60 sein: »4960N«"},
    {"Zusammengeschrieben_Sekunden_60", "491860N0082711E",
     "Keine Position erkannt in »491860N0082711E«: Sekunden müssen kleiner als 60 sein: »491860N«"},
    {"Zusammengeschrieben_Laenge_ausserhalb", "4918N18100E",
     "Keine Position erkannt in »4918N18100E«: Länge außerhalb von -180° bis 180°: »18100E«"},
    // geo URIs: WGS84 only, and as RFC 5870 writes them.
    {"geo_anderes_Koordinatensystem", "geo:49.3,8.45;crs=nad27",
     "Keine Position erkannt in »geo:49.3,8.45;crs=nad27«: geo-URI: Koordinatensystem »nad27« nicht "
     "unterstützt, "
     "nur wgs84"},
    {"geo_crs_zweimal", "geo:49.3,8.45;crs=wgs84;CRS=nad27",
     "Keine Position erkannt in »geo:49.3,8.45;crs=wgs84;CRS=nad27«: geo-URI: Parameter »CRS« mehr als "
     "einmal"},
    {"geo_u_ohne_Zahl", "geo:49.3,8.45;u=viel",
     "Keine Position erkannt in »geo:49.3,8.45;u=viel«: geo-URI: ungültiger Parameter »;u=viel«"},
    {"geo_Breite_ausserhalb", "geo:95,8",
     "Keine Position erkannt in »geo:95,8«: Breite außerhalb von -90° bis 90°: »95«"},
    {"geo_Laenge_ausserhalb", "geo:49,-180.5",
     "Keine Position erkannt in »geo:49,-180.5«: Länge außerhalb von -180° bis 180°: »-180.5«"},
    {"geo_Anfrage_wie_Telefone", "geo:49.3,8.45?q=Speyer",
     "Keine Position erkannt in »geo:49.3,8.45?q=Speyer«: geo-URI: erwartet »geo:Breite,Länge« in "
     "Dezimalgrad mit "
     "Punkt, etwa »geo:49.305833,8.453056«"},
    {"geo_Dezimalkomma", "geo:49,3,8,45",
     "Keine Position erkannt in »geo:49,3,8,45«: geo-URI: erwartet »geo:Breite,Länge« in Dezimalgrad mit "
     "Punkt, "
     "etwa »geo:49.305833,8.453056«"},
    {"geo_Exponent", "geo:4.93e1,8",
     "Keine Position erkannt in »geo:4.93e1,8«: geo-URI: erwartet »geo:Breite,Länge« in Dezimalgrad mit "
     "Punkt, etwa "
     "»geo:49.305833,8.453056«"},
    {"geo_Komma_am_Ende", "geo:49.3,8.45,",
     "Keine Position erkannt in »geo:49.3,8.45,«: geo-URI: erwartet »geo:Breite,Länge« in Dezimalgrad mit "
     "Punkt, "
     "etwa »geo:49.305833,8.453056«"},
    {"geo_und_andere_Schreibweise", "geo:49.3,8.45 52.5 13.4",
     "Keine Position erkannt in »geo:49.3,8.45 52.5 13.4«: nach einer geo-URI nur eine zweite, durch "
     "Leerraum "
     "getrennt, nicht »52.5«"},
    {"geo_drei", "geo:1,2 geo:3,4 geo:5,6",
     "Keine Position erkannt in »geo:1,2 geo:3,4 geo:5,6«: erwartet eine oder zwei Positionen, gefunden 3 "
     "geo-URIs"},
    // Both readings fail: with decimal points the commas count as separators.
    {"keine_Lesart_mit_Punkt", "49.3,8.45,52.5",
     "Keine Position erkannt in »49.3,8.45,52.5«: erwartet Breite und Länge von einer oder zwei Positionen, "
     "gefunden 3 Winkel"},
    {"keine_Lesart_ohne_Punkt", "49,5 181,5",
     "Keine Position erkannt in »49,5 181,5«: Länge außerhalb von -180° bis 180°: »181,5«"},
};

void PrintTo(const Ablehnfall& f, std::ostream* os)
{
    *os << f.name;
}

class Abgelehnt : public ::testing::TestWithParam<Ablehnfall> {};

TEST_P(Abgelehnt, MeldetWasErwartetWar)
{
    EXPECT_EQ(ergebnis(GetParam().text), GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(Texte, Abgelehnt, ::testing::ValuesIn(kAbgelehnt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Positionstext, GenauEinePositionLoestDasKommaAuf)
{
    // As two positions "52,52 13,40" would also be valid; as one it is not.
    EXPECT_EQ(ergebnis("52,52 13,40", true), ergebnis("52.52 13.40"));
    EXPECT_EQ(
        ergebnis("49.3 8.45 52.5 13.4", true),
        "Keine Position erkannt in »49.3 8.45 52.5 13.4«: erwartet Breite und Länge, gefunden 4 Winkel");
}

TEST(Positionstext, GenauEineGeoUri)
{
    EXPECT_EQ(ergebnis("geo:49.3,8.45 geo:52.5,13.4", true),
              "Keine Position erkannt in »geo:49.3,8.45 geo:52.5,13.4«: erwartet eine Position, gefunden 2 "
              "geo-URIs");
}

// The new forms give the very doubles of the forms they stand for.
TEST(Positionstext, NeueSchreibweisenGebenDieselbenWerte)
{
    const std::pair<std::string_view, std::string_view> kGleich[] = {
        {"4918.35N00827.18E", "49:18.35N 008:27.18E"},
        {"491821.5S0082711.25W", "49:18:21.5S 8:27:11.25W"},
        {"N4918.3 E00827.2", "N 49° 18.3' E 8° 27.2'"},
        {"geo:49.305833,-8.453056", "49.305833 -8.453056"},
        {"geo:-0,0", "-0 0"},
        {"4.9305833e1 8.453056E+0", "49.305833 8.453056"},
    };
    for (const auto& [neu, alt] : kGleich) {
        const Punkt a = lesePosition(neu), b = lesePosition(alt);
        EXPECT_EQ(a.breite, b.breite) << neu;
        EXPECT_EQ(a.laenge, b.laenge) << neu;
        EXPECT_EQ(std::signbit(a.breite), std::signbit(b.breite)) << neu;
    }
}

TEST(Positionstext, LangeTexteWerdenUngelesenAbgelehnt)
{
    std::string zahlen(kMaxPositionstext, '1');
    EXPECT_EQ(ergebnis(zahlen), "Keine Position erkannt in »" + zahlen +
                                    "«: erwartet Breite und Länge von "
                                    "einer oder zwei Positionen, gefunden 1 Winkel");

    // Beyond the limit only the beginning is named, cut between characters.
    const std::string lang = "4" + std::string(1 << 20, ' ') + "8";
    EXPECT_EQ(ergebnis(lang), "Keine Position erkannt in »4" + std::string(59, ' ') +
                                  "…«: Text zu lang (1048578 Bytes, höchstens 1000)");
    std::string umlaute;
    while (umlaute.size() <= kMaxPositionstext)
        umlaute += "ü";
    EXPECT_TRUE(
        ergebnis("4" + umlaute)
            .starts_with("Keine Position erkannt in »4" + umlaute.substr(0, 58) + "…«: Text zu lang"));
}

TEST(Positionstext, VierhundertZiffernSindUnendlichUndAusserhalb)
{
    // 400 digits are beyond a double: the value is infinite and out of range.
    const std::string neunen(400, '9');
    EXPECT_EQ(ergebnis(neunen + " 8"), "Keine Position erkannt in »" + neunen +
                                           " 8«: Breite außerhalb von -90° bis 90°: »" + neunen + "«");
    EXPECT_EQ(ergebnis("0." + std::string(400, '0') + "1 8"), "(0.000000, 8.000000)");
}

// The reader works out the value of an angle itself; it must be the double
// GeographicLib's DMS gives for the same angle, bit for bit, or positions
// pasted before and after would differ in the last place.
TEST(Positionstext, WerteWieGeographicLibsDmsBitFuerBit)
{
    std::mt19937_64 zufall(99);
    const auto zahl = [&](unsigned bis, bool bruch) {
        std::string s = std::to_string(zufall() % bis);
        if (bruch)
            s += "." + std::to_string(zufall() % 100000000000ull);
        return s;
    };
    const auto winkel = [&](bool breite) {
        const unsigned grad = breite ? 90 : 180;
        const std::string buchstabe = breite ? (zufall() % 2 ? "N" : "S") : (zufall() % 2 ? "E" : "W");
        std::string w;
        switch (zufall() % 5) {
        case 0:
            w = zahl(grad, true) + "°";
            break;
        case 1:
            w = zahl(grad, false) + "°" + zahl(60, true) + "′";
            break;
        case 2:
            w = zahl(grad, false) + "°" + zahl(60, false) + "′" + zahl(60, true) + "″";
            break;
        case 3:
            w = zahl(grad, false) + ":" + zahl(60, false) + ":" + zahl(60, zufall() % 2);
            break;
        default:
            w = zahl(grad, false) + "°" + zahl(60, false) + "″";
            break;
        }
        return zufall() % 2 ? w + buchstabe : buchstabe + w;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string b = winkel(true), l = winkel(false);
        GeographicLib::DMS::flag achse{};
        const double dmsB = GeographicLib::DMS::Decode(b, achse), dmsL = GeographicLib::DMS::Decode(l, achse);
        const Punkt p = lesePosition(b + " " + l);
        ASSERT_EQ(p.breite, dmsB) << b;
        ASSERT_EQ(p.laenge, dmsL) << l;
    }
}

// A locale with a decimal comma, as a library might install it globally.
struct Komma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Positionstext, GlobalesGebietsschemaMitKommaStoertNicht)
{
    const std::locale alt = std::locale::global(std::locale(std::locale::classic(), new Komma));
    const std::vector<Punkt> p = lesePositionen("N 49° 18.350' E 008° 27.183'");
    const std::string text = dmsText(8.4531, false, ",", 2);
    const char danach = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    std::locale::global(alt);

    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].breite, dms(49, 18.35), 1e-12);
    EXPECT_NEAR(p[0].laenge, dms(8, 27.183), 1e-12);
    EXPECT_EQ(text, "8° 27′ 11,16″ E");
    EXPECT_EQ(danach, ','); // given back
}

// --- Angles for display ------------------------------------------------------

struct DmsFall {
    double grad;
    bool breite;
    const char* trenner;
    int stellen;
    const char* erwartet;
};

const DmsFall kDmsFaelle[] = {
    {49.305833, true, ",", 0, "49° 18′ 21″ N"},
    {8.4530556, false, ",", 0, "8° 27′ 11″ E"},
    {-33.8666667, true, ",", 0, "33° 52′ 0″ S"},
    {151.2, false, ",", 0, "151° 12′ 0″ E"},
    {-74.0058333, false, ".", 0, "74° 0′ 21″ W"},
    {8.4531, false, ",", 2, "8° 27′ 11,16″ E"},
    {8.4531, false, ".", 2, "8° 27′ 11.16″ E"},
    {8.4531, false, "٫", 2, "8° 27′ 11٫16″ E"},
    {8.4531, false, ",", 6, "8° 27′ 11,16″ E"}, // trailing zeros dropped
    {49.305833, true, ",", 4, "49° 18′ 20,9988″ N"},
    {59.99999999, true, ",", 3, "60° 0′ 0″ N"},       // carries into minutes and degrees
    {0.9999998611, true, ",", 3, "0° 59′ 59,999″ N"}, // just below the carry
    {-1e-7, true, ",", 0, "0° 0′ 0″ N"},              // rounds to zero: no S
    {-0.0, false, ",", 0, "0° 0′ 0″ E"},
    {180, false, ",", 0, "180° 0′ 0″ E"},
    {-180, false, ",", 0, "180° 0′ 0″ W"},
    {12.5, true, ",", -3, "12° 30′ 0″ N"},
    {12.5 + 1.0 / 7, true, ",", 40, "12° 38′ 34,28571428571″ N"}, // at most 11 decimals
    {1e20, true, ",", 0, "1e+20° 0′ 0″ N"},                       // absurd, but no crash
};

TEST(DmsText, SchreibtGradMinutenSekundenUndHimmelsrichtung)
{
    for (const DmsFall& f : kDmsFaelle)
        EXPECT_EQ(dmsText(f.grad, f.breite, f.trenner, f.stellen), f.erwartet)
            << f.grad << " mit " << f.stellen << " Stellen";
}

struct DmFall {
    double grad;
    bool breite;
    const char* trenner;
    const char* erwartet;
};

const DmFall kDmFaelle[] = {
    {-33.8666667, true, ",", "33° 52,0′ S"}, {150.0875, false, ",", "150° 05,3′ E"},
    {150.0875, false, ".", "150° 05.3′ E"},  {-0.1166667, false, ",", "0° 07,0′ W"},
    {59.999999, true, ",", "60° 00,0′ N"}, // carries into the degrees
    {-0.0001, true, ",", "0° 00,0′ N"},    // rounds to zero: no S
    {180, false, ",", "180° 00,0′ E"},       {-180, false, ",", "180° 00,0′ W"},
};

TEST(DmText, GradUndMinutenMitEinerStelle)
{
    for (const DmFall& f : kDmFaelle)
        EXPECT_EQ(dmText(f.grad, f.breite, f.trenner), f.erwartet) << f.grad;
}

TEST(DmsText, NichtEndlicheWerteSindUngueltig)
{
    for (const double x : {NAN, INFINITY, -INFINITY}) {
        EXPECT_THROW(dmsText(x, true, ",", 0), Fehler);
        EXPECT_THROW(dmText(x, true, ","), Fehler);
        EXPECT_THROW(auswahltexte(x, ","), Fehler);
    }
}

TEST(DmsText, WirdVomLeserZurueckgelesen)
{
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> breite(-90, 90), laenge(-180, 180);
    for (int i = 0; i < 2000; ++i) {
        const double b = breite(zufall), l = laenge(zufall);
        for (const char* trenner : {",", "."}) {
            const std::string text = dmsText(b, true, trenner, 3) + ", " + dmsText(l, false, trenner, 3);
            const Punkt p = lesePosition(text);
            EXPECT_NEAR(p.breite, b, 0.0005 / 3600) << text;
            EXPECT_NEAR(p.laenge, l, 0.0005 / 3600) << text;
        }
    }
}

// --- Selector texts -----------------------------------------------------------

struct AuswahlFall {
    double grad;
    const char* trenner;
    std::array<const char*, 3> erwartet;
};

const AuswahlFall kAuswahlFaelle[] = {
    {49.305833, ",", {"49", "18", "20,999"}},
    {8.4530556, ",", {"8", "27", "11"}},
    {-33.8666667, ",", {"-33", "-52", "0"}},
    {-0.5, ",", {"0", "-30", "0"}},
    {-74.0058333, ",", {"-74", "0", "-21"}},
    {-123.456789, ".", {"-123", "-27", "-24.44"}},
    {179.99999999, ",", {"180", "0", "0"}},
    {0, ",", {"0", "0", "0"}},
    {-0.0, ",", {"0", "0", "0"}},
    {-1e-9, ",", {"0", "0", "0"}},
};

TEST(Auswahltexte, VorzeichenAufJedemTeilDerNichtNullIst)
{
    for (const AuswahlFall& f : kAuswahlFaelle) {
        const std::array<std::string, 3> t = auswahltexte(f.grad, f.trenner);
        EXPECT_EQ(t[0], f.erwartet[0]) << f.grad;
        EXPECT_EQ(t[1], f.erwartet[1]) << f.grad;
        EXPECT_EQ(t[2], f.erwartet[2]) << f.grad;
    }
}

// The texts read the way Berechne reads them give the angle back.
TEST(Auswahltexte, BerechneLiestDenWinkelZurueck)
{
    std::mt19937_64 zufall(1234);
    std::uniform_real_distribution<double> winkel(-180, 180);
    std::vector<double> werte{0, 90, -90, 180, -180, 1e-9, -1e-9, 59.9999999, -0.0001388};
    for (int i = 0; i < 20000; ++i)
        werte.push_back(winkel(zufall));
    for (const double grad : werte) {
        for (const char* trenner : {",", "."}) {
            const std::array<std::string, 3> t = auswahltexte(grad, trenner);
            Winkel w;
            w.Grad = alsDouble(textZuZahl(t[0], trenner));
            w.Minuten = alsDouble(textZuZahl(t[1], trenner));
            w.Sekunden = alsDouble(textZuZahl(t[2], trenner));
            const long double gelesen = (static_cast<long double>(w.Minuten) / 60 + w.Grad) +
                                        static_cast<long double>(w.Sekunden) / 3600;
            ASSERT_LT(std::fabs(static_cast<double>(gelesen - grad)) * 3600, 0.0005 + 1e-9)
                << grad << " -> " << t[0] << " " << t[1] << " " << t[2];
            // and in radians, as the calculation uses them
            Winkel soll;
            soll.Grad = grad;
            ASSERT_LT(std::fabs(bogen(w) - bogen(soll)), 0.001 / 3600 * std::numbers::pi / 180) << grad;
        }
    }
}

// Pasted positions through the selector texts into Berechne give the
// distance GeographicLib gives on the calculator's sphere, to the hundredth.
TEST(Auswahltexte, SydneyGreenwichWieGeodSolveAufDerKugel)
{
    const Punkt von = lesePosition("33°52'S 151°12'E");
    const Punkt nach = lesePosition("51°28'N 0°0'W");
    const auto vB = auswahltexte(von.breite, ","), vL = auswahltexte(von.laenge, ",");
    const auto nB = auswahltexte(nach.breite, ","), nL = auswahltexte(nach.laenge, ",");
    const Koordinatentexte texte{vB[0], vB[1], vB[2], nB[0], nB[1], nB[2],
                                 vL[0], vL[1], vL[2], nL[0], nL[1], nL[2]};
    const Ergebnis e = Berechne(texte, ",");

    const GeographicLib::Geodesic kugel(6378000, 0);
    double meter = 0;
    kugel.Inverse(von.breite, von.laenge, nach.breite, nach.laenge, meter);
    EXPECT_EQ(e.Entfernung, zahlZuText(std::round(meter / 10) / 100, ","));
}

} // namespace
