// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the standard input of the batch mode, in every output
// format: each input line gets exactly one answer on exactly one output
// line, with its line number, holding a result that reads back as numbers
// in range or one of the program's own messages. Text and CSV answers are
// valid UTF-8 without control characters; JSON and GeoJSON parse.
//
// The first byte picks the options: bit 0 the separator (comma or point),
// bits 1-2 the format (text, csv, json, geojson), bit 3 --wgs84, bit 4
// --loxodrome, bit 5 --wegpunkte 10° (json and geojson; their points lie in
// range, the first is "von" at distance 0, the last "nach").

#include "Ausgabe.h"
#include "Csvzeile.h"
#include "Maskierung.h"
#include "Pruefung.h"
#include "Stapel.h"
#include "Zahltext.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace grosskreis;
using namespace grosskreis::fuzz;

[[noreturn]] void verletzt(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

// A message as the batch mode raises it: about the line itself, or one the
// calculation may raise.
void pruefeStapelmeldung(std::string_view m)
{
    if (m.starts_with("Die Zeile hat ") || m.starts_with("Die Zeile ist länger als "))
        return;
    pruefeMeldung(m);
}

// Text and CSV carry messages with visible escapes; undo them.
std::string entmaskiere(std::string_view s)
{
    if (!istUtf8(s))
        verletzt("Meldung ist kein UTF-8", s);
    std::string roh;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f)
            verletzt("Steuerzeichen in der Meldung", s);
        if (c != '\\') {
            roh += s[i];
            continue;
        }
        if (++i == s.size())
            verletzt("Rückstrich am Ende", s);
        switch (s[i]) {
        case '\\':
            roh += '\\';
            break;
        case 'n':
            roh += '\n';
            break;
        case 'r':
            roh += '\r';
            break;
        case 't':
            roh += '\t';
            break;
        case 'x':
            if (i + 2 >= s.size())
                verletzt("kurzes \\x", s);
            roh += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
            break;
        default:
            verletzt("unbekannte Maskierung", s);
        }
    }
    return roh;
}

void pruefeZahl(const nlohmann::json& j, const char* name, double min, double max)
{
    if (!j.contains(name) || !j[name].is_number() || !(j[name] >= min && j[name] <= max))
        verletzt("JSON-Feld fehlt oder ausserhalb", name);
}

struct Optionen {
    bool wgs84 = false;
    bool loxodrome = false;
    bool wegpunkte = false;
};

std::size_t zusatzfelder(const Optionen& o)
{
    return (o.wgs84 ? std::size(kWgs84Felder) : 0) +
           (o.loxodrome ? std::size(kLoxodromenFelder) * (o.wgs84 ? 2 : 1) : 0);
}

// A waypoint's fields but its position; `anzahl` points in all.
void pruefeWegpunkt(const nlohmann::json& p, std::size_t i, std::size_t anzahl)
{
    pruefeZahl(p, "ab_start_km", 0, 20037.6);
    if (p.value("nr", anzahl) != i || p.value("name", std::string()) != wegpunktname(i, anzahl) ||
        (i == 0 && p["ab_start_km"] != 0) || p["kurs"].is_null() != (i + 1 == anzahl))
        verletzt("Wegpunkt", p.dump());
    if (!p["kurs"].is_null())
        pruefeZahl(p, "kurs", 0, 360);
}

void pruefeJsonSatz(const nlohmann::json& j, std::uint64_t zeile, const Optionen& o, bool geo)
{
    if (!j.is_object() || j.value("zeile", std::uint64_t{0}) != zeile)
        verletzt("JSON-Satz ohne seine Zeilennummer", j.dump());
    if (j.contains("fehler")) {
        if (j.size() != 2 || !j["fehler"].is_string())
            verletzt("JSON-Fehlersatz", j.dump());
        pruefeStapelmeldung(j["fehler"].get<std::string>());
        return;
    }
    if (j.size() != 1 + std::size(kFelder) + zusatzfelder(o) + (o.wegpunkte ? (geo ? 1 : 2) : 0))
        verletzt("JSON-Satz mit falschen Feldern", j.dump());
    if (o.wegpunkte && !geo) {
        const auto& liste = j["wegpunkte"];
        if (!liste.is_array() || liste.size() < 2)
            verletzt("Wegpunkte", j.dump());
        for (std::size_t i = 0; i < liste.size(); ++i) {
            pruefeWegpunkt(liste[i], i, liste.size());
            pruefeZahl(liste[i], "breite", -90, 90);
            pruefeZahl(liste[i], "laenge", -180, 180);
        }
    }
    pruefeZahl(j, "entfernung_km", 0, 20037.6);
    pruefeZahl(j, "anfangskurs", 0, 360);
    pruefeZahl(j, "endkurs", 0, 360);
    pruefeZahl(j, "von_breite", -90, 90);
    pruefeZahl(j, "von_laenge", -180, 180);
    pruefeZahl(j, "nach_breite", -90, 90);
    pruefeZahl(j, "nach_laenge", -180, 180);
}

void pruefePosition(const nlohmann::json& p)
{
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() || !(p[0] >= -180) ||
        !(p[0] <= 180) || !(p[1] >= -90) || !(p[1] <= 90))
        verletzt("GeoJSON-Position", p.dump());
}

void pruefeGeometrie(const nlohmann::json& g)
{
    if (g["type"] == "LineString") {
        if (g["coordinates"].size() < 2)
            verletzt("LineString zu kurz", g.dump());
        for (const auto& p : g["coordinates"])
            pruefePosition(p);
    } else if (g["type"] == "MultiLineString") {
        for (const auto& linie : g["coordinates"])
            for (const auto& p : linie)
                pruefePosition(p);
    } else {
        verletzt("Geometrie", g.dump());
    }
}

void pruefeTextantwort(std::string_view zeile, std::string_view trenner, const Optionen& o)
{
    constexpr std::string_view kFehler = "Fehler: ";
    if (zeile.starts_with(kFehler)) {
        pruefeStapelmeldung(entmaskiere(zeile.substr(kFehler.size())));
        return;
    }
    std::vector<std::string_view> spalten;
    for (std::size_t tab; (tab = zeile.find('\t')) != std::string_view::npos; zeile.remove_prefix(tab + 1))
        spalten.push_back(zeile.substr(0, tab));
    spalten.push_back(zeile);
    if (spalten.size() != 2 + zusatzfelder(o))
        verletzt("Spaltenzahl", zeile);
    pruefeErgebnis(spalten[0], spalten[1], trenner);
    for (std::size_t i = 2; i < spalten.size(); ++i)
        if (spalten[i] != "-")
            textZuZahl(spalten[i], trenner); // throws on anything but a number
}

// One CSV record on one line: the line number, the fields, the message.
void pruefeCsvSatz(std::string_view zeile, std::uint64_t nummer, std::size_t felder)
{
    if (!zeile.ends_with('\r'))
        verletzt("CSV-Satz ohne CRLF", zeile);
    const auto gelesen = testhilfe::csvFelder(zeile);
    if (!gelesen || gelesen->size() != felder || gelesen->front() != std::to_string(nummer))
        verletzt("CSV-Satz", zeile);
    const std::vector<std::string>& f = *gelesen;
    if (!f.back().empty()) {
        pruefeStapelmeldung(entmaskiere(f.back()));
        return;
    }
    for (std::size_t i = 1; i + 1 < f.size(); ++i)
        if (!f[i].empty() && f[i] != "true" && f[i] != "false")
            textZuZahl(f[i], ".");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::string_view trenner = (daten[0] & 1) ? "," : ".";
    const auto format = static_cast<Format>((daten[0] >> 1) & 3);
    Optionen o;
    o.wgs84 = (daten[0] & 8) != 0;
    o.loxodrome = (daten[0] & 16) != 0;
    o.wegpunkte = (daten[0] & 32) != 0 && (format == Format::Json || format == Format::GeoJson);
    const std::string_view eingabe(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    // The batch mode reads a file descriptor and writes a stream.
    const int ein = memfd_create("eingabe", 0);
    if (ein < 0 || write(ein, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()) ||
        lseek(ein, 0, SEEK_SET) != 0)
        std::abort();
    char* puffer = nullptr;
    std::size_t laenge = 0;
    std::FILE* aus = open_memstream(&puffer, &laenge);
    Ausgabeoptionen optionen(format, o.wgs84, std::string(trenner));
    optionen.loxodrome = o.loxodrome;
    if (o.wegpunkte)
        optionen.wegpunkte = Teilung{Teilung::Art::Meridiane, 10};
    Ausgabe ausgabe(optionen);
    verarbeiteStapel(ein, aus, ausgabe);
    std::fclose(aus);
    close(ein);
    const std::string ausgabetext(puffer, laenge);
    std::free(puffer);

    // One answer per line; a last line without a line break counts too,
    // a byte-order mark at the start does not.
    std::string_view zeilenText = eingabe;
    if (zeilenText.starts_with("\xef\xbb\xbf"))
        zeilenText.remove_prefix(3);
    std::uint64_t zeilen = 0;
    for (char c : zeilenText)
        zeilen += c == '\n';
    if (!zeilenText.empty() && zeilenText.back() != '\n')
        ++zeilen;

    std::vector<std::string_view> antworten;
    for (std::string_view rest = ausgabetext; !rest.empty();) {
        const std::size_t nl = rest.find('\n');
        if (nl == std::string_view::npos)
            verletzt("Antwort ohne Zeilenende", rest);
        antworten.push_back(rest.substr(0, nl));
        rest.remove_prefix(nl + 1);
    }
    // Lines around the answers: the CSV header, the FeatureCollection's
    // opening and closing.
    const std::size_t davor = format == Format::Csv || format == Format::GeoJson ? 1 : 0;
    const std::size_t danach = format == Format::GeoJson ? 1 : 0;
    if (antworten.size() != davor + zeilen + danach)
        verletzt("Zahl der Antworten", ausgabetext);

    if (format == Format::GeoJson) {
        const auto j = nlohmann::json::parse(ausgabetext); // throws, and so fails, on broken JSON
        if (j["type"] != "FeatureCollection")
            verletzt("FeatureCollection", ausgabetext);
        std::uint64_t nummer = 0;
        std::vector<nlohmann::json> punkte; // the waypoints of the last route
        const auto pruefePunkte = [&] {
            if (!punkte.empty() && punkte.size() < 2)
                verletzt("Wegpunkte", ausgabetext);
            for (std::size_t i = 0; i < punkte.size(); ++i) {
                pruefePosition(punkte[i]["geometry"]["coordinates"]);
                if (punkte[i]["properties"].value("zeile", std::uint64_t{0}) != nummer)
                    verletzt("Wegpunkt ohne die Zeile seiner Route", punkte[i].dump());
                pruefeWegpunkt(punkte[i]["properties"], i, punkte.size());
            }
            punkte.clear();
        };
        for (const auto& m : j["features"]) {
            if (m["geometry"].is_object() && m["geometry"]["type"] == "Point") {
                if (!o.wegpunkte)
                    verletzt("Punkt ohne --wegpunkte", m.dump());
                punkte.push_back(m);
                continue;
            }
            pruefePunkte();
            pruefeJsonSatz(m["properties"], ++nummer, o, true);
            if (m["properties"].contains("fehler") != m["geometry"].is_null())
                verletzt("Geometrie passt nicht zum Satz", m.dump());
            if (!m["geometry"].is_null())
                pruefeGeometrie(m["geometry"]);
        }
        pruefePunkte();
        if (nummer != zeilen)
            verletzt("FeatureCollection", ausgabetext);
        return 0;
    }
    const std::size_t felder = 2 + std::size(kFelder) + zusatzfelder(o);
    for (std::uint64_t i = 0; i < zeilen; ++i) {
        const std::string_view antwort = antworten[davor + i];
        switch (format) {
        case Format::Text:
            pruefeTextantwort(antwort, trenner, o);
            break;
        case Format::Csv:
            pruefeCsvSatz(antwort, i + 1, felder);
            break;
        case Format::Json:
            pruefeJsonSatz(nlohmann::json::parse(antwort), i + 1, o, false);
            break;
        case Format::GeoJson:
        case Format::Gpx:
            break;
        }
    }
    return 0;
}
