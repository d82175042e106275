// SPDX-License-Identifier: GPL-3.0-or-later
// A gettext message catalogue (a .mo file) read by the program itself.
//
// libgeonames translates its names with gettext, which answers in the
// language of the process's locale and of the environment (LANGUAGE,
// LC_ALL, ...), and only where that locale is installed: under LC_ALL=C, as
// cron, env -i and containers run programs, it has no German names at all.
// The place finder reads libgeonames' German catalogue itself instead, the
// same in every locale and on every thread, without touching the process's
// locale or gettext's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grosskreis {

class Katalog {
public:
    // An empty catalogue: it translates nothing.
    Katalog() = default;
    // The catalogue in `inhalt`, the bytes of a .mo file (either byte
    // order). Empty where they are no catalogue, a table points outside
    // them, or the catalogue names a character set other than UTF-8.
    explicit Katalog(std::string inhalt);

    // The translation of `id`, or nothing. A plural entry answers with its
    // first form.
    std::optional<std::string_view> uebersetzung(std::string_view id) const;
    std::size_t groesse() const { return eintraege_.size(); }

private:
    struct Eintrag {
        std::uint32_t id, idLaenge, text, textLaenge; // offsets into inhalt_
    };
    std::string_view bei(std::uint32_t anfang, std::uint32_t laenge) const
    {
        return std::string_view(inhalt_).substr(anfang, laenge);
    }
    bool lies();

    std::string inhalt_;
    std::vector<Eintrag> eintraege_; // sorted by id
};

// The catalogue in the file `pfad`; empty where it cannot be read.
Katalog leseKatalog(const std::string& pfad);

// Where gettext looks for libgeonames' German catalogue: the folder bound to
// its domain "geonames" (/usr/share/locale unless a program bound another),
// then de/LC_MESSAGES/geonames.mo.
std::string deutscherGeonamesKatalog();

} // namespace grosskreis
