// SPDX-License-Identifier: GPL-3.0-or-later
// The great-circle calculation and its number conversions.

#include "Fehler.h"
#include "Grosskreis.h"
#include "Kreisfunktionen.h"
#include "Zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

// Runs Berechne and returns "course|distance" or the error message, so that
// successes and failures share one table.
std::string ergebnis(const Koordinatentexte& t, std::string_view trenner)
{
    try {
        const Ergebnis e = Berechne(t, trenner);
        return e.Kurs + "|" + e.Entfernung;
    } catch (const Fehler& f) {
        return f.meldung();
    }
}

// Replaces ',' by the given separator, so each case is written once.
std::string mitTrenner(std::string s, std::string_view trenner)
{
    std::string r;
    for (char c : s) {
        if (c == ',')
            r += trenner;
        else
            r += c;
    }
    return r;
}

struct Fall {
    const char* name;
    Koordinatentexte texte; // comma notation
    const char* erwartet;   // comma notation
};

// Start latitude d m s, destination latitude d m s, start longitude d m s,
// destination longitude d m s.
const Fall kFaelle[] = {
    {"Speyer_Berlin", {"49", "18", "21", "52", "31", "0", "8", "27", "11", "13", "24", "0"}, "42,27|498,08"},
    {"westwaerts_auf_Breitenkreis",
     {"50", "0", "0", "50", "0", "0", "10", "0", "0", "0", "0", "0"},
     "273,83|715"},
    {"Aequator_Viertelkreis", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "90", "0", "0"}, "90|10018,54"},
    {"Speyer_Manila_CosZ_negativ",
     {"49", "18", "21", "14", "36", "0", "8", "27", "11", "121", "0", "0"},
     "63,5|10342,8"},
    {"Aequator_fast_Gegenpunkt",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "179", "0", "0"},
     "90|19925,76"},
    {"ein_Grad_ostwaerts", {"49", "0", "0", "49", "0", "0", "8", "0", "0", "9", "0", "0"}, "89,62|73,03"},
    // Due north and south: rounding pushes the cosines past +-1 without the clamp.
    {"genau_nach_Norden", {"10", "0", "0", "20", "0", "0", "5", "0", "0", "5", "0", "0"}, "360|1113,17"},
    {"genau_nach_Sueden", {"20", "0", "0", "10", "0", "0", "5", "0", "0", "5", "0", "0"}, "180|1113,17"},
    {"nach_Norden_Speyer",
     {"49", "18", "21", "52", "31", "0", "8", "27", "11", "8", "27", "11"},
     "360|357,42"},
    {"Werte_ausserhalb_der_Listen",
     {"95", "-10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
     "180|10556,57"},
    {"Kommazahl_und_Leerzeichen",
     {" 49,5 ", "0", "0", "49", "0", "0", "8", "0", "0", "8", "0", "0"},
     "180|55,66"},
    // Failures.
    {"gleiche_Positionen",
     {"49", "18", "21", "49", "18", "21", "8", "27", "11", "8", "27", "11"},
     "Ungültige Gleitkommaoperation"},
    {"Winkel_rundet_auf_null",
     {"0", "0", "0", "0", "0", "1E-10", "0", "0", "0", "0", "0", "0"},
     "Gleitkommadivision durch Null"},
    {"leerer_Text",
     {"49", "18", "", "52", "31", "0", "8", "27", "11", "13", "24", "0"},
     "'' ist kein gültiger Gleitkommawert"},
    {"erster_Fehler_gewinnt",
     {"49", "18", "x3", "52", "x5", "0", "8", "27", "11", "13", "24", "0"},
     "'x3' ist kein gültiger Gleitkommawert"},
    {"Ueberlauf_beim_Speichern",
     {"49", "1E400", "21", "52", "x", "0", "8", "27", "11", "13", "24", "0"},
     "Gleitkommaüberlauf"},
    {"Fehler_vor_Ueberlauf",
     {"49", "x", "21", "52", "1E400", "0", "8", "27", "11", "13", "24", "0"},
     "'x' ist kein gültiger Gleitkommawert"},
    {"jenseits_des_erweiterten_Formats",
     {"1E5000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
     "'1E5000' ist kein gültiger Gleitkommawert"},
    {"Zahl_mit_Fremdtrenner",
     {"49", "0", "0", "49", "0", "0", "8", "0", "0", "9", "0", "0|"},
     "'0|' ist kein gültiger Gleitkommawert"},
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class Berechnung : public ::testing::TestWithParam<std::tuple<Fall, const char*>> {};

TEST_P(Berechnung, LiefertKursUndEntfernungOderMeldung)
{
    const auto& [fall, trenner] = GetParam();
    Koordinatentexte texte;
    std::string speicher[12];
    for (std::size_t i = 0; i < 12; ++i) {
        speicher[i] = mitTrenner(std::string(fall.texte[i]), trenner);
        texte[i] = speicher[i];
    }
    const std::string erwartet =
        std::string(fall.erwartet).find("Gleitkomma") != std::string::npos && fall.erwartet[0] != '\''
            ? fall.erwartet
            : mitTrenner(fall.erwartet, trenner);
    EXPECT_EQ(ergebnis(texte, trenner), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Berechnung,
                         ::testing::Combine(::testing::ValuesIn(kFaelle), ::testing::Values(",", ".")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::string(std::get<1>(info.param)) == "," ? "_Komma" : "_Punkt");
                         });

TEST(Berechnung, PunktIstInKommaNotationKeinTrenner)
{
    const Koordinatentexte t{"49.5", "0", "0", "52", "0", "0", "8", "0", "0", "9", "0", "0"};
    EXPECT_EQ(ergebnis(t, ","), "'49.5' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(ergebnis(t, ".").find('|') != std::string::npos, true);
}

TEST(Berechnung, MinutenUndSekundenZaehlenUnabhaengigVomVorzeichen)
{
    Arbeitswerte w;
    const Koordinatentexte t{"-74", "0", "21", "0", "0", "0", "0", "0", "0", "1", "0", "0"};
    Berechne(t, ".", w);
    EXPECT_DOUBLE_EQ(w.vNB.Bogen, (-74.0 + 21.0 / 3600) * 3.141592654 / 180);
}

TEST(Berechnung, GleichePositionenBerechnenDieEntfernungVorDemFehler)
{
    Arbeitswerte w;
    w.Kurs = 123;
    const Koordinatentexte t{"49", "18", "21", "49", "18", "21", "8", "27", "11", "8", "27", "11"};
    EXPECT_THROW(Berechne(t, ",", w), Fehler);
    EXPECT_EQ(w.Zentri, 0.0);
    EXPECT_EQ(w.Entfernung, 0.0);
    EXPECT_EQ(w.Kurs, 123.0); // course never reached
}

TEST(Runden, HalbeAufGerade)
{
    EXPECT_EQ(runde(0.5L), 0);
    EXPECT_EQ(runde(1.5L), 2);
    EXPECT_EQ(runde(2.5L), 2);
    EXPECT_EQ(runde(-2.5L), -2);
    EXPECT_EQ(runde(2.5000001L), 3);
    EXPECT_THROW(runde(1e19L), Fehler);
    EXPECT_THROW(runde(NAN), Fehler);
}

// --- Sine and cosine -------------------------------------------------------

// The fast reduction agrees with glibc's sinl and cosl to the last bit or
// so: on the angles the calculation meets, near the multiples of pi/2 where
// the reduced angle is tiny, and at the edges of its range.
TEST(Kreisfunktionen, WieSinlUndCosl)
{
    std::vector<long double> winkel = {0,
                                       -0.0L,
                                       0.7853981633974483096L,
                                       0.78539816339744831L,
                                       1e-30L,
                                       3.141592654L,
                                       -3.141592654L,
                                       1.570796327L,
                                       8191.9L,
                                       8192,
                                       8192.5L,
                                       -8192,
                                       1e6L,
                                       1e300L};
    const long double halbPi = 1.5707963267948966192313216916397514L;
    for (int k = -40; k <= 40; ++k)
        for (const long double d : {-1e-12L, 0.0L, 1e-12L, 0.3L})
            winkel.push_back(k * halbPi + d);
    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> gleich(-7, 7);
    for (int i = 0; i < 20000; ++i)
        winkel.push_back(gleich(zufall));

    const auto ulps = [](long double a, long double b) {
        if (a == b)
            return 0.0L;
        const long double b1 = std::abs(b);
        return std::abs(a - b) / (std::nextafter(b1, INFINITY) - b1);
    };
    for (const long double x : winkel) {
        const SinusKosinus sk = sinusKosinus(x);
        EXPECT_LE(ulps(sk.sin, std::sin(x)), 1) << static_cast<double>(x);
        EXPECT_LE(ulps(sk.cos, std::cos(x)), 1) << static_cast<double>(x);
    }
    const SinusKosinus nan = sinusKosinus(NAN);
    EXPECT_TRUE(std::isnan(nan.sin) && std::isnan(nan.cos));
}

// --- Text to number -------------------------------------------------------

struct Lesefall {
    const char* name;
    const char* text;
    const char* trenner;
    bool gueltig;
    long double wert;
};

const Lesefall kLesefaelle[] = {
    {"ganze_Zahl", "49", ",", true, 49},
    {"Leerzeichen_ringsum", "  12  ", ",", true, 12},
    {"Plus", "+7", ",", true, 7},
    {"Minus_Komma", "-1,5", ",", true, -1.5L},
    {"nur_Nachkomma", ",25", ",", true, 0.25L},
    {"Trenner_am_Ende", "5,", ",", true, 5},
    {"nur_Trenner", ",", ",", true, 0},
    {"Exponent", "1E3", ",", true, 1000},
    {"Exponent_klein_negativ", "25e-2", ",", true, 0.25L},
    {"Exponent_mit_Plus", "1,5E+2", ",", true, 150},
    {"fuehrende_Nullen", "0000012,500", ",", true, 12.5L},
    {"Punkt_Trenner", "49.5", ".", true, 49.5L},
    {"mehrbyte_Trenner", "2٫5", "٫", true, 2.5L},
    {"viele_Ziffern", "0,1000000000000000000000000000001", ",", true, 0.1L},
    {"unterlauf_wird_null", "1E-5000", ",", true, 0},
    {"groesster_erweiterter_Bereich", "1E4932", ",", true, 1e4932L},
    {"leer", "", ",", false, 0},
    {"nur_Leerzeichen", "   ", ",", false, 0},
    {"nur_Vorzeichen", "-", ",", false, 0},
    {"zwei_Trenner", "1,2,3", ",", false, 0},
    {"falscher_Trenner", "49.5", ",", false, 0},
    {"Komma_bei_Punkt", "49,5", ".", false, 0},
    {"Exponent_ohne_Ziffern", "1E", ",", false, 0},
    {"Exponent_nur_Vorzeichen", "1E+", ",", false, 0},
    {"nur_Exponent", "E5", ",", false, 0},
    {"hex", "0x10", ",", false, 0},
    {"inf", "inf", ",", false, 0},
    {"nan", "nan", ",", false, 0},
    {"Tab_statt_Leerzeichen", "\t1", ",", false, 0},
    {"Leerzeichen_innen", "1 2", ",", false, 0},
    {"zwei_Vorzeichen", "--1", ",", false, 0},
    {"Vollbreite_Ziffer", "１", ",", false, 0},
    {"jenseits_erweitert", "1E5000", ",", false, 0},
};

void PrintTo(const Lesefall& f, std::ostream* os)
{
    *os << f.name;
}

class TextZuZahl : public ::testing::TestWithParam<Lesefall> {};

TEST_P(TextZuZahl, LiestGrammatik)
{
    const Lesefall& f = GetParam();
    if (f.gueltig) {
        EXPECT_EQ(textZuZahl(f.text, f.trenner), f.wert);
    } else {
        try {
            textZuZahl(f.text, f.trenner);
            ADD_FAILURE() << "accepted: " << f.text;
        } catch (const Fehler& e) {
            EXPECT_EQ(e.meldung(), "'" + std::string(f.text) + "' ist kein gültiger Gleitkommawert");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, TextZuZahl, ::testing::ValuesIn(kLesefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextZuZahl, MeldungEnthaeltDenGanzenTextAuchMitNullbyte)
{
    const std::string text("4\0 9", 4);
    try {
        textZuZahl(text, ",");
        FAIL();
    } catch (const Fehler& e) {
        EXPECT_EQ(e.meldung(), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(TextZuZahl, LangeNachkommastellenGleichenGrossenExponentenAus)
{
    // 0,000...01 with twelve million zeros is 10^-12000001; times
    // 10^12000001 it is exactly 1.
    const std::string nullen(12'000'000, '0');
    EXPECT_EQ(textZuZahl("0," + nullen + "1E12000001", ","), 1.0L);
    EXPECT_EQ(textZuZahl("0," + nullen + "1", ","), 0.0L);
}

TEST(TextZuZahl, RundetKorrektWieDerCompiler)
{
    // Decimal fractions that are not exact in binary, via both paths.
    EXPECT_EQ(textZuZahl("0,1", ","), 0.1L);
    EXPECT_EQ(textZuZahl("123456789,123456789", ","), 123456789.123456789L);
    EXPECT_EQ(textZuZahl("3,141592654", ","), 3.141592654L);
    EXPECT_EQ(textZuZahl("1,7976931348623157E308", ","), 1.7976931348623157e308L);
    EXPECT_EQ(textZuZahl("12345678901234567890123", ","), 12345678901234567890123.0L);
}

TEST(AlsDouble, UeberlaufNurJenseitsDesDoubleBereichs)
{
    EXPECT_EQ(alsDouble(1e308L), 1e308);
    EXPECT_THROW(alsDouble(1e400L), Fehler);
    EXPECT_EQ(alsDouble(1e-400L), 0.0);
}

// --- Number to text -------------------------------------------------------

struct Schreibfall {
    double wert;
    const char* komma;
    const char* punkt;
};

const Schreibfall kSchreibfaelle[] = {
    {498.08, "498,08", "498.08"},
    {715, "715", "715"},
    {0, "0", "0"},
    {-0.0, "0", "0"},
    {10342.8, "10342,8", "10342.8"},
    {0.01, "0,01", "0.01"},
    {360, "360", "360"},
    {19925.76, "19925,76", "19925.76"},
    {-12.5, "-12,5", "-12.5"},
};

TEST(ZahlZuText, FuenfzehnStellenOhneNachlaufendeNullen)
{
    for (const auto& f : kSchreibfaelle) {
        EXPECT_EQ(zahlZuText(f.wert, ","), f.komma);
        EXPECT_EQ(zahlZuText(f.wert, "."), f.punkt);
    }
    EXPECT_EQ(zahlZuText(2.5, "٫"), "2٫5");
    EXPECT_EQ(zahlZuText(0.1 + 0.2, "."), "0.3"); // 15 digits hide the binary noise
}

TEST(ZweiStellenText, ImmerZweiNachkommastellen)
{
    const Schreibfall faelle[] = {
        {498.08, "498,08", "498.08"}, {0.1, "0,10", "0.10"},
        {360, "360,00", "360.00"},    {-0.004, "0,00", "0.00"},
        {0.125, "0,12", "0.12"}, // ties to even
        {-12.5, "-12,50", "-12.50"},  {17011.594, "17011,59", "17011.59"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zweiStellenText(f.wert, ","), f.komma);
        EXPECT_EQ(zweiStellenText(f.wert, "."), f.punkt);
    }
    EXPECT_EQ(zweiStellenText(NAN, ","), "");
}

} // namespace
