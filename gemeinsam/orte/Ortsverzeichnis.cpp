// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsverzeichnis.h"

#include "Faltung.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace grosskreis {

namespace {

// How well a place matched, best first (see Ortsverzeichnis.h).
enum Rang : unsigned char {
    Bezeichnung, // the full label, byte for byte
    Genau,
    Woerter,
    Anfang,
    KeinTreffer,
};

// Which way a place matched at its best rank, as bits.
enum Weg : unsigned char {
    DurchCode = 1,        // by a code
    DurchBezeichnung = 2, // by its full label
    DurchGanzenText = 4,  // by a name with commas of its own, read whole
};

// How the qualifiers fit a place: not at all, each word the beginning of
// one of its words, or each word one of its words.
enum class Zusatz : unsigned char { Nein, Anfang, Ganz };

// The fewest letters that a part of a name must have to match it by whole
// words: single letters and short particles ("L", "La", "San") begin many
// names and mean none of them.
constexpr std::size_t kMindestensBuchstaben = 4;

// Letters of the folded words, by code points.
std::size_t buchstabenIn(const std::vector<std::string>& ws)
{
    std::size_t n = 0;
    for (const std::string& w : ws)
        for (const char c : w)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

bool istAsciiBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view ohneRand(std::string_view s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && leer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && leer(s.back()))
        s.remove_suffix(1);
    return s;
}

// The name before the first comma, and the qualifiers after it.
std::pair<std::string_view, std::vector<std::string_view>> zerlege(std::string_view text)
{
    std::vector<std::string_view> teile;
    for (std::size_t anfang = 0;;) {
        const std::size_t komma = text.find(',', anfang);
        teile.push_back(ohneRand(text.substr(anfang, komma - anfang)));
        if (komma == std::string_view::npos)
            break;
        anfang = komma + 1;
    }
    const std::string_view name = teile.front();
    teile.erase(teile.begin());
    std::erase_if(teile, [](std::string_view t) { return t.empty(); });
    return {name, std::move(teile)};
}

// The name part of a label without the codes bezeichnung() puts behind an
// airport's name: "Frankfurt Airport (FRA/EDDF)" -> "Frankfurt Airport".
std::string_view ohneCodes(std::string_view name)
{
    const std::size_t klammer = name.rfind('(');
    if (klammer == std::string_view::npos || name.empty() || name.back() != ')')
        return name;
    return ohneRand(name.substr(0, klammer));
}

// An IATA or ICAO code in capitals, when the text can be one.
std::string alsCode(std::string_view text)
{
    if ((text.size() != 3 && text.size() != 4) || !std::all_of(text.begin(), text.end(), istAsciiBuchstabe))
        return {};
    std::string code(text);
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return code;
}

} // namespace

std::string_view trefferText(Trefferart art)
{
    switch (art) {
    case Trefferart::Code:
        return "code";
    case Trefferart::Name:
        return "name";
    case Trefferart::NameMitZusatz:
        return "name_mit_zusatz";
    }
    return {};
}

std::string kurzname(const Ort& ort)
{
    if (ort.art == Ort::Art::Flughafen)
        return !ort.iata.empty() ? ort.iata : !ort.icao.empty() ? ort.icao : ort.name;
    return ort.name;
}

std::string bezeichnung(const Ort& ort)
{
    std::string s = ort.name;
    if (ort.art == Ort::Art::Flughafen) {
        std::string codes = ort.iata;
        if (!ort.icao.empty())
            codes += (codes.empty() ? "" : "/") + ort.icao;
        if (!codes.empty())
            s += " (" + codes + ")";
    }
    for (const std::string* teil : {&ort.region, &ort.land})
        if (!teil->empty())
            s += ", " + *teil;
    return s;
}

// Every word lives once in `text`; names and qualifiers refer to them.
struct Ortsverzeichnis::Index {
    struct Wort {
        std::uint32_t anfang;
        std::uint32_t laenge;
    };
    // One way of writing a name: its words, in order.
    struct Name {
        std::uint32_t ort;
        std::uint32_t erstesWort;
        std::uint32_t anzahl;
        bool flughafenort; // an airport's town: matches by whole words at best
    };
    // A word of a name, for the sorted index.
    struct Eintrag {
        Wort wort;
        std::uint32_t name;
    };

    std::vector<Ort> orte;
    std::string text;
    std::vector<Wort> woerter;
    std::vector<Name> namen;
    std::vector<Eintrag> eintraege; // sorted by word
    // What a qualifier may match: per place, ranges of words in `zusatz`,
    // one for each of its state, country, ... Places share the ranges of
    // equal texts.
    struct Bereich {
        std::uint32_t von;
        std::uint32_t bis;
    };
    std::vector<std::uint32_t> zusatzAnfang; // per place, into zusatzBereiche; one more at the end
    std::vector<Bereich> zusatzBereiche;
    std::vector<Wort> zusatz;
    std::unordered_map<std::string_view, Bereich> zusatzTexte; // views into the places' strings
    std::unordered_map<std::string, std::vector<std::uint32_t>> codes;
    // Each place's position in the order of matches of the same rank: the
    // larger town first, towns before airports, large airports first, then
    // by name. Sorted once, so that ordering thousands of matches compares
    // two numbers each time.
    std::vector<std::uint32_t> folge;

    std::string_view ansehen(Wort w) const { return std::string_view(text).substr(w.anfang, w.laenge); }

    Wort neuesWort(const std::string& w)
    {
        const Wort neu{static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(w.size())};
        text += w;
        return neu;
    }

    void neuerName(std::uint32_t ort, std::string_view name, bool flughafenort = false)
    {
        if (name.empty())
            return;
        for (const bool deutsch : {false, true}) {
            if (deutsch && !hatUmlaut(name))
                break;
            const std::vector<std::string> ws = grosskreis::woerter(name, deutsch);
            if (ws.empty())
                continue;
            const auto nummer = static_cast<std::uint32_t>(namen.size());
            namen.push_back({ort, static_cast<std::uint32_t>(woerter.size()),
                             static_cast<std::uint32_t>(ws.size()), flughafenort});
            for (const std::string& w : ws) {
                woerter.push_back(neuesWort(w));
                eintraege.push_back({woerter.back(), nummer});
            }
        }
    }

    void neuerZusatz(std::string_view teil)
    {
        if (teil.empty())
            return;
        auto [it, neu] = zusatzTexte.try_emplace(teil);
        if (neu) {
            it->second.von = static_cast<std::uint32_t>(zusatz.size());
            for (const bool deutsch : {false, true}) {
                if (deutsch && !hatUmlaut(teil))
                    break;
                for (const std::string& w : grosskreis::woerter(teil, deutsch))
                    zusatz.push_back(neuesWort(w));
            }
            it->second.bis = static_cast<std::uint32_t>(zusatz.size());
        }
        zusatzBereiche.push_back(it->second);
    }

    explicit Index(std::vector<Ort> alle) : orte(std::move(alle))
    {
        // Room for what the towns and airports take, about, so that the
        // vectors are not copied as they grow.
        text.reserve(orte.size() * 40);
        woerter.reserve(orte.size() * 4);
        eintraege.reserve(orte.size() * 4);
        namen.reserve(orte.size() * 2);
        zusatzBereiche.reserve(orte.size() * 5);
        zusatzAnfang.reserve(orte.size() + 1);
        for (std::uint32_t i = 0; i < orte.size(); ++i) {
            const Ort& o = orte[i];
            neuerName(i, o.name);
            neuerName(i, o.eigenname);
            zusatzAnfang.push_back(static_cast<std::uint32_t>(zusatzBereiche.size()));
            for (const std::string* teil : {&o.region, &o.regionEigen, &o.land, &o.landEigen, &o.landcode})
                neuerZusatz(*teil);
            if (o.art == Ort::Art::Flughafen) {
                neuerName(i, o.region, true); // its town
                for (const std::string* code : {&o.iata, &o.icao, &o.icao2})
                    if (!code->empty())
                        codes[*code].push_back(i);
            }
        }
        zusatzAnfang.push_back(static_cast<std::uint32_t>(zusatzBereiche.size()));
        std::vector<std::uint32_t> reihe(orte.size());
        for (std::uint32_t i = 0; i < reihe.size(); ++i)
            reihe[i] = i;
        std::sort(reihe.begin(), reihe.end(), [this](std::uint32_t a, std::uint32_t b) {
            const Ort& x = orte[a];
            const Ort& y = orte[b];
            return std::tuple(-static_cast<std::int64_t>(x.einwohner), x.art, !x.gross,
                              std::string_view(x.name),
                              a) < std::tuple(-static_cast<std::int64_t>(y.einwohner), y.art, !y.gross,
                                              std::string_view(y.name), b);
        });
        folge.resize(orte.size());
        for (std::uint32_t i = 0; i < reihe.size(); ++i)
            folge[reihe[i]] = i;
        std::sort(eintraege.begin(), eintraege.end(),
                  [this](const Eintrag& a, const Eintrag& b) { return ansehen(a.wort) < ansehen(b.wort); });
    }

    // The entries whose word begins with `anfang`.
    std::pair<const Eintrag*, const Eintrag*> mitAnfang(std::string_view anfang) const
    {
        const auto von =
            std::lower_bound(eintraege.begin(), eintraege.end(), anfang,
                             [this](const Eintrag& e, std::string_view a) { return ansehen(e.wort) < a; });
        auto bis = von;
        while (bis != eintraege.end() && ansehen(bis->wort).starts_with(anfang))
            ++bis;
        return {std::to_address(von), std::to_address(bis)};
    }

    // How the words of a search text match a name: all of it, word by word;
    // its first words, whole; each a word's beginning, in order; or not at
    // all.
    Rang vergleiche(const std::vector<std::string>& gesucht, const Name& n) const
    {
        const auto wort = [&](std::uint32_t k) { return ansehen(woerter[n.erstesWort + k]); };
        if (gesucht.size() <= n.anzahl) {
            std::uint32_t k = 0;
            while (k < gesucht.size() && wort(k) == gesucht[k])
                ++k;
            if (k == n.anzahl)
                return n.flughafenort ? Woerter : Genau;
            if (k == gesucht.size() && buchstabenIn(gesucht) >= kMindestensBuchstaben)
                return Woerter;
        }
        std::uint32_t k = 0;
        for (const std::string& g : gesucht) {
            while (k < n.anzahl && !wort(k).starts_with(g))
                ++k;
            if (k++ == n.anzahl)
                return KeinTreffer;
        }
        return Anfang;
    }

    // The same for a text of one word, from the entry that holds the word
    // of the name it begins.
    Rang vergleiche(const std::string& gesucht, std::size_t buchstaben, const Eintrag& e) const
    {
        const Name& n = namen[e.name];
        if (ansehen(e.wort) != gesucht)
            return Anfang;
        if (woerter[n.erstesWort].anfang != e.wort.anfang) // not its first word
            return Anfang;
        if (n.anzahl == 1)
            return n.flughafenort ? Woerter : Genau;
        return buchstaben >= kMindestensBuchstaben ? Woerter : Anfang;
    }

    // How the words of the qualifiers fit the words the place may be
    // qualified by: each the beginning of one, each one of them whole, or
    // not.
    Zusatz passt(std::uint32_t ort, const std::vector<std::vector<std::string>>& zusaetze) const
    {
        Zusatz z = Zusatz::Ganz;
        for (const auto& teil : zusaetze)
            for (const std::string& g : teil) {
                Zusatz wort = Zusatz::Nein;
                for (std::uint32_t b = zusatzAnfang[ort]; b < zusatzAnfang[ort + 1] && wort != Zusatz::Ganz;
                     ++b)
                    for (std::uint32_t k = zusatzBereiche[b].von;
                         k < zusatzBereiche[b].bis && wort != Zusatz::Ganz; ++k)
                        if (ansehen(zusatz[k]).starts_with(g))
                            wort = ansehen(zusatz[k]).size() == g.size() ? Zusatz::Ganz : Zusatz::Anfang;
                if (wort == Zusatz::Nein)
                    return Zusatz::Nein;
                z = std::min(z, wort);
            }
        return z;
    }

    // What an exact match weighs: a town its inhabitants, an airport by its
    // size.
    std::uint32_t gewicht(std::uint32_t ort) const
    {
        const Ort& o = orte[ort];
        if (o.art == Ort::Art::Stadt)
            return o.einwohner;
        return o.gross ? 1'000'000 : 10'000;
    }

    // Best first: rank, then among exact matches the weight, then each
    // place's place in `folge`.
    bool vor(std::pair<std::uint32_t, Rang> a, std::pair<std::uint32_t, Rang> b) const
    {
        if (a.second != b.second)
            return a.second < b.second;
        if (a.second == Genau && gewicht(a.first) != gewicht(b.first))
            return gewicht(a.first) > gewicht(b.first);
        return folge[a.first] < folge[b.first];
    }

    struct Treffer;
    // The places whose names match `gesucht`, marked with `weg`.
    void sucheNamen(const std::vector<std::string>& gesucht, Treffer& t, unsigned char weg) const;
    // The places that match a text.
    Treffer treffer(std::string_view text) const;
    // What a text with commas adds: qualifiers, names with commas, labels.
    void mitKommas(std::string_view text, std::string_view name,
                   const std::vector<std::string_view>& qualifizierer, Treffer& t) const;
};

// The places that match a text, each with its best rank, the way it
// matched there, and how the qualifiers fit.
struct Ortsverzeichnis::Index::Treffer {
    std::vector<Rang> rang;          // per place
    std::vector<std::uint32_t> orte; // the places that have a rank

    explicit Treffer(std::size_t anzahl) : rang(anzahl, KeinTreffer) {}
    void merke(std::uint32_t ort, Rang r, unsigned char w = 0)
    {
        if (rang[ort] == KeinTreffer)
            orte.push_back(ort);
        if (w != 0 && weg_.empty())
            weg_.resize(rang.size(), 0);
        if (!weg_.empty()) {
            if (r < rang[ort])
                weg_[ort] = w;
            else if (r == rang[ort])
                weg_[ort] |= w;
        }
        rang[ort] = std::min(rang[ort], r);
    }
    // Bits of Weg. Most texts are no code, no label and have no commas: for
    // them this stays empty, and a search costs no more than one byte per
    // place.
    unsigned char weg(std::uint32_t ort) const { return weg_.empty() ? 0 : weg_[ort]; }
    Zusatz zusatz(std::uint32_t ort) const { return zusatz_.empty() ? Zusatz::Ganz : zusatz_[ort]; }
    void setzeZusatz(std::uint32_t ort, Zusatz z)
    {
        if (zusatz_.empty())
            zusatz_.resize(rang.size(), Zusatz::Ganz);
        zusatz_[ort] = z;
    }

private:
    std::vector<unsigned char> weg_; // per place, or empty for none
    std::vector<Zusatz> zusatz_;     // per place, or empty: Ganz without qualifiers
};

void Ortsverzeichnis::Index::sucheNamen(const std::vector<std::string>& gesucht, Treffer& t,
                                        unsigned char weg) const
{
    if (gesucht.empty())
        return;
    // The longest word picks the candidates: it has the fewest.
    const std::string& laengstes = *std::max_element(
        gesucht.begin(), gesucht.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    const std::size_t buchstaben = buchstabenIn(gesucht);
    const auto [von, bis] = mitAnfang(laengstes);
    for (const Eintrag* e = von; e != bis; ++e) {
        const Name& n = namen[e->name];
        if (gesucht.size() == 1) // the entry itself shows the match
            t.merke(n.ort, vergleiche(laengstes, buchstaben, *e), weg);
        else if (const Rang r = vergleiche(gesucht, n); r != KeinTreffer)
            t.merke(n.ort, r, weg);
    }
}

Ortsverzeichnis::Index::Treffer Ortsverzeichnis::Index::treffer(std::string_view text) const
{
    const auto [name, qualifizierer] = zerlege(text);
    Treffer t(orte.size());
    if (const std::string code = alsCode(name); !code.empty()) {
        if (const auto it = codes.find(code); it != codes.end())
            for (const std::uint32_t ort : it->second)
                t.merke(ort, Genau, DurchCode);
    }
    sucheNamen(grosskreis::woerter(name), t, 0);
    if (!qualifizierer.empty())
        mitKommas(text, name, qualifizierer, t);
    return t;
}

void Ortsverzeichnis::Index::mitKommas(std::string_view text, std::string_view name,
                                       const std::vector<std::string_view>& qualifizierer, Treffer& t) const
{
    std::vector<std::vector<std::string>> zusaetze;
    for (const std::string_view q : qualifizierer)
        zusaetze.push_back(grosskreis::woerter(q));
    for (const std::uint32_t ort : t.orte)
        t.setzeZusatz(ort, passt(ort, zusaetze));
    // A name with commas of its own ("Trondheim Airport, Værnes"), read
    // whole: it needs no qualifiers.
    const std::vector<std::string> alle = grosskreis::woerter(text);
    Treffer ganz(orte.size());
    sucheNamen(alle, ganz, DurchGanzenText);
    for (const std::uint32_t ort : ganz.orte) {
        t.merke(ort, ganz.rang[ort], DurchGanzenText);
        t.setzeZusatz(ort, Zusatz::Ganz);
    }
    // The full label of a place that the name part (without an airport's
    // codes) names exactly or by whole words.
    Treffer kandidaten(orte.size());
    sucheNamen(grosskreis::woerter(ohneCodes(name)), kandidaten, 0);
    for (const std::uint32_t ort : kandidaten.orte) {
        if (kandidaten.rang[ort] > Woerter)
            continue;
        const std::string b = bezeichnung(orte[ort]);
        if (b == ohneRand(text) || grosskreis::woerter(b) == alle) {
            // Byte for byte, it is that place even where others fold alike
            // ("Tānda" and "Tāndā").
            t.merke(ort, b == ohneRand(text) ? Bezeichnung : Genau, DurchBezeichnung);
            t.setzeZusatz(ort, Zusatz::Ganz);
        }
    }
}

Ortsverzeichnis::Ortsverzeichnis(std::vector<Ort> orte) : index_(std::make_unique<Index>(std::move(orte))) {}

Ortsverzeichnis::~Ortsverzeichnis() = default;

const std::vector<Ort>& Ortsverzeichnis::orte() const
{
    return index_->orte;
}

std::vector<const Ort*> Ortsverzeichnis::suche(std::string_view text, std::size_t hoechstens) const
{
    const Index& x = *index_;
    const Index::Treffer t = x.treffer(text);
    std::vector<std::pair<std::uint32_t, Rang>> passend;
    passend.reserve(t.orte.size());
    for (const std::uint32_t ort : t.orte)
        if (t.zusatz(ort) != Zusatz::Nein)
            passend.emplace_back(ort, t.rang[ort]);
    const std::size_t anzahl = std::min(hoechstens, passend.size());
    std::partial_sort(passend.begin(), passend.begin() + static_cast<std::ptrdiff_t>(anzahl), passend.end(),
                      [&x](const auto& a, const auto& b) { return x.vor(a, b); });
    std::vector<const Ort*> ergebnis;
    ergebnis.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        ergebnis.push_back(&x.orte[passend[i].first]);
    return ergebnis;
}

const Ort* Ortsverzeichnis::bester(std::string_view text) const
{
    const std::vector<const Ort*> t = suche(text, 1);
    return t.empty() ? nullptr : t.front();
}

Ortswahl Ortsverzeichnis::waehle(std::string_view text) const
{
    if (hatFremdeBytes(text))
        return {};
    const Index& x = *index_;
    const Index::Treffer t = x.treffer(text);
    std::vector<std::pair<std::uint32_t, Rang>> passend;
    for (const std::uint32_t ort : t.orte)
        if (t.rang[ort] <= Woerter && t.zusatz(ort) == Zusatz::Ganz)
            passend.emplace_back(ort, t.rang[ort]);
    if (passend.empty())
        return {};
    std::sort(passend.begin(), passend.end(), [&x](const auto& a, const auto& b) { return x.vor(a, b); });
    const auto [ort, rang] = passend.front();
    Ortswahl w;
    w.ort = &x.orte[ort];
    const unsigned char weg = t.weg(ort);
    const bool mitZusatz =
        text.find(',') != std::string_view::npos && (!(weg & DurchGanzenText) || (weg & DurchBezeichnung));
    w.art = (weg & DurchCode) ? Trefferart::Code : mitZusatz ? Trefferart::NameMitZusatz : Trefferart::Name;
    for (std::size_t i = 1; i < passend.size() && passend[i].second == rang; ++i) {
        if (w.ebenso.size() < Ortswahl::kEbenso)
            w.ebenso.push_back(&x.orte[passend[i].first]);
        ++w.ebensoAlle;
    }
    return w;
}

} // namespace grosskreis
