// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geonamesbibliothek.h"

#include <geonames.h>

#include <dlfcn.h>

#include <bit>
#include <stdexcept>
#include <string>

namespace grosskreis::suche {

namespace {

struct Geladen {
    void* bibliothek;
    std::string fehler; // why it could not be opened
};

// Opened once, by the first caller on any thread, and kept for the
// program's life; a failure is thrown to every caller.
void* bibliothek()
{
    static const Geladen geladen = [] {
        void* const b = dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL);
        const char* const fehler = b ? nullptr : dlerror();
        return Geladen{b, fehler ? fehler : "libgeonames.so.0 nicht geladen"};
    }();
    if (!geladen.bibliothek)
        throw std::runtime_error(geladen.fehler);
    return geladen.bibliothek;
}

// The library's own function of that name, as `F` (the type of its
// declaration in geonames.h).
template <typename F> F* eigene(F&, const char* name)
{
    void* const f = dlsym(bibliothek(), name);
    if (!f)
        throw std::runtime_error(std::string("libgeonames.so.0: ") + name + " fehlt");
    return std::bit_cast<F*>(f);
}

} // namespace

void ladeGeonames()
{
    bibliothek();
}

} // namespace grosskreis::suche

// The library's own function `name`, to be looked up once.
#define EIGENE(name) grosskreis::suche::eigene(name, #name)

extern "C" {

gint geonames_get_n_cities(void)
{
    static auto* const f = EIGENE(geonames_get_n_cities);
    return f();
}

GeonamesCity* geonames_get_city(gint index)
{
    static auto* const f = EIGENE(geonames_get_city);
    return f(index);
}

void geonames_city_free(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_free);
    f(city);
}

const gchar* geonames_city_get_name(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_name);
    return f(city);
}

const gchar* geonames_city_get_state(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_state);
    return f(city);
}

const gchar* geonames_city_get_country(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_country);
    return f(city);
}

const gchar* geonames_city_get_country_code(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_country_code);
    return f(city);
}

guint geonames_city_get_population(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_population);
    return f(city);
}

gdouble geonames_city_get_latitude(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_latitude);
    return f(city);
}

gdouble geonames_city_get_longitude(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_longitude);
    return f(city);
}

const gchar* geonames_city_get_timezone(GeonamesCity* city)
{
    static auto* const f = EIGENE(geonames_city_get_timezone);
    return f(city);
}

} // extern "C"
