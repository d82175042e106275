// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsdaten.h"

#include "Faltung.h"
#include "Fehler.h"
#include "Flughafendaten.h"
#include "Positionstext.h"

#include <geonames.h>
#include <libintl.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace grosskreis {

namespace {

// libgeonames translates its names with gettext in the calling thread's
// locale for messages. For the length of its life this thread takes that
// locale from the environment, so that the names follow the user's language
// even in a program that never called setlocale() (the command line). Where
// the environment names a locale the system lacks, the thread keeps its own.
class SpracheDerUmgebung {
public:
    SpracheDerUmgebung() : neu_(newlocale(LC_MESSAGES_MASK, "", static_cast<locale_t>(nullptr)))
    {
        if (neu_)
            alt_ = uselocale(neu_);
    }
    ~SpracheDerUmgebung()
    {
        if (neu_) {
            uselocale(alt_);
            freelocale(neu_);
        }
    }
    SpracheDerUmgebung(const SpracheDerUmgebung&) = delete;
    SpracheDerUmgebung& operator=(const SpracheDerUmgebung&) = delete;

private:
    locale_t neu_;
    locale_t alt_ = nullptr;
};

constexpr const char* kDomaene = "geonames";

// The translation of a message id of libgeonames, or nothing.
std::optional<std::string> uebersetzung(const std::string& id)
{
    const char* t = g_dgettext(kDomaene, id.c_str());
    if (t == id || t == nullptr)
        return std::nullopt;
    return std::string(t);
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

void fuelleAusFeldern(Ort& o, GVariant* s, Namen& namen)
{
    const std::string id(feld(s, 0));
    const std::string_view eigen = feld(s, 1);
    o.name = uebersetzung(id).value_or(std::string(eigen));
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
    const SpracheDerUmgebung sprache;
    bind_textdomain_codeset(kDomaene, "UTF-8");
    const gint anzahl = geonames_get_n_cities();
    Namen namen;
    for (gint i = 0; i < anzahl; ++i) {
        GeonamesCity* s = geonames_get_city(i);
        if (!s)
            continue;
        Ort& o = orte.emplace_back();
        if (g_variant_is_of_type(s, G_VARIANT_TYPE(kStadtTyp)))
            fuelleAusFeldern(o, s, namen);
        else
            fuelleAusGettern(o, s);
        geonames_city_free(s);
    }
}

// A position's letters are the hemispheres and d for degrees; any other
// letter, or one beyond ASCII, means a name.
enum class Buchstaben { Keine, WieInPositionen, Andere };

Buchstaben buchstaben(std::string_view text)
{
    Buchstaben b = Buchstaben::Keine;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            b = std::string_view("NSEWOdD").find(c) == std::string_view::npos
                    ? Buchstaben::Andere
                    : std::max(b, Buchstaben::WieInPositionen);
    for (const std::string& w : woerter(text))
        if (std::any_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            b = Buchstaben::Andere;
    return b;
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
    // The countries in the user's language as libgeonames has them, else
    // as the file has them.
    const SpracheDerUmgebung sprache;
    bind_textdomain_codeset(kDomaene, "UTF-8");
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

Ortsangabe leseOrtOderPosition(std::string_view text)
{
    try {
        return {lesePosition(text), nullptr};
    } catch (const Fehler&) {
        const Buchstaben b = buchstaben(text);
        if (b == Buchstaben::Keine)
            throw;
        if (const Ort* ort = ortsverzeichnis().bester(text))
            return {ort->position, ort};
        if (b == Buchstaben::WieInPositionen)
            throw;
        throw Fehler("Kein Ort gefunden für »" + std::string(text) +
                     "«: weder eine Stadt noch ein Flughafen dieses Namens oder Codes");
    }
}

} // namespace grosskreis
