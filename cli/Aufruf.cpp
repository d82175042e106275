// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufruf.h"

#include "Teilungstext.h"

namespace grosskreis {

namespace {

Aufruf falsch(std::string meldung)
{
    Aufruf a;
    a.art = Aufruf::Art::Falsch;
    a.meldung = std::move(meldung);
    return a;
}

} // namespace

Aufruf liesAufruf(std::span<const char* const> argumente)
{
    Aufruf a;
    bool formatGesehen = false, vonGesehen = false, nachGesehen = false, wegpunkteGesehen = false;
    bool orteGesehen = false, paare = false;
    std::size_t i = 0;
    // The value of the option at i, or nothing when the arguments end.
    const auto wert = [&](std::string& ziel, bool& gesehen, std::string_view option) -> std::string {
        if (gesehen)
            return "Die Option " + std::string(option) + " steht mehrfach da.";
        if (i + 1 >= argumente.size())
            return "Der Option " + std::string(option) + " fehlt ihr Wert.";
        gesehen = true;
        ziel = argumente[++i];
        return {};
    };

    for (; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help" || arg == "-h") {
            a.art = Aufruf::Art::Hilfe;
            return a;
        }
        if (arg == "--version") {
            a.art = Aufruf::Art::Version;
            return a;
        }
        if (!arg.starts_with("--"))
            break;
        std::string fehler;
        if (arg == "--format") {
            std::string name;
            fehler = wert(name, formatGesehen, arg);
            if (fehler.empty()) {
                const auto f = formatAus(name);
                if (!f)
                    return falsch("Unbekanntes Format »" + name +
                                  "«; möglich sind text, csv, json, geojson und gpx.");
                a.format = *f;
            }
        } else if (arg == "--wgs84") {
            a.wgs84 = true;
        } else if (arg == "--loxodrome") {
            a.loxodrome = true;
        } else if (arg == "--wegpunkte") {
            std::string text;
            fehler = wert(text, wegpunkteGesehen, arg);
            if (fehler.empty()) {
                a.wegpunkte = teilungAus(text);
                if (!a.wegpunkte)
                    return falsch("Unbekannte Teilung »" + text +
                                  "« für --wegpunkte; möglich sind 1°, 2°, 5°, 10°, 15° und 20° "
                                  "(jeder so vielte Meridian) oder ein Abstand wie 500km oder 300sm "
                                  "(mindestens 1).");
            }
        } else if (arg == "--von") {
            fehler = wert(a.von, vonGesehen, arg);
        } else if (arg == "--nach") {
            fehler = wert(a.nach, nachGesehen, arg);
        } else if (arg == "--orte") {
            fehler = wert(a.orte, orteGesehen, arg);
        } else if (arg == "--alle") {
            a.alle = true;
        } else if (arg == "--streng") {
            a.streng = true;
        } else if (arg == "--paare") {
            paare = true;
        } else {
            return falsch("Unbekannte Option »" + std::string(arg) + "«.");
        }
        if (!fehler.empty())
            return falsch(fehler);
    }

    if (a.wegpunkte && (a.format == Format::Text || a.format == Format::Csv))
        return falsch("--wegpunkte gibt es nur mit --format json, geojson oder gpx.");

    const auto rest = argumente.subspan(i);
    if ((vonGesehen || nachGesehen) + orteGesehen + paare > 1)
        return falsch("--von und --nach, --orte und --paare schließen einander aus.");
    if (a.alle && !orteGesehen)
        return falsch("--alle gehört zu --orte.");
    if (a.streng && !vonGesehen && !nachGesehen && !paare)
        return falsch("--streng gehört zu --von und --nach oder --paare.");
    if (orteGesehen) {
        if (!rest.empty())
            return falsch("Mit --orte stehen keine weiteren Werte da.");
        if (a.format == Format::Gpx || a.wegpunkte)
            return falsch("--orte gibt es nur mit --format text, csv, json oder geojson, ohne --wegpunkte.");
        a.art = Aufruf::Art::Orte;
        return a;
    }
    if (paare) {
        if (!rest.empty() && !(rest.size() == 1 && std::string_view(rest[0]) == "-"))
            return falsch(
                "Mit --paare stehen keine weiteren Werte da; die Paare kommen von der Standardeingabe.");
        a.art = Aufruf::Art::Paare;
        return a;
    }
    if (vonGesehen || nachGesehen) {
        if (!vonGesehen || !nachGesehen)
            return falsch("--von und --nach gehören zusammen.");
        if (!rest.empty())
            return falsch("Mit --von und --nach stehen keine weiteren Werte da.");
        a.art = Aufruf::Art::Positionen;
        return a;
    }
    if (rest.size() == 1 && std::string_view(rest[0]) == "-") {
        a.art = Aufruf::Art::Stapel;
        return a;
    }
    if (rest.size() == 12) {
        a.art = Aufruf::Art::Einzel;
        a.texte.assign(rest.begin(), rest.end());
        return a;
    }
    if (argumente.empty())
        return falsch("");
    return falsch("Erwartet werden zwölf Werte, »-« oder --von und --nach; da " +
                  std::string(rest.size() == 1 ? "steht 1 Wert."
                                               : "stehen " + std::to_string(rest.size()) + " Werte."));
}

} // namespace grosskreis
