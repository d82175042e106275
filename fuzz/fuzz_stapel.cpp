// Arbitrary bytes as the standard input of the batch mode: every line gets
// exactly one answer, a result or "Fehler: " with a known message.

#include "Pruefung.h"
#include "Stapel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void pruefeAntwort(std::string_view zeile, std::string_view trenner)
{
    using namespace grosskreis::fuzz;
    constexpr std::string_view kFehler = "Fehler: ";
    if (zeile.substr(0, kFehler.size()) == kFehler) {
        const std::string_view m = zeile.substr(kFehler.size());
        if (m.starts_with("Die Zeile hat ") || m.starts_with("Die Zeile ist länger als "))
            return;
        pruefeMeldung(m);
        return;
    }
    const std::size_t tab = zeile.find('\t');
    if (tab == std::string_view::npos)
        std::abort();
    pruefeErgebnis(zeile.substr(0, tab), zeile.substr(tab + 1), trenner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::string_view trenner = (daten[0] & 1) ? "," : ".";
    const std::string_view eingabe(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    // The batch mode reads a file descriptor and writes a stream.
    const int ein = memfd_create("eingabe", 0);
    if (ein < 0 || write(ein, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()) ||
        lseek(ein, 0, SEEK_SET) != 0)
        std::abort();
    char* puffer = nullptr;
    std::size_t laenge = 0;
    std::FILE* aus = open_memstream(&puffer, &laenge);
    grosskreis::verarbeiteStapel(ein, aus, trenner);
    std::fclose(aus);
    close(ein);

    // One answer per line; a last line without a line break counts too.
    std::size_t zeilen = 0;
    for (char c : eingabe)
        zeilen += c == '\n';
    if (!eingabe.empty() && eingabe.back() != '\n')
        ++zeilen;

    std::string_view ausgabe(puffer, laenge);
    std::size_t antworten = 0;
    while (!ausgabe.empty()) {
        const std::size_t nl = ausgabe.find('\n');
        if (nl == std::string_view::npos)
            std::abort(); // every answer ends with a line break
        pruefeAntwort(ausgabe.substr(0, nl), trenner);
        ausgabe.remove_prefix(nl + 1);
        ++antworten;
    }
    if (antworten != zeilen)
        std::abort();
    std::free(puffer);
    return 0;
}
