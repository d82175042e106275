// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufruf.h"

#include "Fehler.h"
#include "Teilungstext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace grosskreis {

namespace {

enum class Option {
    Hilfe,
    Version,
    Format,
    Wgs84,
    Loxodrome,
    Wegpunkte,
    Von,
    Nach,
    Orte,
    Alle,
    Streng,
    Paare,
    Spalten,
    Kopfzeile,
    IdSpalte,
    // Where a course leads, a position against the route, what is near.
    Kurs,
    Entfernung,
    Direkt,
    Position,
    Naechste,
    Umkreis,
    Ortsart,
    Kerne,
    Missweisung,
    Datum,
    Reise,
    Reisen,
    Geschwindigkeit,
    Abfahrt,
    Aufenthalt,
    Karte,
    Groesse,
};
constexpr std::size_t kAnzahlOptionen = static_cast<std::size_t>(Option::Groesse) + 1;
using Gesehen = std::array<bool, kAnzahlOptionen>;

struct Optionsname {
    std::string_view name;
    Option option;
    bool mitWert;
};

constexpr Optionsname kOptionen[] = {
    {"--help", Option::Hilfe, false},
    {"-h", Option::Hilfe, false},
    {"--version", Option::Version, false},
    {"--format", Option::Format, true},
    {"--wgs84", Option::Wgs84, false},
    {"--loxodrome", Option::Loxodrome, false},
    {"--wegpunkte", Option::Wegpunkte, true},
    {"--von", Option::Von, true},
    {"--nach", Option::Nach, true},
    {"--orte", Option::Orte, true},
    {"--alle", Option::Alle, false},
    {"--paare", Option::Paare, false},
    {"--streng", Option::Streng, false},
    {"--spalten", Option::Spalten, true},
    {"--kopfzeile", Option::Kopfzeile, false},
    {"--id-spalte", Option::IdSpalte, true},
    {"--kurs", Option::Kurs, true},
    {"--entfernung", Option::Entfernung, true},
    {"--direkt", Option::Direkt, false},
    {"--position", Option::Position, true},
    {"--naechste", Option::Naechste, true},
    {"--umkreis", Option::Umkreis, true},
    {"--art", Option::Ortsart, true},
    {"-j", Option::Kerne, true},
    {"--kerne", Option::Kerne, true},
    {"--missweisung", Option::Missweisung, false},
    {"--datum", Option::Datum, true},
    {"--reise", Option::Reise, true},
    {"--reisen", Option::Reisen, false},
    {"--geschwindigkeit", Option::Geschwindigkeit, true},
    {"--abfahrt", Option::Abfahrt, true},
    {"--aufenthalt", Option::Aufenthalt, true},
    {"--karte", Option::Karte, true},
    {"--groesse", Option::Groesse, true},
};

Aufruf falsch(std::string meldung)
{
    Aufruf a;
    a.art = Aufruf::Art::Falsch;
    a.meldung = std::move(meldung);
    return a;
}

// One option as it stands: its name and, after "=" (or right after "-j"),
// its value.
struct Gelesen {
    std::string_view name;
    std::string_view wert;
    bool mitWert = false;
};

// An argument that is an option; nothing for a text.
std::optional<Gelesen> alsOption(std::string_view arg)
{
    if (arg.starts_with("-j"))
        return arg.size() > 2 ? Gelesen{"-j", arg.substr(2), true} : Gelesen{"-j", {}, false};
    if (arg == "-h")
        return Gelesen{arg, {}, false};
    if (!arg.starts_with("--"))
        return std::nullopt;
    const std::size_t gleich = arg.find('=');
    if (gleich == std::string_view::npos)
        return Gelesen{arg, {}, false};
    return Gelesen{arg.substr(0, gleich), arg.substr(gleich + 1), true};
}

std::optional<unsigned> kerneAus(std::string_view text)
{
    unsigned n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || n < 1 ||
        n > kMeisteKerne)
        return std::nullopt;
    return n;
}

std::optional<std::array<Spalte, 2>> spaltenAus(std::string_view text)
{
    const std::size_t komma = text.find(',');
    if (komma == std::string_view::npos)
        return std::nullopt;
    const auto von = spalteAus(text.substr(0, komma));
    const auto nach = spalteAus(text.substr(komma + 1));
    if (!von || !nach)
        return std::nullopt;
    return std::array<Spalte, 2>{*von, *nach};
}

// Half the circumference of the calculator's sphere: every place lies
// within it.
constexpr double kHalberUmfangKm = 20037.08;

// The values of the options of direction (Richtungstext.h) into `a`; a
// message, and falscheEingabe, where one cannot be computed with.
std::string nimmRichtung(Aufruf& a, Option option, std::string_view wert)
{
    try {
        switch (option) {
        case Option::Kurs:
            a.kurs = kursAus(wert);
            break;
        case Option::Entfernung:
            a.entfernungKm = entfernungAus(wert);
            break;
        case Option::Naechste:
            a.naechste = anzahlAus(wert);
            break;
        case Option::Umkreis:
            a.umkreisKm = entfernungAus(wert);
            if (*a.umkreisKm <= 0 || *a.umkreisKm > kHalberUmfangKm)
                throw Fehler("--umkreis braucht einen Radius über 0 bis zum halben Erdumfang (20037,08 km), "
                             "nicht »" +
                             std::string(wert) + "«.");
            break;
        case Option::Ortsart:
            a.ortsart = ortsartAus(wert);
            break;
        default:
            break;
        }
    } catch (const Fehler& f) {
        a.falscheEingabe = true;
        return f.meldung();
    }
    return {};
}

// The journeys' options as given.
std::string nimmReiseangabe(Aufruf& a, Option option, std::string_view wert)
{
    if (option == Option::Reise)
        a.reise = wert;
    else if (option == Option::Geschwindigkeit)
        a.geschwindigkeit = std::string(wert);
    else if (option == Option::Abfahrt)
        a.abfahrt = wert;
    else if (option == Option::Aufenthalt)
        a.aufenthalt = wert;
    return {};
}

// The picture's file for --karte: a name ending in .png or .svg (in any
// case); nothing for any other.
bool istKartendatei(std::string_view datei)
{
    const auto endetAuf = [&](std::string_view endung) {
        return datei.size() > endung.size() &&
               std::equal(endung.rbegin(), endung.rend(), datei.rbegin(), [](char e, char d) {
                   return e == (d >= 'A' && d <= 'Z' ? static_cast<char>(d - 'A' + 'a') : d);
               });
    };
    return endetAuf(".png") || endetAuf(".svg");
}

std::optional<unsigned> pixelAus(std::string_view text)
{
    unsigned n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || n < kKleinsteKarte ||
        n > kGroessteKarte)
        return std::nullopt;
    return n;
}

// "1600x900" (or with "X" or "×") into the map's width and height.
bool groesseAus(std::string_view text, Kartenwunsch& karte)
{
    for (std::string_view mal : {"x", "X", "×"})
        if (const std::size_t i = text.find(mal); i != std::string_view::npos) {
            const auto breite = pixelAus(text.substr(0, i));
            const auto hoehe = pixelAus(text.substr(i + mal.size()));
            if (!breite || !hoehe)
                return false;
            karte.breite = *breite;
            karte.hoehe = *hoehe;
            return true;
        }
    return false;
}

// Takes the value of an option into `a`; a message where it is wrong.
std::string nimm(Aufruf& a, Option option, std::string_view name, std::string_view wert)
{
    const std::string zitat = "»" + std::string(wert) + "«";
    switch (option) {
    case Option::Format:
        if (const auto f = formatAus(wert)) {
            a.format = *f;
            return {};
        }
        return "Unbekanntes Format " + zitat + "; möglich sind text, csv, json, geojson und gpx.";
    case Option::Wegpunkte:
        if ((a.wegpunkte = teilungAus(wert)))
            return {};
        return "Unbekannte Teilung " + zitat +
               " für --wegpunkte; möglich sind 1°, 2°, 5°, 10°, 15° und 20° (jeder so vielte Meridian) "
               "oder ein Abstand wie 500km oder 300sm (mindestens 1).";
    case Option::Von:
        a.von = wert;
        return {};
    case Option::Nach:
        a.nach = wert;
        return {};
    case Option::Orte:
        a.orte = wert;
        return {};
    case Option::Spalten:
        if ((a.paarformat.spalten = spaltenAus(wert))) {
            if ((*a.paarformat.spalten)[0] == (*a.paarformat.spalten)[1])
                return "--spalten nennt zweimal dieselbe Spalte.";
            return {};
        }
        return "--spalten braucht Start und Ziel als Nummern oder Namen der Kopfzeile, durch ein Komma "
               "getrennt, etwa 2,3 oder von,nach; nicht " +
               zitat + ".";
    case Option::IdSpalte:
        if ((a.paarformat.id = spalteAus(wert)))
            return {};
        return "--id-spalte braucht eine Spalte, als Nummer oder Namen der Kopfzeile; nicht " + zitat + ".";
    case Option::Kerne:
        if ((a.kerne = kerneAus(wert)))
            return {};
        return std::string(name) + " braucht eine ganze Zahl von 1 bis " + std::to_string(kMeisteKerne) +
               ", nicht " + zitat + ".";
    case Option::Karte:
        if (istKartendatei(wert)) {
            a.karte.datei = wert;
            return {};
        }
        return "--karte braucht eine Datei, die auf .png oder .svg endet; nicht " + zitat + ".";
    case Option::Groesse:
        if (groesseAus(wert, a.karte))
            return {};
        return "--groesse braucht Breite und Höhe in Pixeln, etwa 1600x900, jede von " +
               std::to_string(kKleinsteKarte) + " bis " + std::to_string(kGroessteKarte) + "; nicht " +
               zitat + ".";
    case Option::Wgs84:
        a.wgs84 = true;
        return {};
    case Option::Loxodrome:
        a.loxodrome = true;
        return {};
    case Option::Alle:
        a.alle = true;
        return {};
    case Option::Streng:
        a.streng = true;
        return {};
    case Option::Kopfzeile:
        a.paarformat.kopfzeile = true;
        return {};
    case Option::Reise:
    case Option::Geschwindigkeit:
    case Option::Abfahrt:
    case Option::Aufenthalt:
        return nimmReiseangabe(a, option, wert);
    case Option::Missweisung:
        a.missweisung = true;
        return {};
    case Option::Datum:
        a.datum = wert;
        return {};
    case Option::Position:
        a.position = wert;
        return {};
    case Option::Kurs:
    case Option::Entfernung:
    case Option::Naechste:
    case Option::Umkreis:
    case Option::Ortsart:
        return nimmRichtung(a, option, wert);
    case Option::Direkt: // the callers look at it themselves
    case Option::Hilfe:
    case Option::Version:
    case Option::Paare: // the callers look at these themselves
    case Option::Reisen:
        break;
    }
    return {};
}

Aufruf falscheEingabe(std::string meldung)
{
    Aufruf a = falsch(std::move(meldung));
    a.falscheEingabe = true;
    return a;
}

// Whether the options ask a question of direction (richtung()), whose
// answers are no routes.
template <class Da> bool fragtRichtung(const Da& da)
{
    return da(Option::Kurs) || da(Option::Entfernung) || da(Option::Direkt) || da(Option::Position) ||
           da(Option::Naechste) || da(Option::Umkreis);
}

// The questions of direction: where a course leads (--kurs, --direkt), a
// position against the route (--position), what is near (--naechste,
// --umkreis); nothing where the options ask none of them.
template <class Da>
std::optional<Aufruf> richtung(Aufruf a, const Da& da, std::span<const char* const> rest, bool strich)
{
    const bool kurs = da(Option::Kurs) || da(Option::Entfernung), direkt = da(Option::Direkt),
               position = da(Option::Position), naehe = da(Option::Naechste) || da(Option::Umkreis);
    if (da(Option::Ortsart) && !naehe)
        return falsch("--art gehört zu --naechste oder --umkreis.");
    if (!kurs && !direkt && !position && !naehe)
        return std::nullopt;
    if (kurs + direkt + position + naehe > 1 || da(Option::Orte) || da(Option::Paare))
        return falsch("--kurs und --entfernung, --direkt, --position, --naechste oder --umkreis, --orte und "
                      "--paare schließen einander aus.");
    if (a.wegpunkte)
        return falsch(
            "--kurs, --direkt, --position, --naechste und --umkreis gibt es nicht mit --wegpunkte.");
    if (a.format == Format::Gpx && (position || naehe))
        return falsch("--position, --naechste und --umkreis gibt es nur mit --format text, csv, json oder "
                      "geojson.");
    if ((position || naehe) && (a.wgs84 || a.loxodrome))
        return falsch("--wgs84 und --loxodrome gehören nicht zu --position, --naechste und --umkreis.");
    if (direkt) {
        if (da(Option::Von) || da(Option::Nach) || !strich)
            return falsch(
                "Mit --direkt steht nur »-« da: Start, Kurs und Entfernung kommen zeilenweise von der "
                "Standardeingabe, ohne --von und --nach.");
        a.art = Aufruf::Art::Kursziele;
        return a;
    }
    if (!rest.empty())
        return falsch("Mit --kurs, --position, --naechste und --umkreis stehen keine weiteren Werte da.");
    if (position) {
        if (!da(Option::Von) || !da(Option::Nach))
            return falscheEingabe("--position braucht eine Route: --von und --nach.");
        a.art = Aufruf::Art::Standort;
        return a;
    }
    if (!da(Option::Von) || da(Option::Nach))
        return falsch(kurs ? "--kurs und --entfernung brauchen --von und kein --nach."
                           : "--naechste und --umkreis brauchen --von und kein --nach.");
    if (kurs && (!da(Option::Kurs) || !da(Option::Entfernung)))
        return falsch("--kurs und --entfernung gehören zusammen.");
    a.art = kurs ? Aufruf::Art::Kursziel : Aufruf::Art::Naechste;
    return a;
}

// What the options ask for once they are all read, and what they ask for
// together; `rest` are the texts after them.
Aufruf art(Aufruf a, const Gesehen& gesehen, std::span<const char* const> rest, bool ohneArgumente)
{
    const auto da = [&](Option o) { return gesehen[static_cast<std::size_t>(o)]; };
    const bool vonNach = da(Option::Von) || da(Option::Nach);
    if (a.wegpunkte && (a.format == Format::Text || a.format == Format::Csv))
        return falsch("--wegpunkte gibt es nur mit --format json, geojson oder gpx.");
    if (vonNach + da(Option::Orte) + da(Option::Paare) > 1)
        return falsch("--von und --nach, --orte und --paare schließen einander aus.");
    if (a.alle && !da(Option::Orte))
        return falsch("--alle gehört zu --orte.");
    if (a.streng && !vonNach && !da(Option::Paare))
        return falsch("--streng gehört zu --von und --nach oder --paare.");
    if ((da(Option::Spalten) || da(Option::Kopfzeile) || da(Option::IdSpalte)) && !da(Option::Paare))
        return falsch("--spalten, --kopfzeile und --id-spalte gehören zu --paare.");
    const bool keineRoute = da(Option::Orte) || fragtRichtung(da);
    if (a.missweisung && (keineRoute || a.format == Format::Gpx))
        return falsch("--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson.");
    if (da(Option::Karte) && keineRoute)
        return falsch(
            "--karte zeichnet Routen; --orte, --kurs, --direkt, --position, --naechste und --umkreis "
            "antworten keine.");
    const bool strich = rest.size() == 1 && std::string_view(rest[0]) == "-";
    if (auto r = richtung(a, da, rest, strich))
        return std::move(*r);
    if (da(Option::Orte)) {
        if (!rest.empty())
            return falsch("Mit --orte stehen keine weiteren Werte da.");
        if (a.format == Format::Gpx || a.wegpunkte)
            return falsch("--orte gibt es nur mit --format text, csv, json oder geojson, ohne --wegpunkte.");
        a.art = Aufruf::Art::Orte;
        return a;
    }
    if (da(Option::Paare)) {
        if (!rest.empty() && !strich)
            return falsch(
                "Mit --paare stehen keine weiteren Werte da; die Paare kommen von der Standardeingabe.");
        if (a.paarformat.id && a.paarformat.id->nummer > 3 && !a.paarformat.spalten)
            return falsch("Ohne --spalten hat eine Zeile drei Spalten, ID, Start und Ziel: --id-spalte 1, 2 "
                          "oder 3.");
        a.art = Aufruf::Art::Paare;
        return a;
    }
    if (vonNach) {
        if (!da(Option::Von) || !da(Option::Nach))
            return falsch("--von und --nach gehören zusammen.");
        if (!rest.empty())
            return falsch("Mit --von und --nach stehen keine weiteren Werte da.");
        a.art = Aufruf::Art::Positionen;
        return a;
    }
    if (strich) {
        a.art = Aufruf::Art::Stapel;
        return a;
    }
    if (rest.size() == 12) {
        a.art = Aufruf::Art::Einzel;
        a.texte.assign(rest.begin(), rest.end());
        return a;
    }
    return falsch("Erwartet werden zwölf Werte, »-« oder --von und --nach; da " +
                  std::string(ohneArgumente      ? "steht keiner."
                              : rest.size() == 1 ? "steht 1 Wert."
                                                 : "stehen " + std::to_string(rest.size()) + " Werte."));
}

// --reise and --reisen, and the options of their times; nothing where
// neither is asked for.
std::optional<Aufruf> reiseart(Aufruf a, const Gesehen& gesehen, std::span<const char* const> rest)
{
    const auto da = [&](Option o) { return gesehen[static_cast<std::size_t>(o)]; };
    const bool reise = da(Option::Reise) || da(Option::Reisen);
    if (!reise) {
        if (da(Option::Geschwindigkeit) || da(Option::Abfahrt) || da(Option::Aufenthalt))
            return falsch("--geschwindigkeit, --abfahrt und --aufenthalt gehören zu --reise oder --reisen.");
        return std::nullopt;
    }
    if (da(Option::Reise) && da(Option::Reisen))
        return falsch("--reise und --reisen schließen einander aus.");
    if (da(Option::Von) || da(Option::Nach) || da(Option::Orte) || da(Option::Paare))
        return falsch("--reise und --reisen stehen ohne --von, --nach, --orte und --paare.");
    if (fragtRichtung(da) || da(Option::Ortsart))
        return falsch("--reise und --reisen stehen ohne --kurs, --entfernung, --direkt, --position, "
                      "--naechste, --umkreis und --art.");
    if (a.missweisung && a.format == Format::Gpx)
        return falsch("--missweisung gibt es nur für Routen mit --format text, csv, json oder geojson.");
    if (a.wegpunkte)
        return falsch("--wegpunkte gibt es nicht mit --reise und --reisen.");
    if ((da(Option::Abfahrt) || da(Option::Aufenthalt)) && !da(Option::Geschwindigkeit))
        return falsch("--abfahrt und --aufenthalt brauchen --geschwindigkeit.");
    const bool strich = rest.size() == 1 && std::string_view(rest[0]) == "-";
    if (!rest.empty() && !(strich && da(Option::Reisen)))
        return falsch(
            da(Option::Reisen)
                ? "Mit --reisen stehen keine weiteren Werte da; die Reisen kommen von der Standardeingabe."
                : "Mit --reise stehen keine weiteren Werte da; mehrere Stationen trennt »;«.");
    a.art = da(Option::Reise) ? Aufruf::Art::Reise : Aufruf::Art::Reisen;
    return a;
}

Aufruf pruefe(Aufruf a, const Gesehen& gesehen, std::span<const char* const> rest, bool ohneArgumente)
{
    // Options that belong to another, whatever the call asks for.
    const auto da = [&](Option o) { return gesehen[static_cast<std::size_t>(o)]; };
    if (da(Option::Groesse) && !da(Option::Karte))
        return falsch("--groesse gehört zu --karte.");
    if (da(Option::Datum) && !a.missweisung)
        return falsch("--datum gehört zu --missweisung.");
    if (auto r = reiseart(a, gesehen, rest))
        a = std::move(*r);
    else
        a = art(std::move(a), gesehen, rest, ohneArgumente);
    const bool stapel = a.art == Aufruf::Art::Stapel || a.art == Aufruf::Art::Paare ||
                        a.art == Aufruf::Art::Kursziele || a.art == Aufruf::Art::Reisen;
    if (a.kerne && !stapel && a.art != Aufruf::Art::Falsch)
        return falsch("-j gehört zum Stapelbetrieb, »-«, --paare, --direkt oder --reisen.");
    return a;
}

} // namespace

Aufruf liesAufruf(std::span<const char* const> argumente)
{
    Aufruf a;
    Gesehen gesehen{};
    std::size_t i = 0;
    for (; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (arg == "--") {
            ++i;
            break;
        }
        const auto gelesen = alsOption(arg);
        if (!gelesen)
            break;
        const auto eintrag = std::find_if(std::begin(kOptionen), std::end(kOptionen),
                                          [&](const Optionsname& o) { return o.name == gelesen->name; });
        if (eintrag == std::end(kOptionen))
            return falsch("Unbekannte Option »" + std::string(arg) + "«.");
        const std::string name(gelesen->name);
        if (!eintrag->mitWert && gelesen->mitWert)
            return falsch("Die Option " + name + " nimmt keinen Wert.");
        if (eintrag->option == Option::Hilfe || eintrag->option == Option::Version) {
            a.art = eintrag->option == Option::Hilfe ? Aufruf::Art::Hilfe : Aufruf::Art::Version;
            return a;
        }
        bool& schonDa = gesehen[static_cast<std::size_t>(eintrag->option)];
        if (schonDa)
            return falsch("Die Option " + name + " steht mehrfach da.");
        schonDa = true;
        std::string_view wert = gelesen->wert;
        if (eintrag->mitWert && !gelesen->mitWert) {
            if (i + 1 >= argumente.size())
                return falsch("Der Option " + name + " fehlt ihr Wert.");
            wert = argumente[++i];
        }
        if (std::string fehler = nimm(a, eintrag->option, gelesen->name, wert); !fehler.empty()) {
            Aufruf f = falsch(std::move(fehler));
            f.falscheEingabe = a.falscheEingabe;
            return f;
        }
    }
    return pruefe(std::move(a), gesehen, argumente.subspan(i), argumente.empty());
}

} // namespace grosskreis
