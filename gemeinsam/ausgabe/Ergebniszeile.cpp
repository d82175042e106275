// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ergebniszeile.h"

#include "Winkeltext.h"
#include "Zahltext.h"

namespace grosskreis {

std::string ergebniszeile(const Route& route, std::string_view trenner, std::string_view von,
                          std::string_view nach)
{
    const auto position = [trenner](const Gelesen& p) {
        return dmsText(p.breite, true, trenner, 3) + ", " + dmsText(p.laenge, false, trenner, 3);
    };
    const std::string ergebnis = ": " + zahlZuText(route.entfernungKm(), trenner) + " km, Kurs " +
                                 zahlZuText(route.kurs(), trenner) + "°";
    if (von.empty() && nach.empty())
        return "von " + position(route.vonGelesen()) + " nach " + position(route.nachGelesen()) + ergebnis;
    const auto ende = [&](std::string_view name, const Gelesen& p) {
        return name.empty() ? position(p) : std::string(name) + " (" + position(p) + ")";
    };
    return ende(von, route.vonGelesen()) + " → " + ende(nach, route.nachGelesen()) + ergebnis;
}

} // namespace grosskreis
