// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reisen.h"

#include "Fehler.h"
#include "Ortsdaten.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace grosskreis {

namespace {

std::string_view ohneLeerraum(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

// The text split at `trenner`, each part without the spaces around it.
std::vector<std::string_view> teile(std::string_view text, char trenner)
{
    std::vector<std::string_view> t;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = text.find(trenner, anfang);
        t.push_back(ohneLeerraum(text.substr(anfang, ende - anfang)));
        if (ende == std::string_view::npos)
            return t;
        anfang = ende + 1;
    }
}

// A number with a point or a comma, and the rest of the text after it.
std::optional<double> zahlAmAnfang(std::string_view text, std::string_view& rest)
{
    std::size_t i = 0;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.' || text[i] == ',' ||
                               (i == 0 && (text[i] == '-' || text[i] == '+'))))
        ++i;
    std::string zahl(text.substr(0, i));
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    if (!zahl.empty() && zahl.front() == '+')
        zahl.erase(0, 1);
    double x = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), x);
    if (zahl.empty() || fehler != std::errc() || ende != zahl.data() + zahl.size() || !std::isfinite(x))
        return std::nullopt;
    rest = ohneLeerraum(text.substr(i));
    return x;
}

bool istCode(std::string_view text)
{
    return (text.size() == 3 || text.size() == 4) && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

std::string gross(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The airport whose IATA or ICAO code `code` is, or nullptr.
const Ort* flughafenMitCode(std::string_view code)
{
    if (!istCode(code))
        return nullptr;
    const std::string c = gross(code);
    const Ortswahl w = ortsverzeichnis().waehle(code);
    std::vector<const Ort*> kandidaten{w.ort};
    kandidaten.insert(kandidaten.end(), w.ebenso.begin(), w.ebenso.end());
    for (const Ort* o : kandidaten)
        if (o && o->art == Ort::Art::Flughafen && (o->iata == c || o->icao == c || o->icao2 == c))
            return o;
    return nullptr;
}

// Whether the text is in the flight syntax: every station an airport's
// code, or at least shaped like one (the unknown one is named then).
bool flugsyntax(std::string_view text)
{
    if (text.find(';') != std::string_view::npos || text.find('-') == std::string_view::npos)
        return false;
    for (const std::string_view reise : teile(text, ','))
        for (const std::string_view code : teile(reise, '-'))
            if (!istCode(code))
                return false;
    return true;
}

Station station(std::string_view text, bool streng, bool flug, const Ort*& ort)
{
    if (flug) {
        ort = flughafenMitCode(text);
        if (!ort)
            throw Fehler("Kein Flughafen mit dem Code »" + std::string(text) + "«.");
        return {ort->position, kurzname(*ort), bezeichnung(*ort), std::string(trefferText(Trefferart::Code))};
    }
    const Ortsangabe a = leseOrtOderPosition(text, streng);
    ort = a.ort;
    if (!a.ort)
        return {a.position, std::string(text), {}, {}};
    return {a.position, kurzname(*a.ort), bezeichnung(*a.ort), std::string(trefferText(a.art))};
}

// The names of leg `i`'s ends for a route collector: a place's label and
// short name, nothing for a bare position (as the single answer has them).
Ortsnamen etappennamen(const Reise& r, std::size_t i)
{
    const auto kurz = [&](std::size_t s) {
        const Station& st = r.stationen[s];
        return st.ort.empty() ? std::string_view() : std::string_view(st.name);
    };
    Ortsnamen namen;
    namen.von = r.stationen[i].ort;
    namen.nach = r.stationen[i + 1].ort;
    namen.vonKurz = kurz(i);
    namen.nachKurz = kurz(i + 1);
    return namen;
}

Reise berechne(const std::vector<std::string_view>& stationen, const Reiseoptionen& optionen, bool flug)
{
    pruefeStationszahl(stationen.size());
    std::vector<Station> s;
    std::vector<const Ort*> orte(stationen.size(), nullptr);
    s.reserve(stationen.size());
    for (std::size_t i = 0; i < stationen.size(); ++i) {
        try {
            if (stationen[i].empty())
                throw Fehler("Die Station ist leer.");
            s.push_back(station(stationen[i], optionen.streng, flug, orte[i]));
        } catch (const Fehler& f) {
            throw Fehler("Station " + std::to_string(i + 1) + " (»" + std::string(stationen[i]) +
                         "«): " + f.meldung());
        }
    }
    Reise r = berechneReise(std::move(s));
    if (optionen.zeiten)
        optionen.zeiten->fuelle(r, orte);
    if (optionen.sammler)
        for (std::size_t i = 0; i < r.etappen.size(); ++i)
            if (r.etappen[i].route)
                optionen.sammler->nimm(*r.etappen[i].route, etappennamen(r, i));
    return r;
}

// The journeys of a text, each with its stations' texts, and whether they
// are airport codes.
struct Reisetexte {
    std::vector<std::vector<std::string_view>> reisen;
    bool flug = false;
};

Reisetexte zerlege(std::string_view text)
{
    text = ohneLeerraum(text);
    Reisetexte t;
    t.flug = flugsyntax(text);
    if (t.flug) {
        for (const std::string_view reise : teile(text, ','))
            t.reisen.push_back(teile(reise, '-'));
    } else if (text.empty()) {
        t.reisen.emplace_back();
    } else {
        t.reisen.push_back(teile(text, ';'));
        // A last ";" ends the list, it adds no empty station.
        if (t.reisen.back().size() > 1 && t.reisen.back().back().empty())
            t.reisen.back().pop_back();
    }
    return t;
}

std::string hinweis(std::size_t stationen)
{
    return stationen == 1
               ? " Stationen werden durch »;« getrennt, Flughafencodes auch durch »-« (FRA-JFK-LAX)."
               : "";
}

} // namespace

Geschwindigkeit geschwindigkeitAus(std::string_view text)
{
    const std::string zitat = "»" + std::string(text) + "«";
    std::string_view einheit;
    const auto zahl = zahlAmAnfang(ohneLeerraum(text), einheit);
    if (!zahl)
        return {std::nullopt,
                "--geschwindigkeit " + zitat +
                    " ist keine Geschwindigkeit; erwartet wird etwa 450kn, 800kmh oder 500mph."};
    const std::string e = gross(einheit);
    double kmhJe = 0;
    if (e == "KN")
        kmhJe = static_cast<double>(KmJeSeemeile);
    else if (e == "KMH" || e == "KM/H")
        kmhJe = 1;
    else if (e == "MPH")
        kmhJe = static_cast<double>(KmJeLandmeile);
    else
        return {std::nullopt, "--geschwindigkeit " + zitat +
                                  (einheit.empty() ? " hat keine Einheit" : " hat eine unbekannte Einheit") +
                                  "; möglich sind kn (Knoten), kmh (km/h) und mph, etwa 450kn."};
    if (!(*zahl > 0))
        return {std::nullopt, "--geschwindigkeit " + zitat + ": die Geschwindigkeit muss größer als 0 sein."};
    return {*zahl * kmhJe, {}};
}

std::optional<double> aufenthaltAus(std::string_view text)
{
    std::string_view einheit;
    const auto zahl = zahlAmAnfang(ohneLeerraum(text), einheit);
    if (!zahl || !(*zahl >= 0))
        return std::nullopt;
    const std::string e = gross(einheit);
    if (e == "MIN")
        return *zahl / 60;
    if (e == "H")
        return *zahl;
    return std::nullopt;
}

std::vector<std::vector<std::string_view>> reisetexte(std::string_view text)
{
    return zerlege(text).reisen;
}

std::vector<Reise> berechneReisen(std::string_view text, const Reiseoptionen& optionen)
{
    const Reisetexte t = zerlege(text);
    std::vector<Reise> reisen;
    for (std::size_t i = 0; i < t.reisen.size(); ++i) {
        try {
            reisen.push_back(berechne(t.reisen[i], optionen, t.flug));
        } catch (const Fehler& f) {
            throw Fehler("Reise " + std::to_string(i + 1) + ", »" + std::string(ohneLeerraum(text)) +
                         "«: " + f.meldung() + hinweis(t.reisen[i].size()));
        }
    }
    return reisen;
}

bool Reisezeilen::operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    const Reisetexte t = zerlege(zeile);
    // Every journey of the line is made before any is written: a line is
    // answered whole or with its error.
    std::vector<Reise> reisen;
    for (std::size_t i = 0; i < t.reisen.size(); ++i) {
        try {
            reisen.push_back(berechne(t.reisen[i], optionen_, t.flug));
        } catch (const Fehler& f) {
            ausgabe.fehler(nummer, (t.reisen.size() > 1 ? "Reise " + std::to_string(i + 1) + ": " : "") +
                                       f.meldung() + hinweis(t.reisen[i].size()));
            return false;
        }
    }
    bool gut = true;
    for (const Reise& r : reisen) {
        ausgabe.reise(nummer, r);
        gut = gut && r.vollstaendig();
    }
    return gut;
}

} // namespace grosskreis
