// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of Feldsatz.h: one class for text, csv, json and geojson, since
// the four differ only in how a field and a record are framed.
#include "Feldsatz.h"

#include "Jsonsatz.h"
#include "Maskierung.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace grosskreis {

std::vector<Satzgruppe> kurszielgruppen(const Ausgabeoptionen& o)
{
    std::vector<Satzgruppe> g{Satzgruppe::Kurseingabe, Satzgruppe::Kursziel};
    if (o.loxodrome)
        g.push_back(Satzgruppe::Loxodromenziel);
    if (o.wgs84)
        g.push_back(Satzgruppe::Wgs84ziel);
    if (o.wgs84 && o.loxodrome)
        g.push_back(Satzgruppe::Wgs84Loxodromenziel);
    g.push_back(Satzgruppe::Hinweis);
    return g;
}

std::vector<Satzgruppe> standortgruppen()
{
    return {Satzgruppe::Position, Satzgruppe::Standort};
}

std::span<const char* const> felderDer(Satzgruppe g)
{
    for (const Satzgruppeneintrag& e : kSatzgruppen)
        if (e.gruppe == g)
            return e.felder;
    return {};
}

namespace {

bool imText(Satzgruppe g)
{
    for (const Satzgruppeneintrag& e : kSatzgruppen)
        if (e.gruppe == g)
            return e.imText;
    return false;
}

class Feldschreiber final : public Dokumentschreiber {
public:
    Feldschreiber(const Ausgabeoptionen& o, std::vector<Satzgruppe> gruppen)
        : format_(o.format), trenner_(o.trenner)
    {
        for (const Satzgruppe g : gruppen)
            for (const char* name : felderDer(g)) {
                namen_.push_back(name);
                imText_.push_back(imText(g));
            }
    }

    void anfang(std::string& ziel) override
    {
        if (format_ == Format::Csv) {
            ziel += kZeilenfeld;
            for (const char* name : namen_) {
                ziel += ',';
                ziel += name;
            }
            ziel += ',';
            ziel += kFehlerfeld;
            ziel += "\r\n";
        } else if (format_ == Format::GeoJson) {
            ziel += "{\"type\":\"FeatureCollection\",\"features\":[\n";
        }
    }

    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override
    {
        throw std::logic_error("Dieser Schreiber schreibt keine Routen.");
    }

    void satz(std::string& ziel, std::uint64_t zeile, const Feldsatz& satz) override
    {
        if (satz.werte.size() != namen_.size())
            throw std::logic_error("Feldsatz mit falscher Zahl von Werten");
        switch (format_) {
        case Format::Text:
            text(ziel, satz);
            break;
        case Format::Csv:
            csv(ziel, zeile, satz);
            break;
        case Format::Json:
            json(ziel, zeile, satz);
            ziel += '\n';
            break;
        case Format::GeoJson:
            beginneFeature(ziel);
            ziel += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[";
            zahl(ziel, feldzahl(satz.punkt.laenge, kMillionstel), "null");
            ziel += ',';
            zahl(ziel, feldzahl(satz.punkt.breite, kMillionstel), "null");
            ziel += "]},\"properties\":";
            json(ziel, zeile, satz);
            ziel += '}';
            break;
        case Format::Gpx:
            break;
        }
    }

    void fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        switch (format_) {
        case Format::Text:
            ziel += "Fehler: ";
            haengeSichtbarAn(ziel, meldung);
            ziel += '\n';
            break;
        case Format::Csv:
            ziel += std::to_string(zeile);
            ziel.append(namen_.size() + 1, ',');
            haengeCsvFeldAn(ziel, sichtbar(meldung));
            ziel += "\r\n";
            break;
        case Format::Json:
            fehlerJson(ziel, zeile, meldung);
            ziel += '\n';
            break;
        case Format::GeoJson:
            beginneFeature(ziel);
            ziel += "{\"type\":\"Feature\",\"geometry\":null,\"properties\":";
            fehlerJson(ziel, zeile, meldung);
            ziel += '}';
            break;
        case Format::Gpx:
            break;
        }
    }

    void ende(std::string& ziel) override
    {
        if (format_ == Format::GeoJson)
            ziel += ersterSatz_ ? "]}\n" : "\n]}\n";
    }

private:
    static void zahl(std::string& ziel, const Feldwert& w, std::string_view leer)
    {
        char puffer[kZahlPlatz];
        char* ende = schreibeZahlMitPunkt(puffer, w.zahl, w.stellen);
        if (ende)
            ziel.append(puffer, static_cast<std::size_t>(ende - puffer));
        else
            ziel += leer;
    }

    void text(std::string& ziel, const Feldsatz& satz) const
    {
        bool erstes = true;
        for (std::size_t i = 0; i < namen_.size(); ++i) {
            if (!imText_[i])
                continue;
            if (!erstes)
                ziel += '\t';
            erstes = false;
            const Feldwert& w = satz.werte[i];
            switch (w.art) {
            case Feldwert::Art::Zahl: {
                const std::size_t vorher = ziel.size();
                zahl(ziel, w, "-");
                if (const std::size_t punkt = ziel.find('.', vorher); punkt != std::string::npos)
                    ziel.replace(punkt, 1, trenner_);
                break;
            }
            case Feldwert::Art::Wahr:
                ziel += "ja";
                break;
            case Feldwert::Art::Falsch:
                ziel += "nein";
                break;
            case Feldwert::Art::Text:
                haengeSichtbarAn(ziel, w.text);
                break;
            case Feldwert::Art::Nichts:
                ziel += '-';
                break;
            }
        }
        ziel += '\n';
    }

    void csv(std::string& ziel, std::uint64_t zeile, const Feldsatz& satz) const
    {
        ziel += std::to_string(zeile);
        for (const Feldwert& w : satz.werte) {
            ziel += ',';
            switch (w.art) {
            case Feldwert::Art::Zahl:
                zahl(ziel, w, "");
                break;
            case Feldwert::Art::Wahr:
                ziel += "true";
                break;
            case Feldwert::Art::Falsch:
                ziel += "false";
                break;
            case Feldwert::Art::Text:
                haengeCsvFeldAn(ziel, sichtbar(w.text));
                break;
            case Feldwert::Art::Nichts:
                break;
            }
        }
        ziel += ",\r\n";
    }

    void json(std::string& ziel, std::uint64_t zeile, const Feldsatz& satz) const
    {
        ziel += "{\"";
        ziel += kZeilenfeld;
        ziel += "\":";
        ziel += std::to_string(zeile);
        for (std::size_t i = 0; i < namen_.size(); ++i) {
            ziel += ",\"";
            ziel += namen_[i];
            ziel += "\":";
            const Feldwert& w = satz.werte[i];
            switch (w.art) {
            case Feldwert::Art::Zahl:
                zahl(ziel, w, "null");
                break;
            case Feldwert::Art::Wahr:
                ziel += "true";
                break;
            case Feldwert::Art::Falsch:
                ziel += "false";
                break;
            case Feldwert::Art::Text:
                haengeJsonTextAn(ziel, w.text);
                break;
            case Feldwert::Art::Nichts:
                ziel += "null";
                break;
            }
        }
        ziel += '}';
    }

    static void fehlerJson(std::string& ziel, std::uint64_t zeile, std::string_view meldung)
    {
        ziel += "{\"";
        ziel += kZeilenfeld;
        ziel += "\":";
        ziel += std::to_string(zeile);
        ziel += ",\"";
        ziel += kFehlerfeld;
        ziel += "\":";
        haengeJsonTextAn(ziel, meldung);
        ziel += '}';
    }

    void beginneFeature(std::string& ziel)
    {
        if (!ersterSatz_)
            ziel += ",\n";
        ersterSatz_ = false;
    }

    Format format_;
    std::string trenner_;
    std::vector<const char*> namen_;
    std::vector<bool> imText_;
    bool ersterSatz_ = true;
};

} // namespace

std::unique_ptr<Dokumentschreiber> feldschreiber(const Ausgabeoptionen& o, std::vector<Satzgruppe> gruppen)
{
    if (o.format == Format::Gpx)
        throw std::invalid_argument("Diese Antworten gibt es nicht als GPX.");
    return std::make_unique<Feldschreiber>(o, std::move(gruppen));
}

} // namespace grosskreis
