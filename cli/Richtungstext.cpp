// SPDX-License-Identifier: GPL-3.0-or-later
#include "Richtungstext.h"

#include "Fehler.h"
#include "Konventionen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace grosskreis {

namespace {

std::string zitat(std::string_view text)
{
    return "»" + std::string(text) + "«";
}

std::string_view ohneLeerraum(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal number with an optional minus sign and at most one point or
// comma; nothing for anything else.
std::optional<double> zahlAus(std::string_view text)
{
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    std::string s(text);
    bool trenner = false, ziffer = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char& c = s[i];
        if (c == '-' && i == 0)
            continue;
        if (c == ',' || c == '.') {
            if (trenner)
                return std::nullopt;
            trenner = true;
            c = '.';
        } else if (c >= '0' && c <= '9') {
            ziffer = true;
        } else {
            return std::nullopt;
        }
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (!ziffer || fehler != std::errc() || ende != s.data() + s.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// Whether `text` ends with `ende`, letters in any case; the rest before it.
std::optional<std::string_view> ohneEnde(std::string_view text, std::string_view ende)
{
    if (text.size() < ende.size())
        return std::nullopt;
    const std::string_view schluss = text.substr(text.size() - ende.size());
    const bool gleich = std::equal(schluss.begin(), schluss.end(), ende.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
    if (!gleich)
        return std::nullopt;
    return text.substr(0, text.size() - ende.size());
}

} // namespace

double kursAus(std::string_view text)
{
    std::string_view zahltext = ohneLeerraum(text);
    if (const auto ohneGrad = ohneEnde(zahltext, "\xc2\xb0")) // °
        zahltext = ohneLeerraum(*ohneGrad);
    const auto kurs = zahlAus(zahltext);
    if (!kurs)
        throw Fehler("Kein Kurs erkannt in " + zitat(text) +
                     ": erwartet eine Zahl von 0 bis 360, etwa 90 oder 87,5.");
    if (*kurs < 0 || *kurs > 360)
        throw Fehler("Der Kurs " + zitat(text) + " liegt außerhalb von 0° bis 360°.");
    return *kurs;
}

double entfernungAus(std::string_view text)
{
    const std::string_view t = ohneLeerraum(text);
    struct Einheit {
        std::string_view name;
        double km;
    };
    constexpr Einheit kEinheiten[] = {{"km", 1.0},
                                      {"sm", static_cast<double>(KmJeSeemeile)},
                                      {"nm", static_cast<double>(KmJeSeemeile)},
                                      {"mi", static_cast<double>(KmJeLandmeile)}};
    for (const Einheit& e : kEinheiten) {
        const auto rest = ohneEnde(t, e.name);
        if (!rest)
            continue;
        const auto zahl = zahlAus(ohneLeerraum(*rest));
        if (!zahl)
            break;
        if (*zahl < 0)
            throw Fehler("Die Entfernung " + zitat(text) + " ist negativ; sie muss 0 oder mehr sein.");
        const double km = *zahl * e.km;
        if (!std::isfinite(km))
            break;
        return km;
    }
    if (const auto zahl = zahlAus(t); zahl && *zahl < 0)
        throw Fehler("Die Entfernung " + zitat(text) + " ist negativ; sie muss 0 oder mehr sein.");
    if (zahlAus(t))
        throw Fehler("Der Entfernung " + zitat(text) +
                     " fehlt die Einheit: km, sm oder mi, etwa 500km, 300sm "
                     "oder 200mi.");
    throw Fehler("Keine Entfernung erkannt in " + zitat(text) +
                 ": erwartet eine Zahl mit Einheit, etwa 500km, 300sm oder 200mi.");
}

std::size_t anzahlAus(std::string_view text)
{
    std::size_t n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || n < 1 ||
        n > kMeisteNaechste)
        throw Fehler("--naechste braucht eine ganze Zahl von 1 bis " + std::to_string(kMeisteNaechste) +
                     ", nicht " + zitat(text) + ".");
    return n;
}

Ort::Art ortsartAus(std::string_view text)
{
    if (text == "flughafen")
        return Ort::Art::Flughafen;
    if (text == "stadt")
        return Ort::Art::Stadt;
    throw Fehler("Unbekannte Art " + zitat(text) + " für --art; möglich sind flughafen und stadt.");
}

} // namespace grosskreis
