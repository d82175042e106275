// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reiseausgabe.h"

#include "Jsonsatz.h"
#include "Konventionen.h"
#include "Maskierung.h"
#include "Reise.h"
#include "Satz.h"
#include "Textschreiber.h"
#include "Zahltext.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace grosskreis {

namespace {

std::string dump(const Json& j)
{
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A number as the single answer writes it, or null where it is not finite.
Json zahlJson(double x, int stellen = kHundertstel)
{
    const std::string s = zahlMitPunkt(x, stellen);
    return s.empty() ? Json(nullptr) : Json::parse(s);
}

Json wertJson(const Wert& v)
{
    switch (v.art) {
    case Wert::Zahl:
        return zahlJson(v.zahl, v.stellen);
    case Wert::Wahr:
        return true;
    case Wert::Falsch:
        return false;
    case Wert::Nichts:
        break;
    }
    return nullptr;
}

Json textOderNull(std::string_view text)
{
    return text.empty() ? Json(nullptr) : Json(std::string(text));
}

[[noreturn]] void nurReisen()
{
    throw std::logic_error("a journey's writer takes journeys only");
}

// The arrival at station `i`, where the journey has times.
const Ankunft* ankunft(const Reise& r, std::size_t i)
{
    return r.ankuenfte.size() == r.stationen.size() ? &r.ankuenfte[i] : nullptr;
}

// The magnetic course of a leg: its initial course less the variation at
// its start, rounded as courses are.
double mwKurs(const Route& route, const Missweisung& mw)
{
    return kursGerundet(mw.magnetischerKurs(route.kurs(), route.startpunkt()));
}

// Leg `i` of a journey with its fields in the order of the csv record; with
// the journey's number first where `reise` holds it. With the variation
// (`mw`), kMwKursfeld follows the fields of its group.
Json etappensatz(const Reise& r, std::size_t i, const std::vector<Feldgruppe>& gruppen,
                 std::optional<std::uint64_t> reise, const std::optional<Missweisung>& mw)
{
    Json j = Json::object();
    if (reise)
        j[kReisefeld] = *reise;
    j[kEtappenfeld] = i + 1;
    const Station &von = r.stationen[i], &nach = r.stationen[i + 1];
    j[kStationsnamenFelder[0]] = von.name;
    j[kStationsnamenFelder[1]] = nach.name;
    const Etappe& e = r.etappen[i];
    const Ortsnamen orte{von.ort, nach.ort, von.treffer, nach.treffer};
    Gruppenwerte werte;
    for (const Feldgruppe g : gruppen) {
        const std::span<const char* const> felder = felderDer(g);
        if (istTextgruppe(g)) {
            std::size_t k = 0;
            for (const std::string_view text : texteDer(g, orte))
                j[felder[k++]] = textOderNull(text);
            continue;
        }
        const std::size_t n = e.route ? werteDerGruppe(g, *e.route, werte, mw) : 0;
        for (std::size_t k = 0; k < felder.size(); ++k)
            j[felder[k]] = k < n ? wertJson(werte[k]) : Json(nullptr);
        if (g == Feldgruppe::Missweisung)
            j[kMwKursfeld] = e.route && mw ? zahlJson(mwKurs(*e.route, *mw)) : Json(nullptr);
    }
    const Ankunft* a = ankunft(r, i + 1);
    const Json werteDanach[] = {
        zahlJson(e.bisherKm),
        a ? zahlJson(a->stunden) : Json(nullptr),
        a ? textOderNull(a->ortszeit) : Json(nullptr),
        a ? textOderNull(a->utc) : Json(nullptr),
        a ? textOderNull(a->zeitzone) : Json(nullptr),
        textOderNull(e.fehler),
    };
    static_assert(std::size(werteDanach) == std::size(kEtappenFelder));
    for (std::size_t k = 0; k < std::size(kEtappenFelder); ++k)
        j[kEtappenFelder[k]] = werteDanach[k];
    return j;
}

// The groups of the single answer a journey's leg carries: those the
// options ask for, with the places.
std::vector<Feldgruppe> etappengruppen(Ausgabeoptionen o)
{
    o.orte = true;
    o.id = false;
    return gefragteGruppen(o);
}

class Reisetext : public Dokumentschreiber {
public:
    explicit Reisetext(const Ausgabeoptionen& o)
        : einzeln_(einzeln(o)), trenner_(o.trenner), missweisung_(missweisungDer(o))
    {
    }

    void anfang(std::string&) override {}
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override { nurReisen(); }
    void fehler(std::string& ziel, std::string& meldungen, std::uint64_t zeile, std::string_view meldung,
                std::string_view id) override
    {
        einzeln_.fehler(ziel, meldungen, zeile, meldung, id);
    }
    void ende(std::string&) override {}
    void reise(std::string& ziel, std::uint64_t, const Reise& r) override
    {
        for (std::size_t i = 0; i < r.etappen.size(); ++i)
            etappe(ziel, r, i);
        ziel += "Gesamt\t";
        ziel += zahlZuText(r.gesamtKm, trenner_);
        ziel += '\t';
        ziel += zahlZuText(r.gesamtSm, trenner_);
        ziel += '\t';
        ziel += zahlZuText(r.gesamtMi, trenner_);
        if (const Ankunft* a = ankunft(r, r.stationen.size() - 1)) {
            ziel += '\t';
            ziel += zweiStellenText(a->stunden, trenner_);
        }
        ziel += '\n';
        if (missweisung_)
            missweisungszeile(ziel, r);
    }

private:
    // The single answer's columns: without the ID, and without its line of
    // the variation (the journey has its own, after "Gesamt").
    static Ausgabeoptionen einzeln(Ausgabeoptionen o)
    {
        o.id = false;
        o.missweisung.reset();
        return o;
    }

    // "Missweisung (WMM2025, 2026-12-18): Start 2,51° O, Ziel 3,10° W", at
    // the journey's first and last station.
    void missweisungszeile(std::string& ziel, const Reise& r) const
    {
        ziel += kMissweisungszeile;
        ziel += " (";
        ziel += kModellname;
        ziel += ", " + datumText(missweisung_->datum()) + "): Start ";
        ziel += missweisungText(missweisung_->bei(r.stationen.front().position), trenner_);
        ziel += ", Ziel ";
        ziel += missweisungText(missweisung_->bei(r.stationen.back().position), trenner_);
        ziel += '\n';
    }

    void etappe(std::string& ziel, const Reise& r, std::size_t i)
    {
        ziel += std::to_string(i + 1);
        ziel += '\t';
        haengeSichtbarAn(ziel, r.stationen[i].name);
        ziel += '\t';
        haengeSichtbarAn(ziel, r.stationen[i + 1].name);
        ziel += '\t';
        const Etappe& e = r.etappen[i];
        if (!e.route) {
            ziel += "Fehler: ";
            haengeSichtbarAn(ziel, e.fehler);
            ziel += '\n';
            return;
        }
        einzeln_.ergebnis(ziel, 0, *e.route, {});
        ziel.pop_back(); // its line end
        if (missweisung_) {
            ziel += '\t';
            ziel += zahlZuText(mwKurs(*e.route, *missweisung_), trenner_);
        }
        ziel += '\t';
        ziel += zahlZuText(e.bisherKm, trenner_);
        if (const Ankunft* a = ankunft(r, i + 1)) {
            ziel += '\t';
            ziel += zweiStellenText(a->stunden, trenner_);
            if (!a->ortszeit.empty()) {
                ziel += '\t';
                ziel += a->ortszeit;
                ziel += '\t';
                ziel += a->zeitzone;
            }
        }
        ziel += '\n';
    }

    Textschreiber einzeln_;
    std::string trenner_;
    std::optional<Missweisung> missweisung_;
};

class Reisecsv : public Dokumentschreiber {
public:
    explicit Reisecsv(const Ausgabeoptionen& o) : gruppen_(etappengruppen(o)), missweisung_(missweisungDer(o))
    {
        namen_ = {kReisefeld, kEtappenfeld, kStationsnamenFelder[0], kStationsnamenFelder[1]};
        for (const Feldgruppe g : gruppen_) {
            for (const char* name : felderDer(g))
                namen_.push_back(name);
            if (g == Feldgruppe::Missweisung)
                namen_.push_back(kMwKursfeld);
        }
        for (const char* name : kEtappenFelder)
            namen_.push_back(name);
    }

    void anfang(std::string& ziel) override
    {
        for (std::size_t i = 0; i < namen_.size(); ++i) {
            if (i > 0)
                ziel += ',';
            ziel += namen_[i];
        }
        ziel += "\r\n";
    }
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override { nurReisen(); }
    void fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        ziel += std::to_string(zeile);
        ziel.append(namen_.size() - 1, ',');
        haengeCsvFeldAn(ziel, sichtbar(meldung));
        ziel += "\r\n";
    }
    void ende(std::string&) override {}
    void reise(std::string& ziel, std::uint64_t zeile, const Reise& r) override
    {
        for (std::size_t i = 0; i < r.etappen.size(); ++i) {
            bool erstes = true;
            for (const Json& wert : etappensatz(r, i, gruppen_, zeile, missweisung_)) {
                if (!erstes)
                    ziel += ',';
                erstes = false;
                if (wert.is_string())
                    haengeCsvFeldAn(ziel, sichtbar(wert.get_ref<const std::string&>()));
                else if (!wert.is_null())
                    ziel += dump(wert);
            }
            ziel += "\r\n";
        }
    }

private:
    std::vector<Feldgruppe> gruppen_;
    std::optional<Missweisung> missweisung_;
    std::vector<const char*> namen_;
};

class Reisejson : public Dokumentschreiber {
public:
    explicit Reisejson(const Ausgabeoptionen& o)
        : gruppen_(etappengruppen(o)), missweisung_(missweisungDer(o))
    {
    }

    void anfang(std::string&) override {}
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override { nurReisen(); }
    void fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        Json j = Json::object();
        j[kReisefeld] = zeile;
        j[kFehlerfeld] = std::string(meldung);
        ziel += dump(j);
        ziel += '\n';
    }
    void ende(std::string&) override {}
    void reise(std::string& ziel, std::uint64_t zeile, const Reise& r) override
    {
        Json j = Json::object();
        j[kReisefeld] = zeile;
        Json etappen = Json::array();
        for (std::size_t i = 0; i < r.etappen.size(); ++i)
            etappen.push_back(etappensatz(r, i, gruppen_, std::nullopt, missweisung_));
        j[kEtappenlistenfeld] = std::move(etappen);
        const Ankunft* letzte = ankunft(r, r.stationen.size() - 1);
        const Json gesamt[] = {zahlJson(r.gesamtKm), zahlJson(r.gesamtSm), zahlJson(r.gesamtMi),
                               letzte ? zahlJson(letzte->stunden) : Json(nullptr)};
        for (std::size_t k = 0; k < std::size(kGesamtFelder); ++k)
            j[kGesamtFelder[k]] = gesamt[k];
        const Ankunft* start = ankunft(r, 0);
        j[kAbfahrtFelder[0]] = start ? textOderNull(start->ortszeit) : Json(nullptr);
        j[kAbfahrtFelder[1]] = start ? textOderNull(start->zeitzone) : Json(nullptr);
        ziel += dump(j);
        ziel += '\n';
    }

private:
    std::vector<Feldgruppe> gruppen_;
    std::optional<Missweisung> missweisung_;
};

// Route points for a map: one at least every so many kilometres, as the
// single answer's GeoJSON has them.
constexpr double kSchrittKm = 100;

Json linie(const std::vector<Punkt>& punkte)
{
    Json l = Json::array();
    for (const Punkt& p : punkte)
        l.push_back({zahlJson(p.laenge, kMillionstel), zahlJson(p.breite, kMillionstel)});
    return l;
}

Json geometrie(const Route& route)
{
    const int schritte = std::max(1, static_cast<int>(std::ceil(route.entfernungRohKm() / kSchrittKm)));
    const auto teile = route.routenteile(schritte + 1);
    if (teile.size() == 1)
        return {{"type", "LineString"}, {"coordinates", linie(teile.front())}};
    Json linien = Json::array();
    for (const auto& teil : teile)
        linien.push_back(linie(teil));
    return {{"type", "MultiLineString"}, {"coordinates", std::move(linien)}};
}

Json feature(Json geometrie, Json eigenschaften)
{
    return {
        {"type", "Feature"}, {"geometry", std::move(geometrie)}, {"properties", std::move(eigenschaften)}};
}

class Reisegeojson : public Dokumentschreiber {
public:
    explicit Reisegeojson(const Ausgabeoptionen& o)
        : gruppen_(etappengruppen(o)), missweisung_(missweisungDer(o))
    {
    }

    void anfang(std::string& ziel) override { ziel += "{\"type\":\"FeatureCollection\",\"features\":[\n"; }
    void ergebnis(std::string&, std::uint64_t, const Route&, const Ortsnamen&) override { nurReisen(); }
    void fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                std::string_view) override
    {
        Json e = Json::object();
        e[kReisefeld] = zeile;
        e[kFehlerfeld] = std::string(meldung);
        haengeFeatureAn(ziel, feature(nullptr, std::move(e)));
    }
    void ende(std::string& ziel) override
    {
        ziel += erstes_ ? "]" : "\n]";
        ziel += "}\n";
    }
    void reise(std::string& ziel, std::uint64_t zeile, const Reise& r) override
    {
        for (std::size_t i = 0; i < r.etappen.size(); ++i) {
            const Etappe& e = r.etappen[i];
            haengeFeatureAn(ziel, feature(e.route ? geometrie(*e.route) : Json(nullptr),
                                          etappensatz(r, i, gruppen_, zeile, missweisung_)));
        }
    }

private:
    void haengeFeatureAn(std::string& ziel, const Json& f)
    {
        if (!erstes_)
            ziel += ",\n";
        erstes_ = false;
        ziel += dump(f);
    }

    std::vector<Feldgruppe> gruppen_;
    std::optional<Missweisung> missweisung_;
    bool erstes_ = true;
};

} // namespace

std::unique_ptr<Dokumentschreiber> reiseschreiber(const Ausgabeoptionen& o)
{
    switch (o.format) {
    case Format::Text:
        return std::make_unique<Reisetext>(o);
    case Format::Csv:
        return std::make_unique<Reisecsv>(o);
    case Format::Json:
        return std::make_unique<Reisejson>(o);
    case Format::GeoJson:
        return std::make_unique<Reisegeojson>(o);
    case Format::Gpx:
        break;
    }
    return nullptr;
}

} // namespace grosskreis
