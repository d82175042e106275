// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include "Csvschreiber.h"
#include "GeoJsonschreiber.h"
#include "Jsonschreiber.h"
#include "Reiseausgabe.h"
#include "Textschreiber.h"

#include <stdexcept>

namespace grosskreis {

namespace {

// This library's writer for the format; nothing for GPX.
std::unique_ptr<Dokumentschreiber> eigenerSchreiber(const Ausgabeoptionen& o)
{
    if (o.reisen)
        return reiseschreiber(o);
    switch (o.format) {
    case Format::Text:
        return std::make_unique<Textschreiber>(o);
    case Format::Csv:
        return std::make_unique<Csvschreiber>(o);
    case Format::Json:
        return std::make_unique<Jsonschreiber>(o);
    case Format::GeoJson:
        return std::make_unique<GeoJsonschreiber>(o);
    case Format::Gpx:
        break;
    }
    return nullptr;
}

} // namespace

std::optional<Format> formatAus(std::string_view name)
{
    if (name == "text")
        return Format::Text;
    if (name == "csv")
        return Format::Csv;
    if (name == "json")
        return Format::Json;
    if (name == "geojson")
        return Format::GeoJson;
    if (name == "gpx")
        return Format::Gpx;
    return std::nullopt;
}

Ausgabe::Ausgabe(Ausgabeoptionen optionen, std::unique_ptr<Dokumentschreiber> gpx)
    : optionen_(std::move(optionen)), schreiber_(std::move(gpx))
{
    if (optionen_.format == Format::Gpx && !schreiber_)
        throw std::invalid_argument("GPX braucht einen Dokumentschreiber.");
    if (!schreiber_)
        schreiber_ = eigenerSchreiber(optionen_);
    puffer_.reserve(64 * 1024 + 4096);
}

Ausgabe::~Ausgabe() = default;

void Dokumentschreiber::satz(std::string&, std::uint64_t, const Feldsatz&)
{
    throw std::logic_error("Dieser Schreiber schreibt nur Routen.");
}

bool Ausgabe::brauchtRoute() const
{
    return optionen_.format != Format::Text || optionen_.wgs84 || optionen_.loxodrome ||
           optionen_.missweisung.has_value() || sammler_;
}

void Ausgabe::ergebnis(const Ergebnis& texte)
{
    puffer_ += texte.Kurs;
    puffer_ += '\t';
    puffer_ += texte.Entfernung;
    puffer_ += '\n';
}

} // namespace grosskreis
