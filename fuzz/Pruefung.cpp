// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruefung.h"

#include "Fehler.h"
#include "Zahltext.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace grosskreis::fuzz {

namespace {

// Ends the run with abort, not an exception, so no catch block can swallow a finding.
[[noreturn]] void verletzt(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Pi * 6378 km, half a circumference, with the exact pi the arc cosine uses.
constexpr double kHalberUmfang = 3.14159265358979323846 * 6378;

} // namespace

void pruefeErgebnis(std::string_view kurs, std::string_view entfernung, std::string_view trenner)
{
    long double k = 0, e = 0;
    try {
        k = textZuZahl(kurs, trenner);
        e = textZuZahl(entfernung, trenner);
    } catch (const Fehler&) {
        verletzt("Ergebnis ist keine Zahl", std::string(kurs) + " | " + std::string(entfernung));
    }
    // Negating the whole range test makes a NaN fail as well, since every comparison with it is
    // false.
    if (!(k >= 0 && k <= 360))
        verletzt("Kurs ausserhalb [0, 360]", kurs);
    // The 0.005 leaves room for a text rounded to hundredths: half the circumference is about
    // 20037.078, so 20037.08 lies just above it and still passes.
    if (!(e >= 0 && e <= kHalberUmfang + 0.005))
        verletzt("Entfernung ausserhalb [0, pi * 6378]", entfernung);
}

void pruefeMeldung(std::string_view m)
{
    using namespace meldung;
    if (m == UngueltigeOperation || m == DivisionDurchNull || m == Ueberlauf)
        return;
    constexpr std::string_view kEnde = "' ist kein gültiger Gleitkommawert";
    // The minimum length demands an opening quote besides the closing one that starts kEnde, so
    // kEnde alone fails while an empty quoted text passes.
    if (m.size() >= 1 + kEnde.size() && m.front() == '\'' && m.substr(m.size() - kEnde.size()) == kEnde)
        return;
    verletzt("fremde Meldung", m);
}

} // namespace grosskreis::fuzz
