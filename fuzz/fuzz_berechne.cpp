// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the twelve coordinate texts: the first byte picks the
// separator, the rest is split at NUL bytes; missing texts are "0".

#include "Fehler.h"
#include "Grosskreis.h"
#include "Pruefung.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace grosskreis;
    if (groesse == 0)
        return 0;
    const std::string_view trenner = (daten[0] & 1) ? "," : ".";
    std::string_view rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    Koordinatentexte texte;
    texte.fill("0");
    for (std::size_t i = 0; i < texte.size() && !rest.empty(); ++i) {
        const std::size_t ende = rest.find('\0');
        texte[i] = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    }

    try {
        const Ergebnis e = Berechne(texte, trenner);
        fuzz::pruefeErgebnis(e.Kurs, e.Entfernung, trenner);
    } catch (const Fehler& f) {
        fuzz::pruefeMeldung(f.meldung());
    }
    return 0;
}
