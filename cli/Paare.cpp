// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paare.h"

#include "Fehler.h"
#include "Route.h"

#include <algorithm>
#include <optional>

namespace grosskreis {

namespace {

std::string_view ohneRand(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

// "Sydney, Kanada" in quotes, as a spreadsheet writes a field; a quote
// inside is doubled there and stays doubled here (no place has one).
std::string_view ohneAnfuehrung(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return ohneRand(s.substr(1, s.size() - 2));
    return s;
}

} // namespace

std::pair<std::string_view, std::string_view> teilePaar(std::string_view zeile)
{
    zeile = ohneRand(zeile);
    const auto tabs = std::count(zeile.begin(), zeile.end(), '\t');
    const auto semikolons = std::count(zeile.begin(), zeile.end(), ';');
    const char trenner = tabs > 0 ? '\t' : ';';
    if (tabs > 1 || (tabs == 0 && semikolons != 1))
        throw Fehler(tabs > 1 ? "Die Zeile hat " + std::to_string(tabs) +
                                    " Tabulatoren; Start und Ziel trennt genau einer"
                     : semikolons == 0 ? std::string("Start und Ziel müssen durch einen Tabulator oder "
                                                     "ein Semikolon getrennt sein")
                                       : "Die Zeile hat " + std::to_string(semikolons) +
                                             " Semikolons; Start und Ziel trennt genau eines");
    const std::size_t t = zeile.find(trenner);
    const std::string_view von = ohneAnfuehrung(ohneRand(zeile.substr(0, t)));
    const std::string_view nach = ohneAnfuehrung(ohneRand(zeile.substr(t + 1)));
    if (von.empty())
        throw Fehler("Der Start fehlt");
    if (nach.empty())
        throw Fehler("Das Ziel fehlt");
    return {von, nach};
}

const Paarleser::Gelesen& Paarleser::lies(std::string_view text)
{
    if (const auto it = gemerkt_.find(std::string(text)); it != gemerkt_.end())
        return it->second;
    Gelesen g;
    try {
        g.angabe = leseOrtOderPosition(text);
        if (g.angabe.ort)
            g.bezeichnung = bezeichnung(*g.angabe.ort);
        g.kurz = g.angabe.ort ? kurzname(*g.angabe.ort) : std::string(text);
    } catch (const Fehler& f) {
        g.fehler = f.meldung();
    }
    return gemerkt_.emplace(std::string(text), std::move(g)).first->second;
}

bool Paarleser::operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    // Starting afresh only here keeps both sides of a line alive.
    if (gemerkt_.size() + 2 > kGemerkt)
        gemerkt_.clear();
    std::optional<Route> route;
    Ortsnamen namen;
    try {
        const auto [vonText, nachText] = teilePaar(zeile);
        const Gelesen& von = lies(vonText);
        if (!von.fehler.empty())
            throw Fehler(von.fehler);
        const Gelesen& nach = lies(nachText); // may rehash, but `von` is a node of its own
        if (!nach.fehler.empty())
            throw Fehler(nach.fehler);
        // As for --von and --nach, the angles go straight into the fields.
        route = Route::ausGrad(von.angabe.position, nach.angabe.position);
        namen = {von.bezeichnung, nach.bezeichnung, von.kurz, nach.kurz};
    } catch (const Fehler& f) {
        ausgabe.fehler(nummer, f.meldung());
        return false;
    }
    ausgabe.ergebnis(nummer, *route, namen);
    return true;
}

} // namespace grosskreis
