// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include "Fehler.h"
#include "Route.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace grosskreis {

namespace {

bool istLeer(char c)
{
    // Most bytes are printable; one comparison sends them on.
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f');
}

[[noreturn]] void wirfEinAusgabefehler(const char* was)
{
    throw EinAusgabefehler(std::string(was) + ": " + std::strerror(errno));
}

void schreibe(std::FILE* aus, std::string& text)
{
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), aus) != text.size())
        wirfEinAusgabefehler("Schreibfehler");
    text.clear();
}

constexpr std::string_view kBom = "\xef\xbb\xbf";

} // namespace

bool verarbeiteZeile(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    Koordinatentexte texte;
    std::size_t anzahl = 0;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && istLeer(zeile[i]))
            ++i;
        if (i == zeile.size())
            break;
        const std::size_t anfang = i;
        while (i < zeile.size() && !istLeer(zeile[i]))
            ++i;
        if (anzahl < texte.size())
            texte[anzahl] = zeile.substr(anfang, i - anfang);
        ++anzahl;
    }
    if (anzahl != texte.size()) {
        ausgabe.fehler(nummer, "Die Zeile hat " + std::to_string(anzahl) +
                                   (anzahl == 1 ? " Feld" : " Felder") + ", erwartet werden 12.");
        return false;
    }
    // The plain text format needs no route: only the two texts of Berechne.
    std::optional<Route> route;
    std::optional<Ergebnis> ergebnis;
    try {
        if (ausgabe.brauchtRoute())
            route = Route::ausTexten(texte, ausgabe.optionen().trenner);
        else
            ergebnis = Berechne(texte, ausgabe.optionen().trenner);
    } catch (const Fehler& f) {
        ausgabe.fehler(nummer, f.meldung());
        return false;
    }
    if (route)
        ausgabe.ergebnis(nummer, *route);
    else
        ausgabe.ergebnis(*ergebnis);
    return true;
}

bool verarbeiteStapel(int ein, std::FILE* aus, Ausgabe& ausgabe, const Zeilenarbeit& arbeit,
                      std::FILE* meldungen)
{
    constexpr std::size_t kLesen = 64 * 1024;
    // Room for a line at the limit, the CR before its LF, and the next read.
    const std::size_t groesse = kMaxZeilenlaenge + 1 + kLesen;
    const std::unique_ptr<char[]> puffer(new char[groesse]); // not zeroed: only read where written
    std::size_t belegt = 0;                                  // bytes held in the buffer
    bool amAnfang = true;                                    // a byte-order mark may still come
    bool ueberlang = false;                                  // skipping the rest of a line that was too long
    bool alleGut = true;
    std::uint64_t nummer = 0;
    std::string& antworten = ausgabe.puffer();

    // Answers go out before the next read may wait for input, so a program
    // that writes one line and waits for its answer is never left hanging.
    const auto gibAus = [&] {
        schreibe(aus, antworten);
        if (std::fflush(aus) != 0)
            wirfEinAusgabefehler("Schreibfehler");
        // Standard error has no one to tell when it fails.
        std::string& m = ausgabe.meldungen();
        if (!m.empty()) {
            std::fwrite(m.data(), 1, m.size(), meldungen);
            std::fflush(meldungen);
            m.clear();
        }
    };

    const auto zeileFertig = [&](std::string_view zeile) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1); // a CRLF line end
        if (ueberlang || zeile.size() > kMaxZeilenlaenge) {
            ausgabe.fehler(nummer,
                           "Die Zeile ist länger als " + std::to_string(kMaxZeilenlaenge) + " Bytes.");
            alleGut = false;
            ueberlang = false;
        } else {
            alleGut = arbeit(zeile, nummer, ausgabe) && alleGut;
        }
        if (antworten.size() >= kLesen || ausgabe.meldungen().size() >= kLesen) // keeps the buffers small
            gibAus();
    };

    ausgabe.anfang();
    for (;;) {
        if (!antworten.empty() || !ausgabe.meldungen().empty())
            gibAus();
        const ssize_t gelesen = ::read(ein, puffer.get() + belegt, groesse - belegt);
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            const int fehler = errno;
            // What was answered so far stays a well-formed document.
            ausgabe.ende();
            try {
                gibAus();
            } catch (const EinAusgabefehler&) {
            }
            errno = fehler;
            wirfEinAusgabefehler("Lesefehler");
        }
        if (gelesen == 0)
            break;
        const std::size_t ende = belegt + static_cast<std::size_t>(gelesen);
        std::size_t anfang = 0; // start of the current line
        if (amAnfang) {
            const std::string_view da(puffer.get(), ende);
            if (da.size() < kBom.size() && kBom.starts_with(da)) {
                belegt = ende; // could still become a byte-order mark
                continue;
            }
            amAnfang = false;
            if (da.starts_with(kBom))
                anfang = kBom.size();
        }
        // Only the new bytes can hold a line break: the held ones had none.
        for (std::size_t suche = belegt;;) {
            const void* nl = std::memchr(puffer.get() + suche, '\n', ende - suche);
            if (!nl)
                break;
            const auto pos = static_cast<std::size_t>(static_cast<const char*>(nl) - puffer.get());
            zeileFertig(std::string_view(puffer.get() + anfang, pos - anfang));
            anfang = suche = pos + 1;
        }
        // Keep the unfinished line; drop it once it outgrows the limit (and
        // the CR that may still end it).
        std::size_t rest = ende - anfang;
        if (rest > kMaxZeilenlaenge + 1) {
            ueberlang = true;
            rest = 0;
        }
        std::memmove(puffer.get(), puffer.get() + anfang, rest);
        belegt = rest;
    }
    if (belegt > 0 || ueberlang)
        zeileFertig(std::string_view(puffer.get(), belegt));
    while (ausgabe.nachlauf()) // GPX's tracks, a piece at a time
        gibAus();
    ausgabe.ende();
    gibAus();
    return alleGut;
}

} // namespace grosskreis
