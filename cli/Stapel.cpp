#include "Stapel.h"

#include "Fehler.h"
#include "Grosskreis.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace grosskreis {

namespace {

bool istLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

void schreibe(std::FILE* aus, const std::string& text)
{
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), aus) != text.size())
        throw std::runtime_error(std::string("Schreibfehler: ") + std::strerror(errno));
}

} // namespace

bool verarbeiteZeile(std::string_view zeile, std::string_view trenner, std::string& ausgabe)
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
        ausgabe += "Fehler: Die Zeile hat ";
        ausgabe += std::to_string(anzahl);
        ausgabe += anzahl == 1 ? " Feld" : " Felder";
        ausgabe += ", erwartet werden 12.\n";
        return false;
    }
    try {
        const Ergebnis e = Berechne(texte, trenner);
        ausgabe += e.Kurs;
        ausgabe += '\t';
        ausgabe += e.Entfernung;
        ausgabe += '\n';
        return true;
    } catch (const Fehler& f) {
        ausgabe += "Fehler: ";
        ausgabe += f.meldung();
        ausgabe += '\n';
        return false;
    }
}

bool verarbeiteStapel(int ein, std::FILE* aus, std::string_view trenner)
{
    constexpr std::size_t kLesen = 64 * 1024;
    const std::size_t groesse = kMaxZeilenlaenge + kLesen;
    const std::unique_ptr<char[]> puffer(new char[groesse]); // not zeroed: only read where written
    std::size_t belegt = 0;                                  // bytes held in the buffer
    bool ueberlang = false;                                  // skipping the rest of a line that was too long
    bool alleGut = true;
    std::string ausgabe;
    ausgabe.reserve(kLesen + 1024);

    const auto zeileFertig = [&](std::string_view zeile) {
        if (ueberlang || zeile.size() > kMaxZeilenlaenge) {
            ausgabe += "Fehler: Die Zeile ist länger als ";
            ausgabe += std::to_string(kMaxZeilenlaenge);
            ausgabe += " Bytes.\n";
            alleGut = false;
            ueberlang = false;
        } else {
            alleGut = verarbeiteZeile(zeile, trenner, ausgabe) && alleGut;
        }
        if (ausgabe.size() >= kLesen) { // keeps the answers' buffer small
            schreibe(aus, ausgabe);
            ausgabe.clear();
        }
    };
    // Answers go out before the next read may wait for input, so a program
    // that writes one line and waits for its answer is never left hanging.
    const auto gibAus = [&] {
        schreibe(aus, ausgabe);
        ausgabe.clear();
        if (std::fflush(aus) != 0)
            throw std::runtime_error(std::string("Schreibfehler: ") + std::strerror(errno));
    };

    for (;;) {
        if (!ausgabe.empty())
            gibAus();
        const ssize_t gelesen = ::read(ein, puffer.get() + belegt, groesse - belegt);
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("Lesefehler: ") + std::strerror(errno));
        }
        if (gelesen == 0)
            break;
        // Only the new bytes can hold a line break: the held ones had none.
        const std::size_t ende = belegt + static_cast<std::size_t>(gelesen);
        std::size_t anfang = 0; // start of the current line
        for (std::size_t suche = belegt;;) {
            const void* nl = std::memchr(puffer.get() + suche, '\n', ende - suche);
            if (!nl)
                break;
            const auto pos = static_cast<std::size_t>(static_cast<const char*>(nl) - puffer.get());
            zeileFertig(std::string_view(puffer.get() + anfang, pos - anfang));
            anfang = suche = pos + 1;
        }
        // Keep the unfinished line; drop it once it outgrows the limit.
        std::size_t rest = ende - anfang;
        if (rest > kMaxZeilenlaenge) {
            ueberlang = true;
            rest = 0;
        }
        std::memmove(puffer.get(), puffer.get() + anfang, rest);
        belegt = rest;
    }
    if (belegt > 0 || ueberlang)
        zeileFertig(std::string_view(puffer.get(), belegt));
    gibAus();
    return alleGut;
}

} // namespace grosskreis
