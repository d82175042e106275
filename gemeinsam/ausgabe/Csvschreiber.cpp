// SPDX-License-Identifier: GPL-3.0-or-later
#include "Csvschreiber.h"

#include "Maskierung.h"
#include "Satz.h"

#include <charconv>

namespace grosskreis {

void haengeCsvFeldAn(std::string& ziel, std::string_view feld)
{
    if (feld.find_first_of(",\"\r\n") == std::string_view::npos) {
        ziel += feld;
        return;
    }
    ziel += '"';
    for (const char c : feld) {
        if (c == '"')
            ziel += '"';
        ziel += c;
    }
    ziel += '"';
}

Csvschreiber::Csvschreiber(const Ausgabeoptionen& o)
    : gruppen_(gefragteGruppen(o)), anzahlFelder_(anzahlFelder(gruppen_)),
      satz_(std::make_unique<char[]>(64 + (1 + anzahlFelder_) * kZahlPlatz)), missweisung_(missweisungDer(o))
{
}

void Csvschreiber::anfang(std::string& ziel)
{
    ziel += kZeilenfeld;
    for (const Feldgruppe g : gruppen_)
        for (const char* name : felderDer(g)) {
            ziel += ',';
            ziel += name;
        }
    ziel += ',';
    ziel += kFehlerfeld;
    ziel += "\r\n";
}

void Csvschreiber::ergebnis(std::string& ziel, std::uint64_t zeile, const Route& route, const Ortsnamen& orte)
{
    // The numbers are put together in one piece and appended at once.
    char* const anfang = satz_.get();
    char* p = std::to_chars(anfang, anfang + 20, zeile).ptr;
    Gruppenwerte werte;
    for (const Feldgruppe g : gruppen_) {
        if (istTextgruppe(g)) {
            ziel.append(anfang, p);
            p = anfang;
            for (const std::string_view ort : texteDer(g, orte)) {
                ziel += ',';
                haengeCsvFeldAn(ziel, ort);
            }
            continue;
        }
        const std::size_t anzahl = werteDerGruppe(g, route, werte, missweisung_);
        for (std::size_t i = 0; i < anzahl; ++i) {
            *p++ = ',';
            p = schreibeWert(p, werte[i], "");
        }
    }
    ziel.append(anfang, p);
    ziel += ",\r\n";
}

void Csvschreiber::fehler(std::string& ziel, std::string&, std::uint64_t zeile, std::string_view meldung,
                          std::string_view id)
{
    ziel += std::to_string(zeile);
    std::size_t leer = anzahlFelder_ + 1;
    if (!gruppen_.empty() && gruppen_.front() == Feldgruppe::Id) {
        ziel += ',';
        haengeCsvFeldAn(ziel, id);
        --leer;
    }
    ziel.append(leer, ',');
    haengeCsvFeldAn(ziel, sichtbar(meldung));
    ziel += "\r\n";
}

} // namespace grosskreis
