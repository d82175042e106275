// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ortsverzeichnis.h"

#include "Faltung.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace grosskreis {

namespace {

// How a place matched, best first.
enum Rang : unsigned char {
    CodeInGrossbuchstaben,
    GanzerName,
    Code,
    Anfang,
    KeinTreffer,
};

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

    void neuerName(std::uint32_t ort, std::string_view name)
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
            namen.push_back(
                {ort, static_cast<std::uint32_t>(woerter.size()), static_cast<std::uint32_t>(ws.size())});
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
                neuerName(i, o.region); // its town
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
    // each a word's beginning, in order; or not at all.
    Rang vergleiche(const std::vector<std::string>& gesucht, const Name& n) const
    {
        const auto wort = [&](std::uint32_t k) { return ansehen(woerter[n.erstesWort + k]); };
        if (gesucht.size() == n.anzahl) {
            std::uint32_t k = 0;
            while (k < n.anzahl && wort(k) == gesucht[k])
                ++k;
            if (k == n.anzahl)
                return GanzerName;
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

    // Whether every word of every qualifier begins a word the place may be
    // qualified by.
    bool passt(std::uint32_t ort, const std::vector<std::vector<std::string>>& zusaetze) const
    {
        for (const auto& teil : zusaetze)
            for (const std::string& g : teil) {
                bool gefunden = false;
                for (std::uint32_t b = zusatzAnfang[ort]; b < zusatzAnfang[ort + 1] && !gefunden; ++b)
                    for (std::uint32_t k = zusatzBereiche[b].von; k < zusatzBereiche[b].bis && !gefunden; ++k)
                        gefunden = ansehen(zusatz[k]).starts_with(g);
                if (!gefunden)
                    return false;
            }
        return true;
    }

    // Best first: rank, then each place's place in `folge`.
    bool vor(std::pair<std::uint32_t, Rang> a, std::pair<std::uint32_t, Rang> b) const
    {
        return a.second != b.second ? a.second < b.second : folge[a.first] < folge[b.first];
    }
};

Ortsverzeichnis::Ortsverzeichnis(std::vector<Ort> orte) : index_(std::make_unique<Index>(std::move(orte))) {}

Ortsverzeichnis::~Ortsverzeichnis() = default;

const std::vector<Ort>& Ortsverzeichnis::orte() const
{
    return index_->orte;
}

std::vector<const Ort*> Ortsverzeichnis::suche(std::string_view text, std::size_t hoechstens) const
{
    const Index& x = *index_;
    const auto [name, qualifizierer] = zerlege(text);
    std::vector<std::vector<std::string>> zusaetze;
    for (const std::string_view q : qualifizierer)
        zusaetze.push_back(woerter(q));

    // The places that match, each with its best rank.
    struct Treffer {
        std::vector<Rang> rang;
        std::vector<std::uint32_t> orte;
        void merke(std::uint32_t ort, Rang r)
        {
            if (rang[ort] == KeinTreffer)
                orte.push_back(ort);
            rang[ort] = std::min(rang[ort], r);
        }
    };
    const auto sucheNamen = [&x](const std::vector<std::string>& gesucht, Treffer& t) {
        if (gesucht.empty())
            return;
        // The longest word picks the candidates: it has the fewest.
        const std::string& laengstes = *std::max_element(
            gesucht.begin(), gesucht.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        const auto [von, bis] = x.mitAnfang(laengstes);
        for (const Index::Eintrag* e = von; e != bis; ++e) {
            const Index::Name& n = x.namen[e->name];
            if (gesucht.size() == 1) // the entry itself shows the match
                t.merke(n.ort, n.anzahl == 1 && x.ansehen(e->wort) == laengstes ? GanzerName : Anfang);
            else if (const Rang r = x.vergleiche(gesucht, n); r != KeinTreffer)
                t.merke(n.ort, r);
        }
    };

    Treffer t{std::vector<Rang>(x.orte.size(), KeinTreffer), {}};
    if (const std::string code = alsCode(name); !code.empty()) {
        if (const auto it = x.codes.find(code); it != x.codes.end())
            for (const std::uint32_t ort : it->second)
                t.merke(ort, code == name ? CodeInGrossbuchstaben : Code);
    }
    sucheNamen(woerter(name), t);
    std::vector<std::pair<std::uint32_t, Rang>> passend;
    for (const std::uint32_t ort : t.orte)
        if (zusaetze.empty() || x.passt(ort, zusaetze))
            passend.emplace_back(ort, t.rang[ort]);
    // A name with commas of its own ("Trondheim Airport, Værnes"), read whole.
    if (!zusaetze.empty()) {
        Treffer ganz{std::vector<Rang>(x.orte.size(), KeinTreffer), {}};
        sucheNamen(woerter(text), ganz);
        for (const auto& [ort, r] : passend)
            ganz.merke(ort, r);
        passend.clear();
        for (const std::uint32_t ort : ganz.orte)
            passend.emplace_back(ort, ganz.rang[ort]);
    }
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

} // namespace grosskreis
