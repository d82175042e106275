// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a pasted text: the reader returns one or two positions
// in range, or rejects the text with a message that names it. Every position
// read is written back as selector texts and as display texts, and both
// read back to the same angles.

#include "Fehler.h"
#include "Positionstext.h"
#include "Winkeltext.h"
#include "Zahltext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace grosskreis;

[[noreturn]] void verletzt(const char* was, std::string_view text)
{
    // The precision bounds the output to the view's length, because a string_view need not end in
    // NUL.
    std::fprintf(stderr, "%s: '%.*s'\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Accepts a rejection only if it fits the very text that was read: which wording is allowed
// depends first on the length of `text`, then on the kind of refusal.
void pruefeMeldung(std::string_view m, std::string_view text)
{
    const std::string keine = "Keine Position erkannt in »";
    // Beyond the limit the message need not repeat the input in full, so only its opening and the
    // length notice are looked for.
    if (text.size() > kMaxPositionstext) {
        if (!m.starts_with(keine) || m.find("«: Text zu lang (") == std::string_view::npos)
            verletzt("Meldung zu langem Text", m);
        return;
    }
    const std::string mehrdeutig = "Die Position »" + std::string(text) + "« ist mehrdeutig: ";
    // A plain refusal must quote the whole input but may give any reason after it; the two
    // ambiguity messages are compared in full, to the last character.
    if (!(m.starts_with(keine + std::string(text) + "«: ") ||
          m == mehrdeutig +
                   "ein Komma zwischen Ziffern kann Dezimalkomma oder Trennzeichen sein; als "
                   "Dezimalzeichen bitte den Punkt schreiben, als Trennzeichen Komma und Leerzeichen" ||
          m == mehrdeutig + "eine Zahl ohne °, ′ oder ″ nach einem gekennzeichneten Teil kann den Winkel "
                            "fortsetzen oder den nächsten beginnen; bitte jeden Teil kennzeichnen oder die "
                            "Winkel mit Komma und Leerzeichen trennen"))
        verletzt("fremde Meldung", m);
}

// The three selector texts, read as the calculation reads them.
double gelesen(double grad, std::string_view trenner)
{
    // The parts are summed in long double and narrowed to double once, at the end, which keeps
    // extra rounding out of the comparison in pruefePosition.
    const auto t = auswahltexte(grad, trenner);
    const long double g = textZuZahl(t[0], trenner), m = textZuZahl(t[1], trenner),
                      s = textZuZahl(t[2], trenner);
    return static_cast<double>((m / 60 + g) + s / 3600);
}

void pruefePosition(const Punkt& p)
{
    // Written as a negated condition so that a NaN angle is reported too.
    if (!(std::fabs(p.breite) <= 90 && std::fabs(p.laenge) <= 180))
        verletzt("Position ausserhalb", std::to_string(p.breite) + " " + std::to_string(p.laenge));
    for (const char* trenner : {",", "."}) {
        // Multiplying by 3600 turns degrees into arc seconds. The bound is half a unit of the
        // third decimal, and 1e-9 absorbs floating-point noise: a deviation of 1e-7 degrees is
        // 0.00036 seconds and passes, 2e-7 is 0.00072 and fails.
        if (std::fabs(gelesen(p.breite, trenner) - p.breite) * 3600 > 0.0005 + 1e-9 ||
            std::fabs(gelesen(p.laenge, trenner) - p.laenge) * 3600 > 0.0005 + 1e-9)
            verletzt("Auswahltexte geben den Winkel nicht zurueck", std::to_string(p.breite));
        const std::string text =
            dmsText(p.breite, true, trenner, 3) + " " + dmsText(p.laenge, false, trenner, 3);
        // Only lesePosition can land in the catch with a Fehler here; verletzt aborts instead of
        // throwing, so a deviation is not reported a second time as unreadable.
        try {
            const Punkt q = lesePosition(text);
            if (std::fabs(q.breite - p.breite) * 3600 > 0.0005 + 1e-9 ||
                std::fabs(q.laenge - p.laenge) * 3600 > 0.0005 + 1e-9)
                verletzt("Anzeigetext gibt die Position nicht zurueck", text);
        } catch (const Fehler& f) {
            verletzt("Anzeigetext nicht lesbar", f.meldung());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    try {
        const std::vector<Punkt> p = lesePositionen(text);
        if (p.empty() || p.size() > 2)
            std::abort();
        for (const Punkt& q : p)
            pruefePosition(q);
    } catch (const Fehler& f) {
        pruefeMeldung(f.meldung(), text);
    }
    // The single-position reader gets the same bytes in its own try block, so it runs even when
    // lesePositionen has rejected them. Exceptions other than Fehler are not caught in either
    // block and end the run.
    try {
        pruefePosition(lesePosition(text));
    } catch (const Fehler& f) {
        pruefeMeldung(f.meldung(), text);
    }
    return 0;
}
