// SPDX-License-Identifier: GPL-3.0-or-later
// The place finder on the real data: libgeonames' towns under de_DE.UTF-8
// and the built-in airports.

#include "Faltung.h"
#include "Fehler.h"
#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"

#include <geonames.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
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

// --- The data ----------------------------------------------------------------

TEST(Ortsdaten, AlleStaedteUndFlughaefen)
{
    EXPECT_EQ(staedte().size(), 24361u);
    const std::vector<Ort> f = flughaefen(eingebauteFlughaefen());
    EXPECT_EQ(f.size(), 5210u);
    EXPECT_EQ(std::count_if(f.begin(), f.end(), [](const Ort& o) { return !o.iata.empty(); }), 4517);
    EXPECT_EQ(ortsverzeichnis().orte().size(), 24361u + 5210u);
}

// The towns are read field by field from libgeonames' own records; they
// must say what the library's getters say in the same language (which
// follow the process's locale).
TEST(Ortsdaten, WieDieGetterDerBibliothek)
{
    const std::vector<Ort> alle = staedte();
    ASSERT_STREQ(std::setlocale(LC_ALL, ""), "de_DE.UTF-8");
    ASSERT_EQ(alle.size(), static_cast<std::size_t>(geonames_get_n_cities()));
    for (gint i = 0; i < geonames_get_n_cities(); ++i) {
        GeonamesCity* s = geonames_get_city(i);
        const Ort& o = alle[static_cast<std::size_t>(i)];
        ASSERT_EQ(o.name, geonames_city_get_name(s)) << i;
        ASSERT_EQ(o.region, geonames_city_get_state(s)) << i;
        ASSERT_EQ(o.land, geonames_city_get_country(s)) << i;
        ASSERT_EQ(o.landcode, geonames_city_get_country_code(s)) << i;
        ASSERT_EQ(o.einwohner, geonames_city_get_population(s)) << i;
        ASSERT_EQ(o.position.breite, geonames_city_get_latitude(s)) << i;
        ASSERT_EQ(o.position.laenge, geonames_city_get_longitude(s)) << i;
        geonames_city_free(s);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(Ortsdaten, UnterCDieEigenenNamen)
{
    const std::string vorher = std::getenv("LC_ALL");
    setenv("LC_ALL", "C", 1);
    const std::vector<Ort> c = staedte();
    setenv("LC_ALL", vorher.c_str(), 1);
    const auto koeln = std::find_if(c.begin(), c.end(), [](const Ort& o) { return o.einwohner == 963395; });
    ASSERT_NE(koeln, c.end());
    EXPECT_EQ(bezeichnung(*koeln), "Cologne, North Rhine-Westphalia, Germany");
    EXPECT_EQ(koeln->eigenname, "");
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
    // An exact name beats a beginning, however large.
    {"ganzer_Name_vor_Anfang",
     "York",
     {"York, England, Vereinigtes Königreich", "York, Pennsylvania, Vereinigte Staaten",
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
    // Both a code and a word: in capitals the code first, otherwise the
    // town of exactly that name.
    {"Code_und_Stadt_gross",
     "UFA",
     {"Ufa International Airport (UFA/UWUU), Ufa, Russland", "Ufa, Baschkortostan, Russland"}},
    {"Code_und_Stadt_klein",
     "Ufa",
     {"Ufa, Baschkortostan, Russland", "Ufa International Airport (UFA/UWUU), Ufa, Russland"}},
    {"ICAO_und_Stadt",
     "Lima",
     {"Lima, Lima, Peru", "Lima, Ohio, Vereinigte Staaten",
      "Jorge Chávez International Airport (LIM/SPIM), Lima, Peru"}},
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
    // Names may have digits; a text without other letters than those of
    // positions keeps the position reader's message.
    const Ortsangabe marseille = leseOrtOderPosition("Marseille 01");
    ASSERT_TRUE(marseille.ort);
    EXPECT_EQ(marseille.ort->name, "Marseille 01");
    for (const char* text : {"", "95 8", "N 95 E 8", "49,5,8"}) {
        try {
            leseOrtOderPosition(text);
            ADD_FAILURE() << text;
        } catch (const Fehler& f) {
            EXPECT_FALSE(f.meldung().starts_with("Kein Ort")) << f.meldung();
        }
    }
    try {
        leseOrtOderPosition("Speyer 2");
        FAIL();
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.meldung().starts_with("Kein Ort gefunden für »Speyer 2«")) << f.meldung();
    }
}

} // namespace
