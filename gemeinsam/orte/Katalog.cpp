// SPDX-License-Identifier: GPL-3.0-or-later
#include "Katalog.h"

#include <libintl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace grosskreis {

namespace {

constexpr std::uint32_t kMagie = 0x950412de;

std::uint32_t vertauscht(std::uint32_t x)
{
    return (x >> 24) | ((x >> 8) & 0xff00) | ((x << 8) & 0xff0000) | (x << 24);
}

// The header's character set, lower case; empty where it names none.
std::string zeichensatz(std::string_view kopf)
{
    const std::size_t an = kopf.find("charset=");
    if (an == std::string_view::npos)
        return {};
    std::string name(kopf.substr(an + 8, kopf.find_first_of(" ;\n", an + 8) - (an + 8)));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

} // namespace

Katalog::Katalog(std::string inhalt) : inhalt_(std::move(inhalt))
{
    if (!lies()) {
        eintraege_.clear();
        inhalt_.clear();
    }
}

// The layout (GNU gettext's manual, "The Format of GNU MO Files"): the magic
// number, the revision, the number of strings, and the offsets of the
// tables of originals and of translations, each entry a length and an
// offset; every string ends with a NUL.
bool Katalog::lies()
{
    const auto zahl = [this](std::size_t an, bool tausche) -> std::optional<std::uint32_t> {
        if (an + 4 > inhalt_.size())
            return std::nullopt;
        std::uint32_t x = 0;
        for (std::size_t k = 0; k < 4; ++k)
            x |= static_cast<std::uint32_t>(static_cast<unsigned char>(inhalt_[an + k])) << (8 * k);
        return tausche ? vertauscht(x) : x;
    };
    const auto magie = zahl(0, false);
    if (!magie || (*magie != kMagie && vertauscht(*magie) != kMagie))
        return false;
    const bool tausche = *magie != kMagie;
    const auto revision = zahl(4, tausche), anzahl = zahl(8, tausche), originale = zahl(12, tausche),
               uebersetzungen = zahl(16, tausche);
    if (!revision || !anzahl || !originale || !uebersetzungen || (*revision >> 16) > 1)
        return false;
    // A string of the table at `tafel`, or nothing where it does not lie
    // within the file with its NUL.
    const auto text = [&](std::uint32_t tafel,
                          std::uint32_t i) -> std::optional<std::pair<std::uint32_t, std::uint32_t>> {
        const std::size_t an = static_cast<std::size_t>(tafel) + 8 * static_cast<std::size_t>(i);
        const auto laenge = zahl(an, tausche), anfang = zahl(an + 4, tausche);
        if (!laenge || !anfang || static_cast<std::size_t>(*anfang) + *laenge >= inhalt_.size())
            return std::nullopt;
        // Only up to the first NUL: a plural entry holds its forms one after another.
        const std::size_t nul = inhalt_.find('\0', *anfang);
        return std::pair(*anfang, static_cast<std::uint32_t>(std::min<std::size_t>(nul - *anfang, *laenge)));
    };
    if (static_cast<std::size_t>(*anzahl) > inhalt_.size() / 16)
        return false;
    eintraege_.reserve(*anzahl);
    for (std::uint32_t i = 0; i < *anzahl; ++i) {
        const auto id = text(*originale, i), uebersetzung = text(*uebersetzungen, i);
        if (!id || !uebersetzung)
            return false;
        eintraege_.push_back({id->first, id->second, uebersetzung->first, uebersetzung->second});
    }
    const auto kleiner = [this](const Eintrag& a, const Eintrag& b) {
        return bei(a.id, a.idLaenge) < bei(b.id, b.idLaenge);
    };
    if (!std::is_sorted(eintraege_.begin(), eintraege_.end(), kleiner))
        std::sort(eintraege_.begin(), eintraege_.end(), kleiner);
    // The header is the translation of the empty id.
    const auto kopf = uebersetzung("");
    const std::string satz = kopf ? zeichensatz(*kopf) : std::string();
    return satz.empty() || satz == "utf-8";
}

std::optional<std::string_view> Katalog::uebersetzung(std::string_view id) const
{
    const auto it =
        std::lower_bound(eintraege_.begin(), eintraege_.end(), id,
                         [this](const Eintrag& e, std::string_view i) { return bei(e.id, e.idLaenge) < i; });
    if (it == eintraege_.end() || bei(it->id, it->idLaenge) != id)
        return std::nullopt;
    return bei(it->text, it->textLaenge);
}

Katalog leseKatalog(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return {};
    std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    return datei.bad() ? Katalog() : Katalog(std::move(inhalt));
}

std::string deutscherGeonamesKatalog()
{
    // With a null folder bindtextdomain only tells the folder bound now.
    const char* ordner = bindtextdomain("geonames", nullptr);
    return std::string(ordner ? ordner : "/usr/share/locale") + "/de/LC_MESSAGES/geonames.mo";
}

} // namespace grosskreis
