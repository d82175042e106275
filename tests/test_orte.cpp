// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder on the real data: libgeonames' towns under de_DE.UTF-8
// and the built-in airports.

#include "Faltung.h"
#include "Fehler.h"
#include "Katalog.h"
#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"

#include <geonames.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <locale.h>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

// German names need the locale; without it the tests would pass on English
// names or fail for the wrong reason.
class DeutschesGebietsschema : public ::testing::Environment {
public:
    void SetUp() override
    {
        const locale_t de = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        ASSERT_NE(de, static_cast<locale_t>(nullptr))
            << "Das Gebietsschema de_DE.UTF-8 fehlt (bash scripts/test.sh erzeugt es, sonst: "
               "locale-gen nach Eintrag in /etc/locale.gen)";
        freelocale(de);
        const char* lcAll = std::getenv("LC_ALL");
        ASSERT_TRUE(lcAll && std::string(lcAll) == "de_DE.UTF-8") << "LC_ALL=de_DE.UTF-8 erwartet";
    }
};
const auto* const kGebietsschema = ::testing::AddGlobalTestEnvironment(new DeutschesGebietsschema);

std::vector<std::string> bezeichnungen(std::string_view text, std::size_t hoechstens = 3)
{
    std::vector<std::string> b;
    for (const Ort* o : ortsverzeichnis().suche(text, hoechstens))
        b.push_back(bezeichnung(*o));
    return b;
}

// --- Words -----------------------------------------------------------------

struct Faltfall {
    const char* text;
    bool deutsch;
    std::vector<std::string> erwartet;
};

TEST(Faltung, KleinOhneDiakritikaInWoertern)
{
    const Faltfall faelle[] = {
        {"Köln", false, {"koln"}},
        {"Köln", true, {"koeln"}},
        {"ZÜRICH", true, {"zuerich"}},
        {"Frankfurt (Oder)", false, {"frankfurt", "oder"}},
        {"Neu-Delhi", false, {"neu", "delhi"}},
        {"São Paulo", false, {"sao", "paulo"}},
        {"Łódź", false, {"lodz"}},
        {"Straße", false, {"strasse"}},
        {"Ærøskøbing", false, {"aeroskobing"}},
        {"e\xcc\x81t\xc3\xa9", false, {"ete"}}, // a combining accent and a composed one
        {"서울", false, {"서울"}},              // other scripts stay
        {"Ko\xffln", false, {"ko", "ln"}},      // a byte that is no UTF-8 breaks the word
        {" ,;- ", false, {}},
    };
    for (const Faltfall& f : faelle)
        EXPECT_EQ(woerter(f.text, f.deutsch), f.erwartet) << f.text;
}

// Control characters and bytes that are not UTF-8 are in no name.
TEST(Faltung, FremdeBytes)
{
    for (const std::string_view text : {"Köln", "São Paulo", "서울", "Frankfurt (Oder)", ""})
        EXPECT_FALSE(hatFremdeBytes(text)) << text;
    for (const std::string_view text :
         {std::string_view("FRA\0", 4), std::string_view("K\xf6ln"), std::string_view("a\x7f"),
          std::string_view("a\tb"), std::string_view("\xc3"), std::string_view("\x1b[31m")})
        EXPECT_TRUE(hatFremdeBytes(text)) << text;
}

// --- The data ----------------------------------------------------------------

TEST(Ortsdaten, AlleStaedteUndFlughaefen)
{
    EXPECT_EQ(staedte().size(), 24361u);
    const std::vector<Ort> f = flughaefen(eingebauteFlughaefen());
    EXPECT_EQ(f.size(), 5210u);
    EXPECT_EQ(std::count_if(f.begin(), f.end(), [](const Ort& o) { return !o.iata.empty(); }), 4517);
    EXPECT_EQ(ortsverzeichnis().orte().size(), 24361u + 5210u);
}

// The towns are read field by field from libgeonames' own records, their
// German names from its German catalogue; they must say what the library's
// getters say under a German locale (which translate through gettext), but
// for the names of data/orte/deutsche_namen.tsv, each of which must apply.
TEST(Ortsdaten, WieDieGetterDerBibliothek)
{
    const std::vector<Ort> alle = staedte();
    ASSERT_STREQ(std::setlocale(LC_ALL, ""), "de_DE.UTF-8");
    ASSERT_EQ(alle.size(), static_cast<std::size_t>(geonames_get_n_cities()));
    std::vector<std::string> ausDerTafel;
    for (gint i = 0; i < geonames_get_n_cities(); ++i) {
        GeonamesCity* s = geonames_get_city(i);
        const Ort& o = alle[static_cast<std::size_t>(i)];
        if (o.name != geonames_city_get_name(s)) {
            ASSERT_EQ(o.eigenname, geonames_city_get_name(s)) << i;
            ausDerTafel.push_back(o.name);
        }
        ASSERT_EQ(o.region, geonames_city_get_state(s)) << i;
        ASSERT_EQ(o.land, geonames_city_get_country(s)) << i;
        ASSERT_EQ(o.landcode, geonames_city_get_country_code(s)) << i;
        ASSERT_EQ(o.einwohner, geonames_city_get_population(s)) << i;
        ASSERT_EQ(o.zeitzone, geonames_city_get_timezone(s)) << i;
        ASSERT_EQ(o.position.breite, geonames_city_get_latitude(s)) << i;
        ASSERT_EQ(o.position.laenge, geonames_city_get_longitude(s)) << i;
        geonames_city_free(s);
    }
    std::setlocale(LC_ALL, "C");
    std::sort(ausDerTafel.begin(), ausDerTafel.end());
    EXPECT_EQ(ausDerTafel, (std::vector<std::string>{"Jaunde", "Peking", "Ulan Bator", "Windhuk"}));
}

// The German names do not depend on the locale or the language of the
// environment: cron, env -i and containers run programs under C, with
// LANGUAGE or LANG naming other languages, or none installed.
TEST(Ortsdaten, DeutscheNamenInJedemGebietsschema)
{
    const std::string vorher = std::getenv("LC_ALL");
    for (const auto& [lcAll, language] :
         {std::pair("C", ""), std::pair("C.UTF-8", "fr"), std::pair("en_US.UTF-8", "en_US:en"),
          std::pair("de_DE.UTF-8", "")}) {
        setenv("LC_ALL", lcAll, 1);
        setenv("LANGUAGE", language, 1);
        std::setlocale(LC_ALL, "");
        const std::vector<Ort> alle = staedte();
        const auto koeln =
            std::find_if(alle.begin(), alle.end(), [](const Ort& o) { return o.einwohner == 963395; });
        ASSERT_NE(koeln, alle.end()) << lcAll;
        EXPECT_EQ(bezeichnung(*koeln), "Köln, Nordrhein-Westfalen, Deutschland") << lcAll;
        EXPECT_EQ(koeln->eigenname, "Cologne") << lcAll;
        EXPECT_EQ(koeln->regionEigen, "North Rhine-Westphalia") << lcAll;
        EXPECT_EQ(koeln->landEigen, "Germany") << lcAll;
        const std::vector<Ort> luft = flughaefen(eingebauteFlughaefen());
        const auto cgn = std::find_if(luft.begin(), luft.end(), [](const Ort& o) { return o.iata == "CGN"; });
        ASSERT_NE(cgn, luft.end());
        EXPECT_EQ(cgn->land, "Deutschland") << lcAll;
    }
    setenv("LC_ALL", vorher.c_str(), 1);
    setenv("LANGUAGE", "", 1);
    std::setlocale(LC_ALL, "C");
}

// --- The message catalogue ---------------------------------------------------

// A .mo file holding `eintraege` (id, translation) in the given byte order,
// in the given order of ids (msgfmt sorts them, a catalogue need not).
std::string moDatei(const std::vector<std::pair<std::string, std::string>>& eintraege, bool grossEndian)
{
    std::string d;
    const auto zahl = [&d, grossEndian](std::uint32_t x) {
        for (int k = 0; k < 4; ++k)
            d += static_cast<char>(grossEndian ? (x >> (24 - 8 * k)) & 0xff : (x >> (8 * k)) & 0xff);
    };
    const auto n = static_cast<std::uint32_t>(eintraege.size());
    const std::uint32_t originale = 28, uebersetzungen = 28 + 8 * n;
    for (const std::uint32_t x : {0x950412deu, 0u, n, originale, uebersetzungen, 0u, 28 + 16 * n})
        zahl(x);
    std::string texte;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ids, uebersetzt;
    const std::uint32_t anfang = 28 + 16 * n;
    for (const auto& [id, t] : eintraege) {
        ids.emplace_back(id.size(), anfang + texte.size());
        texte += id + '\0';
    }
    for (const auto& [id, t] : eintraege) {
        uebersetzt.emplace_back(t.size(), anfang + texte.size());
        texte += t + '\0';
    }
    for (const auto* tafel : {&ids, &uebersetzt})
        for (const auto& [laenge, an] : *tafel) {
            zahl(laenge);
            zahl(an);
        }
    return d + texte;
}

TEST(Katalog, LiestMoDateien)
{
    const std::vector<std::pair<std::string, std::string>> eintraege{
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"2761369", "Wien"}, {"AT", "Österreich"}};
    for (const bool grossEndian : {false, true}) {
        const Katalog k(moDatei(eintraege, grossEndian));
        EXPECT_EQ(k.groesse(), 3u);
        EXPECT_EQ(k.uebersetzung("2761369"), "Wien");
        EXPECT_EQ(k.uebersetzung("AT"), "Österreich");
        EXPECT_EQ(k.uebersetzung("276136"), std::nullopt);
        EXPECT_EQ(k.uebersetzung("DE"), std::nullopt);
    }
    // Ids out of order are found all the same.
    const Katalog ungeordnet(moDatei({{"b", "B"}, {"a", "A"}, {"c", "C"}}, false));
    EXPECT_EQ(ungeordnet.uebersetzung("a"), "A");
    EXPECT_EQ(ungeordnet.uebersetzung("c"), "C");

    // What is no catalogue, or points outside itself, or is not UTF-8,
    // translates nothing rather than reading beyond its end.
    const std::string gut = moDatei(eintraege, false);
    std::string ausserhalb = gut;
    ausserhalb[28 + 8 * 3 + 7] = '\x7f'; // the first translation far beyond the end
    for (const std::string& schlecht :
         {std::string(), std::string("\xde\x12\x04"), gut.substr(0, gut.size() - 6), ausserhalb,
          std::string(28, '\0'),
          moDatei({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"AT", "\xd6sterreich"}},
                  false)}) {
        const Katalog k(schlecht);
        EXPECT_EQ(k.groesse(), 0u);
        EXPECT_EQ(k.uebersetzung("AT"), std::nullopt);
    }
    EXPECT_EQ(leseKatalog("/nicht/da.mo").groesse(), 0u);
}

// libgeonames' own German catalogue, where gettext would look for it.
TEST(Katalog, DeutscherKatalogVonLibgeonames)
{
    EXPECT_EQ(deutscherGeonamesKatalog(), "/usr/share/locale/de/LC_MESSAGES/geonames.mo");
    const Katalog k = leseKatalog(deutscherGeonamesKatalog());
    EXPECT_GT(k.groesse(), 6000u);
    EXPECT_EQ(k.uebersetzung("2761369"), "Wien");
    EXPECT_EQ(k.uebersetzung("498817"), "Sankt Petersburg");
    EXPECT_EQ(k.uebersetzung("DE"), "Deutschland");
}

TEST(Ortsdaten, FalscheZeileInDenFlughafendaten)
{
    EXPECT_THROW(flughaefen("F\tG\tFRA\tEDDF\n"), std::runtime_error);
    EXPECT_THROW(flughaefen("F\tG\tFRA\tEDDF\t\tDE\t95\t8\tA\tB\n"), std::runtime_error);
    EXPECT_EQ(flughaefen("# nur ein Kommentar\n\n").size(), 0u);
}

// --- Searching ---------------------------------------------------------------

struct Suchfall {
    const char* name;
    const char* text;
    std::vector<std::string> erwartet; // the first labels, in order
};

const Suchfall kSuchfaelle[] = {
    {"IATA", "FRA", {"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"}},
    {"IATA_klein", "jfk", {"John F Kennedy International Airport (JFK/KJFK), New York, Vereinigte Staaten"}},
    {"ICAO", "EDDF", {"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"}},
    {"ICAO_gemischt", "eDdK", {"Cologne Bonn Airport (CGN/EDDK), Köln (Cologne), Deutschland"}},
    {"zweiter_ICAO_Code", "OKKK", {"Kuwait International Airport (KWI/OKBK), Kuwait City, Kuwait"}},
    {"deutscher_Name",
     "Köln",
     {"Köln, Nordrhein-Westfalen, Deutschland",
      "Cologne Bonn Airport (CGN/EDDK), Köln (Cologne), Deutschland"}},
    {"eigener_Name", "Cologne", {"Köln, Nordrhein-Westfalen, Deutschland"}},
    {"Munich", "Munich", {"München, Bayern, Deutschland"}},
    {"Umschrift_oe", "Koeln", {"Köln, Nordrhein-Westfalen, Deutschland"}},
    {"Umschrift_ue", "Muenchen", {"München, Bayern, Deutschland"}},
    {"Umschrift_Zuerich", "zuerich", {"Zürich, Kanton Zürich, Schweiz"}},
    {"ohne_Diakritika", "Lodz", {"Łódź, Woiwodschaft Łódź, Polen"}},
    {"Kapstadt", "Kapstadt", {"Kapstadt, Western Cape, Republik Südafrika"}},
    {"Bindestrich", "Neu-Delhi", {"Neu-Delhi, Delhi, Indien"}},
    {"Wortanfaenge", "frank oder", {"Frankfurt (Oder), Brandenburg, Deutschland"}},
    // An exact name beats the first words of a name, and those beat a
    // word further on, however large.
    {"ganzer_Name_vor_Anfang",
     "York",
     {"York, England, Vereinigtes Königreich", "York, Pennsylvania, Vereinigte Staaten",
      "York Landing Airport (ZAC/CZAC), York Landing, Kanada",
      "New York City, New York, Vereinigte Staaten"}},
    // Then the larger town first, airports after towns.
    {"groessere_Stadt_zuerst",
     "Sydney",
     {"Sydney, New South Wales, Australien", "Sydney, Nova Scotia, Kanada",
      "Sydney Kingsford Smith International Airport (SYD/YSSY), Sydney, Australien"}},
    {"Anfaenge_nach_Groesse",
     "Frankfurt",
     {"Frankfurt am Main, Hessen, Deutschland", "Frankfurt (Oder), Brandenburg, Deutschland",
      "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"}},
    {"Qualifizierer_Land",
     "Sydney, Kanada",
     {"Sydney, Nova Scotia, Kanada", "Sydney / J.A. Douglas McCurdy Airport (YQY/CYQY), Sydney, Kanada"}},
    {"Qualifizierer_Land_eigen", "Sydney, Canada", {"Sydney, Nova Scotia, Kanada"}},
    {"Qualifizierer_Bundesland", "Frankfurt, Brandenburg", {"Frankfurt (Oder), Brandenburg, Deutschland"}},
    {"Qualifizierer_Staat", "Paris, Texas", {"Paris, Texas, Vereinigte Staaten"}},
    {"Qualifizierer_Landcode", "Paris, US", {"Paris, Texas, Vereinigte Staaten"}},
    {"Qualifizierer_passt_nicht", "Sydney, Brasilien", {}},
    {"Komma_im_Namen",
     "Trondheim Airport, Værnes",
     {"Trondheim Airport, Værnes (TRD/ENVA), Trondheim, Norwegen"}},
    {"nichts", "Xyzzy", {}},
    {"nur_Zeichen", " -,; ", {}},
    // Both a code and a town's name, in any letter case: the town's
    // inhabitants weighed against the airport's size (a large one 1 000 000,
    // a medium one 10 000).
    {"Code_und_Stadt_gross",
     "UFA",
     {"Ufa, Baschkortostan, Russland", "Ufa International Airport (UFA/UWUU), Ufa, Russland"}},
    {"Code_und_Stadt_klein",
     "Ufa",
     {"Ufa, Baschkortostan, Russland", "Ufa International Airport (UFA/UWUU), Ufa, Russland"}},
    {"ICAO_und_Stadt",
     "Lima",
     {"Lima, Lima, Peru", "Lima, Ohio, Vereinigte Staaten",
      "Torino-Aeritalia Airport (LIMA), Torino, Italien",
      "Jorge Chávez International Airport (LIM/SPIM), Lima, Peru"}},
    {"mittlerer_Flughafen_nach_Stadt",
     "HOF",
     {"Hof, Bayern, Deutschland", "Al-Ahsa International Airport (HOF/OEAH), Hofuf, Saudi-Arabien",
      "Hof-Plauen Airport (HOQ/EDQM), Hof, Deutschland"}},
    {"grosser_Flughafen_vor_Stadt",
     "ath",
     {"Athens Eleftherios Venizelos International Airport (ATH/LGAV), Athens, Griechenland",
      "Ath, Wallonische Region, Belgien"}},
    // Names from data/orte/deutsche_namen.tsv, and the data's own.
    {"deutscher_Name_aus_der_Tafel", "Peking", {"Peking, Beijing Municipality, China"}},
    {"eigener_Name_neben_der_Tafel", "Beijing", {"Peking, Beijing Municipality, China"}},
    // The program's own labels find their places.
    {"Bezeichnung_Flughafen",
     "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland",
     {"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"}},
    {"Bezeichnung_mit_Komma_im_Namen",
     "Trondheim Airport, Værnes (TRD/ENVA), Trondheim, Norwegen",
     {"Trondheim Airport, Værnes (TRD/ENVA), Trondheim, Norwegen"}},
    {"Bezeichnung_Stadt_mit_Klammer",
     "Frankfurt (Oder), Brandenburg, Deutschland",
     {"Frankfurt (Oder), Brandenburg, Deutschland"}},
};

void PrintTo(const Suchfall& f, std::ostream* os)
{
    *os << f.name;
}

class Suche : public ::testing::TestWithParam<Suchfall> {};

TEST_P(Suche, BesteZuerst)
{
    const Suchfall& f = GetParam();
    EXPECT_EQ(bezeichnungen(f.text, f.erwartet.empty() ? 5 : f.erwartet.size()), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Orte, Suche, ::testing::ValuesIn(kSuchfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Suche, KurznameUndHoechstzahl)
{
    const Ort* fra = ortsverzeichnis().bester("FRA");
    ASSERT_TRUE(fra);
    EXPECT_EQ(kurzname(*fra), "FRA");
    EXPECT_EQ(kurzname(*ortsverzeichnis().bester("Köln")), "Köln");
    EXPECT_EQ(ortsverzeichnis().suche("s", 20).size(), 20u);
    EXPECT_EQ(ortsverzeichnis().suche("s", 0).size(), 0u);
}

// --- A place or a position ------------------------------------------------------

TEST(OrtOderPosition, NameCodeOderPosition)
{
    const Ortsangabe speyer = leseOrtOderPosition("Speyer");
    ASSERT_TRUE(speyer.ort);
    EXPECT_EQ(bezeichnung(*speyer.ort), "Speyer, Rheinland-Pfalz, Deutschland");
    EXPECT_NEAR(speyer.position.breite, 49.32083, 1e-9);

    const Ortsangabe position = leseOrtOderPosition("49°18'21\"N 8°27'11\"E");
    EXPECT_FALSE(position.ort);
    EXPECT_NEAR(position.position.laenge, 8 + 27 / 60.0 + 11 / 3600.0, 1e-12);

    try {
        leseOrtOderPosition("Xyzzy");
        FAIL();
    } catch (const Fehler& f) {
        EXPECT_EQ(
            f.meldung(),
            "Kein Ort gefunden für »Xyzzy«: weder eine Stadt noch ein Flughafen dieses Namens oder Codes");
    }
    // Names may have digits ("Marseille 01"). A text with a digit that
    // names no place, or with no letter at all, keeps the position reader's
    // message: it was meant as a position.
    const Ortsangabe marseille = leseOrtOderPosition("Marseille 01");
    ASSERT_TRUE(marseille.ort);
    EXPECT_EQ(marseille.ort->name, "Marseille 01");
    for (const char* text : {"", "95 8", "N 95 E 8", "49,5,8", "Speyer 2", "52.5 13.4 Berlin",
                             "49°18'N 8°27'X", "FRA 1", " ,;- "}) {
        try {
            leseOrtOderPosition(text);
            ADD_FAILURE() << text;
        } catch (const Fehler& f) {
            EXPECT_TRUE(f.meldung().starts_with("Keine Position erkannt in »") ||
                        f.meldung().starts_with("Die Position »"))
                << f.meldung();
        }
    }
}

// --- The command line's choice: whole words and codes -----------------------------

struct Wahlfall {
    const char* text;
    const char* erwartet; // the label, or nullptr for no place
    Trefferart art = Trefferart::Name;
    std::size_t ebenso = 0; // how many others matched as well
};

// A mere beginning of a word names no place, nor do punctuation around a
// code, control characters or bytes that are not UTF-8; whole names, their
// first whole words, codes and labels do.
const Wahlfall kWahlfaelle[] = {
    {"D", nullptr},
    {"L", nullptr},     // begins "L'Hospitalet de Llobregat"
    {"La", nullptr},    // begins "La Paz"
    {"(FRA)", nullptr}, // a code in brackets is no code
    {"FRA.", nullptr},  // nor with a point
    {"FRA\n", nullptr}, // nor with a control character
    {"von", nullptr},   // a header line of a CSV file
    {"nach", nullptr},
    {"Kopenh", nullptr},      // the beginning of a name
    {"Heathrow", nullptr},    // a word, but not the first of "London Heathrow Airport"
    {"Sydney, Kan", nullptr}, // a qualifier must be whole words too
    {"K\xf6ln", nullptr},     // Latin-1, not UTF-8
    {"FRA", "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland", Trefferart::Code},
    {"eddf", "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland", Trefferart::Code},
    {"Köln", "Köln, Nordrhein-Westfalen, Deutschland"},
    {"Cologne", "Köln, Nordrhein-Westfalen, Deutschland"},
    {"Muenchen", "München, Bayern, Deutschland"},
    {"Marseille 01", "Marseille 01, Provence-Alpes-Côte d’Azur, Frankreich"},
    {"New York", "New York City, New York, Vereinigte Staaten"},
    {"Frankfurt", "Frankfurt am Main, Hessen, Deutschland", Trefferart::Name, 4},
    {"Sydney", "Sydney, New South Wales, Australien", Trefferart::Name, 1},
    {"Sydney, Kanada", "Sydney, Nova Scotia, Kanada", Trefferart::NameMitZusatz},
    {"Paris, US", "Paris, Texas, Vereinigte Staaten", Trefferart::NameMitZusatz},
    {"HOF", "Hof, Bayern, Deutschland", Trefferart::Name, 1},
    {"LIMA", "Lima, Lima, Peru", Trefferart::Name, 2},
    {"ROMA", "Roma Airport (RMA/YROM), Roma, Australien"}, // by its town: no ICAO code ROMA
    {"Rom", "Rom, Latium, Italien"},
    {"MAN", "Manchester Airport (MAN/EGCC), Manchester, Vereinigtes Königreich", Trefferart::Code, 1},
    {"Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland",
     "Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland", Trefferart::NameMitZusatz},
    {"Trondheim Airport, Værnes", "Trondheim Airport, Værnes (TRD/ENVA), Trondheim, Norwegen"},
};

void PrintTo(const Wahlfall& f, std::ostream* os)
{
    *os << '"' << f.text << '"';
}

class Wahl : public ::testing::TestWithParam<Wahlfall> {};

TEST_P(Wahl, GanzeWoerterUndCodes)
{
    const Wahlfall& f = GetParam();
    const Ortswahl w = ortsverzeichnis().waehle(f.text);
    if (!f.erwartet) {
        EXPECT_EQ(w.ort, nullptr) << bezeichnung(*w.ort);
        return;
    }
    ASSERT_NE(w.ort, nullptr);
    EXPECT_EQ(bezeichnung(*w.ort), f.erwartet);
    EXPECT_EQ(trefferText(w.art), trefferText(f.art));
    EXPECT_EQ(w.ebensoAlle, f.ebenso);
    EXPECT_EQ(w.ebenso.size(), std::min(f.ebenso, Ortswahl::kEbenso));
}

INSTANTIATE_TEST_SUITE_P(Orte, Wahl, ::testing::ValuesIn(kWahlfaelle));

// Every place's label, as the answers write it, finds that place again (or
// one of the same label) by the command line's rule.
TEST(Wahl, JedeBezeichnungFindetIhrenOrt)
{
    std::size_t falsch = 0;
    for (const Ort& o : ortsverzeichnis().orte()) {
        const std::string b = bezeichnung(o);
        const Ortswahl w = ortsverzeichnis().waehle(b);
        if (!w.ort || bezeichnung(*w.ort) != b) {
            ADD_FAILURE() << b << " -> " << (w.ort ? bezeichnung(*w.ort) : "nichts");
            if (++falsch == 10)
                return;
        } else {
            EXPECT_EQ(trefferText(w.art), "name_mit_zusatz") << b;
        }
    }
}

TEST(OrtOderPosition, KeinOrtMitVorschlaegen)
{
    const std::string nul("FRA\0", 4);
    const std::pair<std::string, std::string> faelle[] = {
        {"D", "Kein Ort gefunden für »D« – meinten Sie »Delhi, Delhi, Indien«, »Dhaka, Dhaka, Bangladesch« "
              "oder »Dongguan, Guangdong, China«?"},
        {"(FRA)",
         "Kein Ort gefunden für »(FRA)« – meinten Sie »Frankfurt Airport (FRA/EDDF), Frankfurt am Main, "
         "Deutschland«, »San Francisco, Kalifornien, Vereinigte Staaten« oder »Frankfurt am Main, "
         "Hessen, Deutschland«?"},
        {"Heathrow", "Kein Ort gefunden für »Heathrow« – meinten Sie »London Heathrow Airport (LHR/EGLL), "
                     "London, Vereinigtes Königreich«?"},
        {nul, "Kein Ort gefunden für »" + nul +
                  "«: Steuerzeichen und Bytes, die kein UTF-8 sind, stehen in "
                  "keinem Namen"},
    };
    for (const auto& [text, meldung] : faelle) {
        try {
            leseOrtOderPosition(text);
            ADD_FAILURE() << text;
        } catch (const Fehler& f) {
            EXPECT_EQ(f.meldung(), meldung);
        }
    }
}

// A place chosen among others as good: its art and the others, a note, and
// with `streng` an error.
TEST(OrtOderPosition, WahlUnterGleichGuten)
{
    const Ortsangabe hof = leseOrtOderPosition("HOF");
    ASSERT_TRUE(hof.ort);
    EXPECT_EQ(bezeichnung(*hof.ort), "Hof, Bayern, Deutschland");
    const std::string m =
        "»HOF« passt zu mehreren Orten: »Hof, Bayern, Deutschland« und »Al-Ahsa International "
        "Airport (HOF/OEAH), Hofuf, Saudi-Arabien«";
    EXPECT_EQ(mehrdeutig("HOF", hof), m);
    EXPECT_EQ(auswahlhinweis("HOF", hof), "Hinweis: " + m + "; genommen ist der erste");
    try {
        leseOrtOderPosition("HOF", true);
        ADD_FAILURE();
    } catch (const Fehler& f) {
        EXPECT_EQ(f.meldung(), m);
    }
    // One place alone is no choice.
    for (const char* text : {"Köln", "FRA", "Sydney, Kanada", "52.5 13.4"}) {
        const Ortsangabe a = leseOrtOderPosition(text, true);
        EXPECT_EQ(mehrdeutig(text, a), "") << text;
        EXPECT_EQ(auswahlhinweis(text, a), "") << text;
    }
    const Ortsangabe frankfurt = leseOrtOderPosition("Frankfurt");
    EXPECT_EQ(
        mehrdeutig("Frankfurt", frankfurt),
        "»Frankfurt« passt zu mehreren Orten: »Frankfurt am Main, Hessen, Deutschland«, »Frankfurt (Oder), "
        "Brandenburg, Deutschland«, »Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland«, "
        "»Frankfurt-Egelsbach Airport (EDFE), Egelsbach, Deutschland« und ein weiterer");
}

} // namespace
