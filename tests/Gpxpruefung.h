// SPDX-License-Identifier: GPL-3.0-or-later
// GPX files checked the way other programs will read them: against the GPX
// 1.1 schema (tests/gpx-1.1.xsd, with xmllint from libxml2-utils) and read
// back by gpsbabel. The tools' paths come from CMake; where one is missing
// the check fails and says which package to install.
#pragma once

#include "Csvzeile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace gpxpruefung {

struct Ergebnis {
    int status = -1;
    std::string ausgabe; // standard output and error
};

inline Ergebnis fuehreAus(const std::string& befehl)
{
    Ergebnis e;
    std::FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
    if (!rohr)
        return e;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        e.ausgabe.append(puffer, n);
    e.status = pclose(rohr);
    return e;
}

inline std::string inAnfuehrung(const std::string& s)
{
    std::string q = "'";
    for (const char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Empty when the file validates, else what xmllint says.
inline std::string schemafehler(const std::string& datei)
{
    if (std::string(GROSSKREIS_XMLLINT).empty())
        return "xmllint fehlt (Paket libxml2-utils)";
    const Ergebnis e = fuehreAus(std::string(GROSSKREIS_XMLLINT) + " --noout --schema " +
                                 inAnfuehrung(GROSSKREIS_GPX_SCHEMA) + " " + inAnfuehrung(datei));
    return e.status == 0 ? std::string() : e.ausgabe.empty() ? std::string("xmllint scheiterte") : e.ausgabe;
}

// A number with a point, whatever the process's locale (a Qt program's is
// the user's).
inline double zahl(const std::string& text)
{
    double x = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

struct Punkt {
    double breite = 0;
    double laenge = 0;
    std::string name;
};

// The points gpsbabel reads from the file's routes (`art` "rte") or tracks
// ("trk"), in order; `fehler` says why there are none.
inline std::vector<Punkt> gelesenVonGpsbabel(const std::string& datei, const std::string& art,
                                             std::string& fehler)
{
    std::vector<Punkt> punkte;
    if (std::string(GROSSKREIS_GPSBABEL).empty()) {
        fehler = "gpsbabel fehlt (Paket gpsbabel)";
        return punkte;
    }
    // The points become waypoints, written as CSV with a header line.
    const Ergebnis e = fuehreAus(std::string(GROSSKREIS_GPSBABEL) + " -i gpx -f " + inAnfuehrung(datei) +
                                 " -x transform,wpt=" + art + " -o unicsv -F -");
    if (e.status != 0) {
        fehler = "gpsbabel: " + e.ausgabe;
        return punkte;
    }
    const auto felder = [](const std::string& zeile) {
        return testhilfe::csvFelder(zeile).value_or(std::vector<std::string>{});
    };
    std::istringstream zeilen(e.ausgabe);
    std::string zeile;
    std::getline(zeilen, zeile);
    const std::vector<std::string> kopf = felder(zeile);
    const auto spalte = [&](const char* name) {
        for (std::size_t i = 0; i < kopf.size(); ++i)
            if (kopf[i] == name)
                return i;
        return kopf.size();
    };
    const std::size_t breite = spalte("Latitude"), laenge = spalte("Longitude"), name = spalte("Name");
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> f = felder(zeile);
        if (breite >= f.size() || laenge >= f.size()) {
            fehler = "gpsbabel: unerwartete Zeile " + zeile;
            return {};
        }
        punkte.push_back({zahl(f[breite]), zahl(f[laenge]), name < f.size() ? f[name] : ""});
    }
    return punkte;
}

} // namespace gpxpruefung
