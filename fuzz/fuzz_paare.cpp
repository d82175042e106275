// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as one line of grosskreis-cli --paare: start and
// destination as places or positions. The answer is exactly one JSON line
// with the line number: a route with its numbers in range and each end
// named by a place or null, or one of the program's own messages. So the
// place finder sees every kind of text too: invalid UTF-8, control
// characters, endless words, commas.

#include "Ausgabe.h"
#include "Paare.h"
#include "Pruefung.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace grosskreis;

[[noreturn]] void verletzt(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

// A message about the line, a side of it, or the calculation.
void pruefePaarmeldung(std::string_view m)
{
    for (const std::string_view anfang :
         {"Start und Ziel müssen durch", "Die Zeile hat ", "Der Start fehlt", "Das Ziel fehlt",
          "Kein Ort gefunden für »", "Keine Position erkannt in »", "Die Position »"})
        if (m.starts_with(anfang))
            return;
    fuzz::pruefeMeldung(m);
}

void pruefeZahl(const nlohmann::json& j, const char* name, double min, double max)
{
    if (!j.contains(name) || !j[name].is_number() || !(j[name] >= min && j[name] <= max))
        verletzt("JSON-Feld fehlt oder ausserhalb", name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::string_view zeile(reinterpret_cast<const char*>(daten), groesse);
    zeile = zeile.substr(0, zeile.find('\n'));
    Ausgabeoptionen optionen(Format::Json);
    optionen.orte = true;
    Ausgabe ausgabe(optionen);
    Paarleser leser;
    const bool gut = leser(zeile, 7, ausgabe);

    const std::string& aus = ausgabe.puffer();
    if (aus.empty() || aus.back() != '\n' || aus.find('\n') != aus.size() - 1)
        verletzt("nicht genau eine Zeile", aus);
    const auto j = nlohmann::json::parse(aus, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("zeile", 0) != 7)
        verletzt("kein JSON-Satz mit seiner Zeilennummer", aus);
    if (!gut) {
        if (j.size() != 2 || !j["fehler"].is_string())
            verletzt("Fehlersatz", aus);
        pruefePaarmeldung(j["fehler"].get<std::string>());
        return 0;
    }
    pruefeZahl(j, "entfernung_km", 0, 20037.6);
    pruefeZahl(j, "anfangskurs", 0, 360);
    pruefeZahl(j, "von_breite", -90, 90);
    pruefeZahl(j, "nach_laenge", -180, 180);
    for (const char* ort : {"von_ort", "nach_ort"})
        if (!j.contains(ort) || !(j[ort].is_null() || j[ort].is_string()))
            verletzt("Ortsfeld", aus);
    return 0;
}
