// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paare.h"

#include "Fehler.h"
#include "Maskierung.h"
#include "Route.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

namespace grosskreis {

namespace {

bool istLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view ohneRand(std::string_view s)
{
    while (!s.empty() && istLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

enum class Zerlegung { Gut, OffenesAnfuehrungszeichen, TextNachAnfuehrungszeichen };

// Walks the fields of `zeile` separated by `trenner` as RFC 4180 reads
// them and hands each to `feld(roh, angefuehrt, verdoppelt)`: the text
// between its quotes (`angefuehrt`, with `verdoppelt` where it holds a
// doubled quote) or the field itself, without the white space around it.
template <typename Feld> Zerlegung zerlege(std::string_view zeile, char trenner, Feld&& feld)
{
    const auto leer = [trenner](char c) { return c != trenner && istLeer(c); };
    std::size_t i = 0;
    for (;;) {
        while (i < zeile.size() && leer(zeile[i]))
            ++i;
        if (i < zeile.size() && zeile[i] == '"') {
            const std::size_t anfang = ++i;
            bool verdoppelt = false;
            for (;; ++i) {
                if (i >= zeile.size())
                    return Zerlegung::OffenesAnfuehrungszeichen;
                if (zeile[i] != '"')
                    continue;
                if (i + 1 < zeile.size() && zeile[i + 1] == '"') {
                    verdoppelt = true;
                    ++i;
                    continue;
                }
                break;
            }
            feld(zeile.substr(anfang, i - anfang), true, verdoppelt);
            ++i;
            while (i < zeile.size() && leer(zeile[i]))
                ++i;
            if (i < zeile.size() && zeile[i] != trenner)
                return Zerlegung::TextNachAnfuehrungszeichen;
        } else {
            const std::size_t ende = std::min(zeile.find(trenner, i), zeile.size());
            std::string_view roh = zeile.substr(i, ende - i);
            while (!roh.empty() && leer(roh.back()))
                roh.remove_suffix(1);
            feld(roh, false, false);
            i = ende;
        }
        if (i >= zeile.size())
            return Zerlegung::Gut;
        ++i; // the separator
    }
}

// The separators in the order a line is tried with them.
constexpr char kTrenner[] = {'\t', ';', ','};

std::string trennername(char trenner)
{
    return trenner == '\t' ? "Tabulator" : trenner == ';' ? "Semikolon" : "Komma";
}

std::string spalten(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " Spalte" : " Spalten");
}

bool gleichOhneGross(std::string_view a, std::string_view b)
{
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return klein(x) == klein(y); });
}

// Start and destination without --spalten: the first two of three columns
// that are not the ID.
std::pair<std::size_t, std::size_t> nebenDerId(std::optional<std::size_t> id)
{
    std::size_t seiten[2] = {0, 1};
    for (std::size_t spalte = 0, k = 0; spalte < 3 && k < 2; ++spalte)
        if (spalte != id)
            seiten[k++] = spalte;
    return {seiten[0], seiten[1]};
}

} // namespace

std::optional<Spalte> spalteAus(std::string_view text)
{
    text = ohneRand(text);
    if (text.empty() || text.find(',') != std::string_view::npos)
        return std::nullopt;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::size_t n = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (fehler != std::errc() || ende != text.data() + text.size() || n < 1 || n > kMeisteSpalten)
            return std::nullopt;
        return Spalte{n, {}};
    }
    return Spalte{0, std::string(text)};
}

bool Paarformat::mitNamen() const
{
    const auto mitName = [](const Spalte& s) { return s.nummer == 0; };
    return (spalten && (mitName((*spalten)[0]) || mitName((*spalten)[1]))) || (id && mitName(*id));
}

bool Paarformat::mitKopfzeile() const
{
    return kopfzeile || mitNamen();
}

char trennerDer(std::string_view zeile)
{
    // The first that splits the line well, else the first it has at all
    // (its split then tells what is wrong).
    for (const char t : kTrenner) {
        std::size_t felder = 0;
        if (zerlege(zeile, t, [&](std::string_view, bool, bool) { ++felder; }) == Zerlegung::Gut &&
            felder > 1)
            return t;
    }
    for (const char t : kTrenner)
        if (zeile.find(t) != std::string_view::npos)
            return t;
    return 0;
}

void teileFelder(std::string_view zeile, char trenner, std::vector<std::string_view>& felder,
                 std::string& puffer)
{
    felder.clear();
    puffer.clear();
    puffer.reserve(zeile.size()); // no field grows, so the views stay valid
    const Zerlegung t = zerlege(zeile, trenner, [&](std::string_view roh, bool, bool verdoppelt) {
        if (!verdoppelt) {
            felder.push_back(roh);
            return;
        }
        const std::size_t anfang = puffer.size();
        for (std::size_t i = 0; i < roh.size(); ++i) {
            puffer += roh[i];
            if (roh[i] == '"')
                ++i; // the second of the pair
        }
        felder.push_back(std::string_view(puffer).substr(anfang));
    });
    if (t == Zerlegung::OffenesAnfuehrungszeichen)
        throw Fehler("Die Zeile hat ein Anführungszeichen, das nicht schließt");
    if (t == Zerlegung::TextNachAnfuehrungszeichen)
        throw Fehler("Die Zeile hat Text nach dem schließenden Anführungszeichen eines Felds");
}

Paarleser::Paarleser(Paarformat format, bool streng)
    : format_(std::move(format)), streng_(streng), kopfOffen_(format_.mitKopfzeile())
{
    if (format_.id && format_.id->nummer > 0)
        idSpalte_ = format_.id->nummer - 1;
    if (format_.spalten) {
        vonSpalte_ = (*format_.spalten)[0].nummer - 1; // by name: set by the header
        nachSpalte_ = (*format_.spalten)[1].nummer - 1;
    } else {
        std::tie(vonSpalte_, nachSpalte_) = nebenDerId(idSpalte_);
    }
}

void Paarleser::liesKopf(std::string_view zeile)
{
    kopfOffen_ = false;
    kopftrenner_ = trennerDer(zeile);
    if (!format_.mitNamen())
        return;
    try {
        teileFelder(zeile, kopftrenner_ ? kopftrenner_ : ';', felder_, puffer_);
    } catch (const Fehler& f) {
        throw Stapelabbruch("Die Kopfzeile: " + f.meldung() + ".");
    }
    const auto finde = [&](const Spalte& s) {
        std::optional<std::size_t> gefunden;
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            if (!gleichOhneGross(ohneRand(felder_[i]), s.name))
                continue;
            if (gefunden)
                throw Stapelabbruch("Die Kopfzeile hat die Spalte »" + s.name + "« mehrfach.");
            gefunden = i;
        }
        if (!gefunden)
            throw Stapelabbruch("Die Kopfzeile hat keine Spalte »" + s.name + "«.");
        return *gefunden;
    };
    if (format_.id && format_.id->nummer == 0)
        idSpalte_ = finde(*format_.id);
    if (format_.spalten) {
        const auto& [von, nach] = *format_.spalten;
        if (von.nummer == 0)
            vonSpalte_ = finde(von);
        if (nach.nummer == 0)
            nachSpalte_ = finde(nach);
        return;
    }
    if (*idSpalte_ > 2)
        throw Stapelabbruch("Ohne --spalten hat eine Zeile drei Spalten, ID, Start und Ziel; »" +
                            format_.id->name + "« ist in der Kopfzeile die Spalte " +
                            std::to_string(*idSpalte_ + 1) + ".");
    std::tie(vonSpalte_, nachSpalte_) = nebenDerId(idSpalte_);
}

void Paarleser::pruefeSpalten(char trenner) const
{
    const std::size_t n = felder_.size();
    if (!format_.spalten) {
        const std::size_t erwartet = idSpalte_ ? 3 : 2;
        if (n != erwartet)
            throw Fehler("Die Zeile hat " + spalten(n) + ", erwartet werden " + std::to_string(erwartet) +
                         " (Trenner: " + trennername(trenner) + ")");
        return;
    }
    const std::size_t noetig = std::max({vonSpalte_, nachSpalte_, idSpalte_.value_or(0)}) + 1;
    if (n < noetig)
        throw Fehler("Die Zeile hat " + spalten(n) + ", gebraucht wird Spalte " + std::to_string(noetig) +
                     " (Trenner: " + trennername(trenner) + ")");
}

bool mitAuswahlhinweis(Format format)
{
    return format == Format::Text || format == Format::Gpx;
}

const Paarleser::Gelesen& Paarleser::lies(std::string_view text)
{
    if (const auto it = gemerkt_.find(text); it != gemerkt_.end())
        return it->second;
    Gelesen g;
    try {
        g.angabe = leseOrtOderPosition(text, streng_);
        if (g.angabe.ort)
            g.bezeichnung = bezeichnung(*g.angabe.ort);
        g.hinweis = auswahlhinweis(text, g.angabe);
        g.kurz = g.angabe.ort ? kurzname(*g.angabe.ort) : std::string(text);
    } catch (const Fehler& f) {
        g.fehler = f.meldung();
    }
    if (!g.angabe.ort && g.fehler.empty()) {
        Gelesen& platz = positionen_[naechste_];
        naechste_ = 1 - naechste_;
        return platz = std::move(g);
    }
    return gemerkt_.emplace(std::string(text), std::move(g)).first->second;
}

bool Paarleser::operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe)
{
    if (kopfOffen_) {
        liesKopf(zeile);
        return true;
    }
    // Starting afresh only here keeps both sides of a line alive.
    if (gemerkt_.size() + 2 > kGemerkt)
        gemerkt_.clear();
    std::string_view id;
    std::optional<Route> route;
    Ortsnamen namen;
    try {
        const char trenner = kopftrenner_ ? kopftrenner_ : trennerDer(zeile);
        if (!trenner)
            throw Fehler("Start und Ziel müssen durch einen Tabulator, ein Semikolon oder ein Komma "
                         "getrennt sein");
        teileFelder(zeile, trenner, felder_, puffer_);
        if (idSpalte_ && *idSpalte_ < felder_.size())
            id = felder_[*idSpalte_];
        pruefeSpalten(trenner);
        const std::string_view vonText = ohneRand(felder_[vonSpalte_]);
        const std::string_view nachText = ohneRand(felder_[nachSpalte_]);
        if (vonText.empty())
            throw Fehler("Der Start fehlt");
        if (nachText.empty())
            throw Fehler("Das Ziel fehlt");
        const Gelesen& von = lies(vonText);
        if (!von.fehler.empty())
            throw Fehler(von.fehler);
        const Gelesen& nach = lies(nachText); // may rehash, but `von` is a node of its own
        if (!nach.fehler.empty())
            throw Fehler(nach.fehler);
        // As for --von and --nach, the angles go straight into the fields.
        route = Route::ausGrad(von.angabe.position, nach.angabe.position);
        namen = {von.bezeichnung, nach.bezeichnung, von.angabe.ort ? trefferText(von.angabe.art) : "",
                 nach.angabe.ort ? trefferText(nach.angabe.art) : "", id};
        namen.vonKurz = von.kurz;
        namen.nachKurz = nach.kurz;
        if (mitAuswahlhinweis(ausgabe.optionen().format))
            for (const Gelesen* g : {&von, &nach})
                if (!g->hinweis.empty())
                    ausgabe.meldungen() +=
                        "Zeile " + std::to_string(nummer) + ": " + sichtbar(g->hinweis) + '\n';
    } catch (const Fehler& f) {
        ausgabe.fehler(nummer, f.meldung(), id);
        return false;
    }
    ausgabe.ergebnis(nummer, *route, namen);
    return true;
}

} // namespace grosskreis
