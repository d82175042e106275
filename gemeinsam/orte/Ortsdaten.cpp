// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsdaten.h"

#include "Faltung.h"
#include "Fehler.h"
#include "Flughafendaten.h"
#include "Positionstext.h"

#include "Katalog.h"

#include <geonames.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

namespace grosskreis {

namespace {

// libgeonames' German catalogue, read once (thread-safe) and kept for the
// program's life; empty where libgeonames-common is missing.
const Katalog& deutsch()
{
    static const Katalog katalog = leseKatalog(deutscherGeonamesKatalog());
    return katalog;
}

// The German name of a message id of libgeonames (a town's GeoNames id,
// "CC.state", "CC"), or nothing.
std::optional<std::string> uebersetzung(std::string_view id)
{
    const auto t = deutsch().uebersetzung(id);
    if (!t || t->empty())
        return std::nullopt;
    return std::string(*t);
}

// data/orte/deutsche_namen.tsv: per GeoNames id the German name and the
// data's own name it is meant for.
struct ZusatzName {
    std::string_view deutsch;
    std::string_view eigen;
};
std::map<std::string_view, ZusatzName, std::less<>> zusatznamen()
{
    std::map<std::string_view, ZusatzName, std::less<>> namen;
    const std::string_view datei = namensdaten();
    for (std::size_t anfang = 0; anfang < datei.size();) {
        const std::size_t ende = std::min(datei.find('\n', anfang), datei.size());
        const std::string_view zeile = datei.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.empty() || zeile.front() == '#')
            continue;
        const std::size_t tab1 = zeile.find('\t'), tab2 = zeile.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos)
            throw std::runtime_error("Namensdaten: unerwartete Zeile »" + std::string(zeile) + "«");
        namen.emplace(zeile.substr(0, tab1),
                      ZusatzName{zeile.substr(tab1 + 1, tab2 - tab1 - 1), zeile.substr(tab2 + 1)});
    }
    return namen;
}

// A town as libgeonames stores it: a GVariant "(sssssssudd)" with the
// GeoNames id, name, state code, state, country code, country, time zone,
// population, latitude and longitude. Its getters translate name, state and
// country by the message ids id, "CC.state" and "CC"; read field by field
// here, because each getter parses a format string, which made reading all
// towns three times as slow. Test_orte checks against the getters.
constexpr const char* kStadtTyp = "(sssssssudd)";

std::string_view feld(GVariant* stadt, gsize k)
{
    GVariant* wert = g_variant_get_child_value(stadt, k);
    // The strings live in the library's data as long as the program runs.
    const std::string_view s = g_variant_get_string(wert, nullptr);
    g_variant_unref(wert);
    return s;
}

template <typename T> T zahlfeld(GVariant* stadt, gsize k, T (*lies)(GVariant*))
{
    GVariant* wert = g_variant_get_child_value(stadt, k);
    const T x = lies(wert);
    g_variant_unref(wert);
    return x;
}

// The names of states and countries by their message ids, each translated
// once, with the data's own name where it differs.
class Namen {
public:
    struct Paar {
        std::string uebersetzt;
        std::string eigen; // empty where the same
    };
    // The pair for `id`; `eigen()` gives the data's own name the first time.
    template <typename Eigen> const Paar& fuer(const std::string& id, Eigen eigen)
    {
        auto it = namen_.find(id);
        if (it == namen_.end()) {
            std::string e(eigen());
            std::optional<std::string> u = uebersetzung(id);
            Paar p = u && *u != e ? Paar{std::move(*u), std::move(e)} : Paar{std::move(e), {}};
            it = namen_.emplace(id, std::move(p)).first;
        }
        return it->second;
    }

private:
    std::map<std::string, Paar, std::less<>> namen_;
};

using Zusatznamen = std::map<std::string_view, ZusatzName, std::less<>>;

// A town's German name: from the table where it is meant for this town,
// else from the catalogue, else its own.
std::string deutscherName(std::string_view id, std::string_view eigen, const Zusatznamen& zusatz)
{
    if (const auto z = zusatz.find(id); z != zusatz.end() && z->second.eigen == eigen)
        return std::string(z->second.deutsch);
    return uebersetzung(id).value_or(std::string(eigen));
}

void fuelleAusFeldern(Ort& o, GVariant* s, Namen& namen, const Zusatznamen& zusatz)
{
    const std::string_view eigen = feld(s, 1);
    o.name = deutscherName(feld(s, 0), eigen, zusatz);
    if (o.name != eigen)
        o.eigenname = eigen;
    o.landcode = feld(s, 4);
    const Namen::Paar& region =
        namen.fuer(o.landcode + "." + std::string(feld(s, 2)), [&] { return feld(s, 3); });
    o.region = region.uebersetzt;
    o.regionEigen = region.eigen;
    const Namen::Paar& land = namen.fuer(o.landcode, [&] { return feld(s, 5); });
    o.land = land.uebersetzt;
    o.landEigen = land.eigen;
    o.zeitzone = feld(s, 6);
    o.einwohner = zahlfeld<guint32>(s, 7, g_variant_get_uint32);
    o.position = {zahlfeld<double>(s, 8, g_variant_get_double), zahlfeld<double>(s, 9, g_variant_get_double)};
}

// Through the library's own getters, should its layout ever differ.
void fuelleAusGettern(Ort& o, GeonamesCity* s)
{
    o.name = geonames_city_get_name(s);
    o.region = geonames_city_get_state(s);
    o.land = geonames_city_get_country(s);
    o.landcode = geonames_city_get_country_code(s);
    o.einwohner = geonames_city_get_population(s);
    o.position = {geonames_city_get_latitude(s), geonames_city_get_longitude(s)};
    // The zone's text belongs to the record, which is freed: kept once per
    // zone for the program's life.
    static std::mutex sperre;
    static std::set<std::string, std::less<>> zonen;
    const std::lock_guard gesperrt(sperre);
    o.zeitzone = *zonen.emplace(geonames_city_get_timezone(s)).first;
}

// The fields of one line of the airport file.
std::vector<std::string_view> felder(std::string_view zeile)
{
    std::vector<std::string_view> f;
    for (std::size_t anfang = 0;;) {
        const std::size_t tab = zeile.find('\t', anfang);
        f.push_back(zeile.substr(anfang, tab - anfang));
        if (tab == std::string_view::npos)
            return f;
        anfang = tab + 1;
    }
}

double grad(std::string_view text, double grenze, std::string_view zeile)
{
    double x = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (fehler != std::errc() || ende != text.data() + text.size() || !(std::abs(x) <= grenze))
        throw std::runtime_error("Flughafendaten: ungültige Koordinate in »" + std::string(zeile) + "«");
    return x;
}

} // namespace

namespace {

void haengeStaedteAn(std::vector<Ort>& orte)
{
    const gint anzahl = geonames_get_n_cities();
    Namen namen;
    const Zusatznamen zusatz = zusatznamen();
    for (gint i = 0; i < anzahl; ++i) {
        GeonamesCity* s = geonames_get_city(i);
        if (!s)
            continue;
        Ort& o = orte.emplace_back();
        if (g_variant_is_of_type(s, G_VARIANT_TYPE(kStadtTyp)))
            fuelleAusFeldern(o, s, namen, zusatz);
        else
            fuelleAusGettern(o, s);
        geonames_city_free(s);
    }
}

// What a text holds besides separators: letters (any character of a word
// but an ASCII digit) and digits.
struct Zeichenarten {
    bool buchstaben = false;
    bool ziffern = false;
};

Zeichenarten zeichenarten(std::string_view text)
{
    Zeichenarten z;
    for (const std::string& w : woerter(text))
        for (const char c : w)
            (c >= '0' && c <= '9' ? z.ziffern : z.buchstaben) = true;
    return z;
}

// The labels "»a«, »b« und »c«" (or "oder"), and "und N weitere" for
// those left out ("und ein weiterer").
std::string aufzaehlung(const std::vector<const Ort*>& orte, std::size_t weitere, std::string_view letzter)
{
    std::string liste;
    for (std::size_t i = 0; i < orte.size(); ++i) {
        if (i > 0)
            liste += i + 1 == orte.size() && weitere == 0 ? letzter : ", ";
        liste += "»" + bezeichnung(*orte[i]) + "«";
    }
    if (weitere > 0)
        liste +=
            weitere == 1 ? std::string(" und ein weiterer") : " und " + std::to_string(weitere) + " weitere";
    return liste;
}

// The places a text that names none may have meant: the airport whose code
// its letters are ("(FRA)", "FRA."), then the best matches by beginnings.
std::vector<const Ort*> vorschlaege(std::string_view text)
{
    constexpr std::size_t kVorschlaege = 3;
    std::string buchstaben;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            buchstaben += c;
        else if (c != ' ' && c != '.' && c != '(' && c != ')' && c != '"' && c != '\'')
            buchstaben = "-"; // not only a code in brackets, quotes or with a point
    std::vector<const Ort*> v;
    if (buchstaben != text && (buchstaben.size() == 3 || buchstaben.size() == 4))
        if (const Ort* o = ortsverzeichnis().waehle(buchstaben).ort; o && o->art == Ort::Art::Flughafen)
            v.push_back(o);
    for (const Ort* o : ortsverzeichnis().suche(text, kVorschlaege))
        if (v.size() < kVorschlaege && std::find(v.begin(), v.end(), o) == v.end())
            v.push_back(o);
    return v;
}

std::string keinOrt(std::string_view text)
{
    const std::string anfang = "Kein Ort gefunden für »" + std::string(text) + "«";
    if (hatFremdeBytes(text))
        return anfang + ": Steuerzeichen und Bytes, die kein UTF-8 sind, stehen in keinem Namen";
    if (const std::vector<const Ort*> v = vorschlaege(text); !v.empty())
        return anfang + " – meinten Sie " + aufzaehlung(v, 0, " oder ") + "?";
    return anfang + ": weder eine Stadt noch ein Flughafen dieses Namens oder Codes";
}

} // namespace

std::vector<Ort> staedte()
{
    std::vector<Ort> orte;
    orte.reserve(static_cast<std::size_t>(std::max(geonames_get_n_cities(), 0)));
    haengeStaedteAn(orte);
    return orte;
}

std::vector<Ort> flughaefen(std::string_view datei)
{
    // The countries in German as libgeonames' catalogue has them, else as
    // the file has them.
    Namen namen;
    std::map<std::string, std::string, std::less<>> englisch;

    std::vector<Ort> orte;
    orte.reserve(static_cast<std::size_t>(std::count(datei.begin(), datei.end(), '\n')));
    for (std::size_t anfang = 0; anfang < datei.size();) {
        std::size_t ende = datei.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = datei.size();
        const std::string_view zeile = datei.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.empty() || zeile.front() == '#')
            continue;
        const std::vector<std::string_view> f = felder(zeile);
        if (f[0] == "L" && f.size() == 3) {
            englisch.emplace(f[1], f[2]);
            continue;
        }
        if (f[0] != "F" || f.size() != 10 || (f[1] != "G" && f[1] != "M"))
            throw std::runtime_error("Flughafendaten: unerwartete Zeile »" + std::string(zeile) + "«");
        Ort& o = orte.emplace_back();
        o.art = Ort::Art::Flughafen;
        o.gross = f[1] == "G";
        o.iata = f[2];
        o.icao = f[3];
        o.icao2 = f[4];
        o.landcode = f[5];
        o.position = {grad(f[6], 90, zeile), grad(f[7], 180, zeile)};
        o.name = f[8];
        o.region = f[9];
        const Namen::Paar& land = namen.fuer(o.landcode, [&] {
            const auto e = englisch.find(o.landcode);
            return e != englisch.end() ? e->second : o.landcode;
        });
        o.land = land.uebersetzt;
        o.landEigen = land.eigen;
    }
    return orte;
}

std::string_view eingebauteFlughaefen()
{
    return flughafendaten();
}

const Ortsverzeichnis& ortsverzeichnis()
{
    static const Ortsverzeichnis verzeichnis([] {
        // One block for all, written once: every page touched costs.
        std::vector<Ort> luft = flughaefen(eingebauteFlughaefen());
        std::vector<Ort> orte;
        orte.reserve(static_cast<std::size_t>(std::max(geonames_get_n_cities(), 0)) + luft.size());
        haengeStaedteAn(orte);
        // An airport's country named as its towns name it.
        std::map<std::string, std::pair<std::string, std::string>, std::less<>> laender;
        for (const Ort& o : orte)
            laender.try_emplace(o.landcode, o.land, o.landEigen);
        for (Ort& f : luft) {
            if (const auto l = laender.find(f.landcode); l != laender.end())
                std::tie(f.land, f.landEigen) = l->second;
            orte.push_back(std::move(f));
        }
        return orte;
    }());
    return verzeichnis;
}

Ortsangabe leseOrtOderPosition(std::string_view text, bool streng)
{
    try {
        Ortsangabe a;
        a.position = lesePosition(text);
        return a;
    } catch (const Fehler&) {
        const Zeichenarten z = zeichenarten(text);
        if (z.buchstaben) {
            const Ortswahl w = ortsverzeichnis().waehle(text);
            if (w.ort) {
                Ortsangabe a{w.ort->position, w.ort, w.art, w.ebenso, w.ebensoAlle};
                if (streng && !a.ebenso.empty())
                    throw Fehler(mehrdeutig(text, a));
                return a;
            }
        }
        if (z.ziffern || !z.buchstaben)
            throw;
        throw Fehler(keinOrt(text));
    }
}

std::string mehrdeutig(std::string_view text, const Ortsangabe& angabe)
{
    if (!angabe.ort || angabe.ebenso.empty())
        return {};
    std::vector<const Ort*> alle{angabe.ort};
    alle.insert(alle.end(), angabe.ebenso.begin(), angabe.ebenso.end());
    return "»" + std::string(text) + "« passt zu mehreren Orten: " +
           aufzaehlung(alle, angabe.ebensoAlle - angabe.ebenso.size(), " und ");
}

std::string auswahlhinweis(std::string_view text, const Ortsangabe& angabe)
{
    const std::string m = mehrdeutig(text, angabe);
    return m.empty() ? m : "Hinweis: " + m + "; genommen ist der erste";
}

} // namespace grosskreis
