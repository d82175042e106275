// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ergebniszeile.h"

#include "Winkeltext.h"
#include "Zahltext.h"

namespace grosskreis {

std::string ergebniszeile(const Arbeitswerte& w, std::string_view trenner, std::string_view von,
                          std::string_view nach)
{
    const auto position = [trenner](const Winkel& breite, const Winkel& laenge) {
        return dmsText(winkelInGrad(breite), true, trenner, 3) + ", " +
               dmsText(winkelInGrad(laenge), false, trenner, 3);
    };
    const std::string ergebnis =
        ": " + zahlZuText(w.Entfernung, trenner) + " km, Kurs " + zahlZuText(w.Kurs, trenner) + "°";
    if (von.empty() && nach.empty())
        return "von " + position(w.vNB, w.vOL) + " nach " + position(w.nNB, w.nOL) + ergebnis;
    const auto ende = [&](std::string_view name, const Winkel& breite, const Winkel& laenge) {
        return name.empty() ? position(breite, laenge)
                            : std::string(name) + " (" + position(breite, laenge) + ")";
    };
    return ende(von, w.vNB, w.vOL) + " → " + ende(nach, w.nNB, w.nOL) + ergebnis;
}

} // namespace grosskreis
