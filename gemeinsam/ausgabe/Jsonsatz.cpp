// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jsonsatz.h"

#include "Satz.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace grosskreis {

Schablone schablone(const Json& mitLuecken)
{
    const std::string text = mitLuecken.dump();
    Schablone teile;
    std::size_t anfang = 0;
    for (std::size_t pos; (pos = text.find("null", anfang)) != std::string::npos; anfang = pos + 4)
        teile.push_back(text.substr(anfang, pos - anfang));
    teile.push_back(text.substr(anfang));
    return teile;
}

void haengeJsonTextAn(std::string& ziel, std::string_view text)
{
    ziel += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void haengeJsonTextOderNullAn(std::string& ziel, std::string_view text)
{
    if (text.empty())
        ziel += "null";
    else
        haengeJsonTextAn(ziel, text);
}

Json fehlereigenschaften(bool mitId)
{
    Json e = Json::object();
    e[kZeilenfeld] = nullptr;
    if (mitId)
        e[kIdFelder[0]] = nullptr;
    e[kFehlerfeld] = nullptr;
    return e;
}

void haengeFehlerfelderAn(std::string& ziel, const Schablone& s, std::size_t i, std::uint64_t zeile,
                          std::string_view id, std::string_view meldung)
{
    const bool mitId = s.size() - i == 4; // four pieces from here with the ID, else three
    ziel += s[i++];
    ziel += std::to_string(zeile);
    if (mitId) {
        ziel += s[i++];
        haengeJsonTextOderNullAn(ziel, id);
    }
    ziel += s[i++];
    haengeJsonTextAn(ziel, meldung);
    ziel += s[i];
}

void haengeJsonWertAn(std::string& ziel, const Wert& v)
{
    char puffer[kZahlPlatz];
    ziel.append(puffer, schreibeWert(puffer, v, "null"));
}

Json eigenschaften(const std::vector<Feldgruppe>& gruppen)
{
    Json e = Json::object();
    e[kZeilenfeld] = nullptr;
    for (const Feldgruppe g : gruppen)
        for (const char* name : felderDer(g))
            e[name] = nullptr;
    return e;
}

// A template piece padded with zeros to whole blocks of 16 bytes, copied
// in blocks into a buffer with room to spare behind.
struct Satzschablone::Stueck {
    std::string gepolstert;
    std::size_t laenge = 0;
};

Satzschablone::Satzschablone(const Json& vorlage, std::vector<Feldgruppe> gruppen, std::size_t eigene,
                             std::size_t danach, std::size_t platz, std::optional<Missweisung> missweisung)
    : teile_(schablone(vorlage)), gruppen_(std::move(gruppen)), missweisung_(missweisung)
{
    const std::size_t felder = anzahlFelder(gruppen_);
    if (teile_.size() != eigene + 1 + felder + danach + 1)
        throw std::logic_error("a field name holds \"null\"");
    std::size_t groesse = 64 + (1 + felder) * kZahlPlatz + platz;
    for (const std::string& teil : teile_) {
        Stueck stueck{teil, teil.size()};
        stueck.gepolstert.resize((teil.size() + 15) / 16 * 16, '\0');
        groesse += stueck.gepolstert.size();
        stuecke_.push_back(std::move(stueck));
    }
    satz_ = std::make_unique<char[]>(groesse);
}

Satzschablone::~Satzschablone() = default;

char* Satzschablone::schreibeTeil(char* p, std::size_t i) const
{
    const Stueck& s = stuecke_[i];
    for (std::size_t k = 0; k < s.gepolstert.size(); k += 16)
        std::memcpy(p + k, s.gepolstert.data() + k, 16);
    return p + s.laenge;
}

char* Satzschablone::schreibeFelder(std::string& ziel, char* p, std::size_t& i, std::uint64_t zeile,
                                    const Route& route, const Ortsnamen& orte) const
{
    char* const anfang = satz_.get();
    p = schreibeTeil(p, i++);
    p = std::to_chars(p, p + 20, zeile).ptr;
    Gruppenwerte werte;
    for (const Feldgruppe g : gruppen_) {
        if (istTextgruppe(g)) {
            ziel.append(anfang, p);
            p = anfang;
            for (const std::string_view text : texteDer(g, orte)) {
                ziel += teile_[i++];
                haengeJsonTextOderNullAn(ziel, text);
            }
            continue;
        }
        const std::size_t anzahl = werteDerGruppe(g, route, werte, missweisung_);
        for (std::size_t k = 0; k < anzahl; ++k) {
            p = schreibeTeil(p, i++);
            p = schreibeWert(p, werte[k], "null");
        }
    }
    return p;
}

} // namespace grosskreis
