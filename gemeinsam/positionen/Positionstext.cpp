// SPDX-License-Identifier: GPL-3.0-or-later
#include "Positionstext.h"

#include "Fehler.h"
#include "GeoUri.h"
#include "Utf8.h"
#include "Winkelwert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace grosskreis {

namespace {

// --- Characters ---------------------------------------------------------------

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool istLeerzeichen(char32_t c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case 0x00A0: // no-break space
    case 0x2007: // figure space
    case 0x2009: // thin space
    case 0x200A: // hair space
    case 0x202F: // narrow no-break space
    case 0xFEFF: // byte-order mark
        return true;
    default:
        return false;
    }
}

// --- Tokens -------------------------------------------------------------------

enum class Art : unsigned char {
    Zahl,
    Grad,
    Minute,
    Sekunde,
    Doppelpunkt,
    Richtung,
    Vorzeichen,
    Leer,
    Trenner,
    Fremd, // no character of a position
    Ende   // past the last token
};

struct Marke {
    Art art;
    std::size_t von, bis;     // bytes of the text
    std::size_t ganz = 0;     // Zahl: bytes of the integer digits from `von`
    bool bruch = false;       // Zahl: has decimals, after one byte of decimal separator
    std::size_t exponent = 0; // Zahl: bytes of the exponent at its end (e-05)
    char zeichen = 0;         // Richtung: N, S, E, W (O is E); Vorzeichen: + or -
};

// Decimals or an exponent end an angle: no part may follow.
bool endetWinkel(const Marke& m)
{
    return m.bruch || m.exponent > 0;
}

int stufe(Art a)
{
    return a == Art::Grad ? 0 : a == Art::Minute ? 1 : 2;
}

bool istEinheit(Art a)
{
    return a == Art::Grad || a == Art::Minute || a == Art::Sekunde;
}

// One angle as written: up to three numbers with what follows each (d, '
// or " for the symbol, ':' between parts, 0 for none), an optional sign,
// and a hemisphere letter before or after.
struct Winkel {
    struct Teil {
        Marke zahl; // a copy: a number run together may become several parts
        char einheit;
    };
    std::size_t von = 0, bis = 0; // bytes of the text
    char vorn = 0, hinten = 0;
    const Marke* vorzeichen = nullptr;
    // Grouping takes degrees, minutes and seconds at most: three parts.
    std::array<Teil, 3> teile{};
    std::size_t anzahl = 0;

    char richtung() const { return vorn ? vorn : hinten; }
    Teil& letzter() { return teile[anzahl - 1]; }
    const Teil& letzter() const { return teile[anzahl - 1]; }
    void neu(const Marke& zahl) { teile[anzahl++] = {zahl, 0}; }
};

// --- Readings -------------------------------------------------------------------

// Where a text allows more than one reading, the choices one reading makes:
// the role of each comma between digits, whether a bare number after a
// marked part continues its angle, how many spaced numbers make one angle.
// Option 0 is always the reading the program made before it looked for
// others, so a text without any valid reading keeps that reading's message.
enum class Wahlart : unsigned char { Komma, Zahl };

class Lesart {
public:
    // Back to the first reading, for the next text.
    void beginne()
    {
        wahl_.clear();
        optionen_.clear();
        arten_.clear();
    }
    // The option to take at the next choice point, of `optionen` (2 or more).
    unsigned waehle(unsigned optionen, Wahlart art)
    {
        const std::size_t i = optionen_.size();
        optionen_.push_back(static_cast<unsigned char>(optionen));
        arten_.push_back(art);
        return i < wahl_.size() ? wahl_[i] : 0;
    }
    // The choices taken, one per choice point reached.
    std::vector<unsigned char> genommen() const
    {
        std::vector<unsigned char> g(optionen_.size(), 0);
        std::copy_n(wahl_.begin(), std::min(wahl_.size(), g.size()), g.begin());
        return g;
    }
    // On to the next reading in depth-first order; false when every
    // reading has been made.
    bool weiter()
    {
        wahl_.resize(optionen_.size(), 0); // the choices taken
        for (std::size_t i = wahl_.size(); i-- > 0;) {
            if (wahl_[i] + 1 < optionen_[i]) {
                ++wahl_[i];
                wahl_.resize(i + 1);
                optionen_.clear();
                arten_.clear();
                return true;
            }
        }
        return false;
    }
    Wahlart art(std::size_t i) const { return arten_[i]; }
    // How many choices of one kind this reading has met so far.
    std::size_t anzahl(Wahlart art) const
    {
        return static_cast<std::size_t>(std::count(arten_.begin(), arten_.end(), art));
    }
    // Whether this is the first reading, the one of option 0 everywhere.
    bool erste() const { return wahl_.empty(); }

private:
    std::vector<unsigned char> wahl_;
    std::vector<unsigned char> optionen_;
    std::vector<Wahlart> arten_;
};

// A valid reading has at most four angles of at most three parts. Each comma
// between digits is a decimal comma (at most one per angle, in its last
// part) or a separator between angles: more than seven of them and no reading
// is valid.
constexpr std::size_t kMaxKommasZwischenZiffern = 7;
constexpr std::size_t kMaxWinkel = 4;
// Texts with more readings than this are rejected as ambiguous once one of
// them is valid: a person could not tell them apart either.
constexpr unsigned kMaxLesarten = 4096;

constexpr std::string_view kKopf = "Keine Position erkannt in »";
constexpr std::string_view kBeispiel =
    "erwartet Breite und Länge, etwa »49° 18′ 21″ N, 8° 27′ 11″ E« oder »49.305833, 8.453056«";

// --- Why a reading fails ----------------------------------------------------------

// A reading that fails says why in a few numbers; the words are put
// together only for the message a user sees, that of the first reading.
enum class Grund : unsigned char {
    UngueltigesUtf8,
    UnerwartetesZeichen, // zahl: the code point
    KeinWinkel,
    TrennerOhneWinkelDavor,
    TrennerOhneWinkelDanach,
    ZuVieleWinkel,
    UnerwarteteStelle,
    KeinTrennzeichen,
    VorzeichenOhneZahl,
    RichtungOhneWinkel,
    DoppelpunktOhneZahl,
    MehrAlsDreiTeile,
    WinkelOhneGrad,
    RichtungNurBeiEinigen,
    WinkelzahlEine,         // zahl: the number of angles found
    WinkelzahlEineOderZwei, // zahl: the number of angles found
    VorzeichenUndRichtung,
    ExponentNichtInDezimalgrad,
    ZusammengeschriebenBreite,
    ZusammengeschriebenLaenge,
    NachkommaNichtZuletzt, // zahl: 0, 1, 2 for the degrees, minutes, seconds
    NichtUnterSechzig,     // zahl: 1, 2 for the minutes, seconds
    ZweiBreiten,
    ZweiLaengen,
    BreiteAusserhalb,
    LaengeAusserhalb,
};

struct Ablehnung {
    Grund grund;
    std::size_t von = 0, bis = 0; // the piece of the text it names
    std::size_t zahl = 0;
};

std::string kopf(std::string_view text)
{
    std::string s;
    s.reserve(text.size() + 160);
    s += kKopf;
    s += text;
    s += "«: ";
    return s;
}

std::string inZeichen(std::string_view s)
{
    return "»" + std::string(s) + "«";
}

std::string unerwartetesZeichen(std::string_view zeichen, char32_t c)
{
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(c));
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return "unerwartetes Steuerzeichen " + std::string(code.data());
    std::string s = "unerwartetes Zeichen »" + std::string(zeichen) + "«";
    if (c >= 0x80)
        s += " (" + std::string(code.data()) + ")";
    return s;
}

std::string grund(std::string_view text, const Ablehnung& a)
{
    static constexpr const char* kName[] = {"Grad", "Minuten", "Sekunden"};
    const std::string_view stueck = text.substr(a.von, a.bis - a.von);
    switch (a.grund) {
    case Grund::UngueltigesUtf8:
        return "ungültige UTF-8-Bytefolge";
    case Grund::UnerwartetesZeichen:
        return unerwartetesZeichen(stueck, static_cast<char32_t>(a.zahl));
    case Grund::KeinWinkel:
        return std::string(kBeispiel);
    case Grund::TrennerOhneWinkelDavor:
        return "Trennzeichen " + inZeichen(stueck) + " ohne Winkel davor";
    case Grund::TrennerOhneWinkelDanach:
        return "Trennzeichen " + inZeichen(stueck) + " ohne Winkel danach";
    case Grund::ZuVieleWinkel:
        return "mehr als " + std::to_string(a.zahl) + " Winkel";
    case Grund::UnerwarteteStelle:
        return inZeichen(stueck) + " an unerwarteter Stelle";
    case Grund::KeinTrennzeichen:
        return "kein Trennzeichen nach " + inZeichen(stueck);
    case Grund::VorzeichenOhneZahl:
        return "Vorzeichen ohne Zahl in " + inZeichen(stueck);
    case Grund::RichtungOhneWinkel:
        return "Himmelsrichtung " + inZeichen(stueck) + " ohne Winkel";
    case Grund::DoppelpunktOhneZahl:
        return "Doppelpunkt ohne Zahl danach in " + inZeichen(stueck);
    case Grund::MehrAlsDreiTeile:
        return "mehr als Grad, Minuten und Sekunden in " + inZeichen(stueck);
    case Grund::WinkelOhneGrad:
        return "Winkel ohne Grad: " + inZeichen(stueck);
    case Grund::RichtungNurBeiEinigen:
        return "Himmelsrichtung nur bei einem Teil der Winkel; bitte bei allen oder bei keinem angeben";
    case Grund::WinkelzahlEine:
        return "erwartet Breite und Länge, gefunden " + std::to_string(a.zahl) + " Winkel";
    case Grund::WinkelzahlEineOderZwei:
        return "erwartet Breite und Länge von einer oder zwei Positionen, gefunden " +
               std::to_string(a.zahl) + " Winkel";
    case Grund::VorzeichenUndRichtung:
        return "Vorzeichen und Himmelsrichtung zugleich in " + inZeichen(stueck);
    case Grund::ExponentNichtInDezimalgrad:
        return "Exponent nur in Dezimalgrad, nicht bei Minuten oder Sekunden: " + inZeichen(stueck);
    case Grund::ZusammengeschriebenBreite:
        return "Grad und Minuten ohne Zeichen zusammengeschrieben haben bei einer Breite 4 oder 6 Ziffern "
               "(4918N, 491821N): " +
               inZeichen(stueck);
    case Grund::ZusammengeschriebenLaenge:
        return "Grad und Minuten ohne Zeichen zusammengeschrieben haben bei einer Länge 5 oder 7 Ziffern "
               "(00827E, 0082711E): " +
               inZeichen(stueck);
    case Grund::NachkommaNichtZuletzt:
        return "nur der letzte Teil eines Winkels darf Nachkommastellen haben, nicht die " +
               std::string(kName[a.zahl]) + " in " + inZeichen(stueck);
    case Grund::NichtUnterSechzig:
        return std::string(kName[a.zahl]) + " müssen kleiner als 60 sein: " + inZeichen(stueck);
    case Grund::ZweiBreiten:
        return "zwei Breiten (N/S) in einer Position: " + inZeichen(stueck);
    case Grund::ZweiLaengen:
        return "zwei Längen (E/W) in einer Position: " + inZeichen(stueck);
    case Grund::BreiteAusserhalb:
        return "Breite außerhalb von -90° bis 90°: " + inZeichen(stueck);
    case Grund::LaengeAusserhalb:
        return "Länge außerhalb von -180° bis 180°: " + inZeichen(stueck);
    }
    return {};
}

std::string meldung(std::string_view text, const Ablehnung& a)
{
    return kopf(text) + grund(text, a);
}

// --- One reading ------------------------------------------------------------------

// The one or two positions of a valid reading.
struct Positionen {
    std::array<Punkt, 2> punkte{};
    std::size_t anzahl = 0;

    bool operator==(const Positionen& p) const
    {
        return std::equal(
            punkte.begin(), punkte.begin() + anzahl, p.punkte.begin(), p.punkte.begin() + p.anzahl,
            [](const Punkt& a, const Punkt& b) { return a.breite == b.breite && a.laenge == b.laenge; });
    }
    void neu(const Punkt& p) { punkte[anzahl++] = p; }
};

// What the readings of a text need room for, kept from one text to the
// next on the same thread: a text read costs no memory from the heap.
struct Arbeitsplatz {
    std::vector<Marke> marken;
    std::vector<Winkel> winkel;
    Lesart lesart;
    // Whether `marken` holds the tokens of the text for every reading: so
    // where no comma between digits leaves a choice.
    bool zerlegt = false;
};

// Reads one text the way `lesart` chooses. `kommaZuerstDezimal` says which
// role of a comma between digits is option 0. Each step returns false where
// the reading fails, and ablehnung() says why.
class Leser {
public:
    Leser(std::string_view text, bool kommaZuerstDezimal, Arbeitsplatz& platz)
        : text_(text), kommaZuerstDezimal_(kommaZuerstDezimal), platz_(platz), lesart_(platz.lesart),
          marken_(platz.marken), winkel_(platz.winkel)
    {
        winkel_.clear();
    }

    // The positions of this reading: then ergebnis().
    bool positionen(bool genauEine)
    {
        if (!platz_.zerlegt) {
            marken_.clear();
            if (!zerlege())
                return false;
            platz_.zerlegt = lesart_.anzahl(Wahlart::Komma) == 0;
        }
        hatZeichen_ = std::any_of(marken_.begin(), marken_.end(),
                                  [](const Marke& m) { return istEinheit(m.art) || m.art == Art::Richtung; });
        if (!gruppiere() || !pruefe(genauEine))
            return false;
        for (std::size_t i = 0; i + 1 < winkel_.size(); i += 2) {
            Punkt p;
            if (!position(winkel_[i], winkel_[i + 1], p))
                return false;
            ergebnis_.neu(p);
        }
        return true;
    }

    const Positionen& ergebnis() const { return ergebnis_; }
    const Ablehnung& ablehnung() const { return ablehnung_; }

private:
    bool ablehnen(Grund grund, std::size_t von = 0, std::size_t bis = 0, std::size_t zahl = 0)
    {
        ablehnung_ = {grund, von, bis, zahl};
        return false;
    }
    bool ablehnen(Grund grund, const Marke& m) { return ablehnen(grund, m.von, m.bis); }
    bool ablehnen(Grund grund, const Winkel& w, std::size_t zahl = 0)
    {
        return ablehnen(grund, w.von, w.bis, zahl);
    }

    // --- Splitting into tokens ---

    bool zerlege()
    {
        for (std::size_t i = 0; i < text_.size();) {
            if (istZiffer(text_[i])) {
                i = zahl(i);
                continue;
            }
            const Codepunkt c = dekodiere(text_, i);
            if (c.laenge == 0)
                return ablehnen(Grund::UngueltigesUtf8);
            Marke m{art(c.wert), i, i + c.laenge};
            if (m.art == Art::Fremd)
                return ablehnen(Grund::UnerwartetesZeichen, i, i + c.laenge, c.wert);
            if (m.art == Art::Richtung)
                m.zeichen = c.wert == 'O' ? 'E' : static_cast<char>(c.wert);
            if (m.art == Art::Vorzeichen)
                m.zeichen = c.wert == '+' ? '+' : '-';
            i += c.laenge;

            Marke* vorige = marken_.empty() ? nullptr : &marken_.back();
            if (vorige && m.art == Art::Leer && vorige->art == Art::Leer) {
                vorige->bis = m.bis;
            } else if (vorige && m.art == Art::Minute && vorige->art == Art::Minute && vorige->bis == m.von) {
                vorige->art = Art::Sekunde; // '' for seconds
                vorige->bis = m.bis;
            } else {
                marken_.push_back(m);
            }
        }
        return true;
    }

    std::size_t zahl(std::size_t i)
    {
        Marke m{Art::Zahl, i, i};
        std::size_t j = i;
        while (j < text_.size() && istZiffer(text_[j]))
            ++j;
        m.ganz = j - i;
        bool mitBruch = j + 1 < text_.size() && istZiffer(text_[j + 1]) && text_[j] == '.';
        if (j + 1 < text_.size() && istZiffer(text_[j + 1]) && text_[j] == ',')
            mitBruch = (lesart_.waehle(2, Wahlart::Komma) == 0) == kommaZuerstDezimal_;
        if (mitBruch) {
            m.bruch = true;
            ++j;
            while (j < text_.size() && istZiffer(text_[j]))
                ++j;
        }
        m.exponent = exponent(j);
        j += m.exponent;
        m.bis = j;
        marken_.push_back(m);
        return j;
    }

    // The bytes of an exponent at i: e5, e-05, e+1, E-2, E+1; a capital E
    // only with its sign, as without one it is east (N49E8).
    std::size_t exponent(std::size_t i) const
    {
        const auto bei = [&](std::size_t k) { return i + k < text_.size() ? text_[i + k] : '\0'; };
        const bool vorzeichen = bei(1) == '+' || bei(1) == '-';
        if (!(bei(0) == 'e' || (bei(0) == 'E' && vorzeichen)))
            return 0;
        std::size_t k = vorzeichen ? 2 : 1;
        while (istZiffer(bei(k)))
            ++k;
        return k > (vorzeichen ? 2u : 1u) ? k : 0;
    }

    static Art art(char32_t c)
    {
        if (istLeerzeichen(c))
            return Art::Leer;
        switch (c) {
        case ',':
        case ';':
            return Art::Trenner;
        case ':':
            return Art::Doppelpunkt;
        case '+':
        case '-':
        case 0x2212: // minus sign
            return Art::Vorzeichen;
        case 'N':
        case 'S':
        case 'E':
        case 'W':
        case 'O':
            return Art::Richtung;
        case 'd':
        case 'D':
        case 0x00B0: // degree sign
        case 0x00BA: // masculine ordinal indicator
        case 0x02DA: // ring above
            return Art::Grad;
        case '\'':
        case '`':
        case 0x00B4: // acute accent
        case 0x2018: // left single quotation mark
        case 0x2019: // right single quotation mark
        case 0x2032: // prime
            return Art::Minute;
        case '"':
        case 0x201C: // left double quotation mark
        case 0x201D: // right double quotation mark
        case 0x2033: // double prime
            return Art::Sekunde;
        default:
            return Art::Fremd;
        }
    }

    // --- Grouping tokens into angles ---

    Art artBei(std::size_t p) const { return p < marken_.size() ? marken_[p].art : Art::Ende; }
    std::size_t ohneLeer(std::size_t p) const { return artBei(p) == Art::Leer ? p + 1 : p; }
    // A number that is a part of its own, not the start of a marked angle.
    bool istNackteZahl(std::size_t p) const
    {
        return artBei(p) == Art::Zahl && artBei(p + 1) != Art::Doppelpunkt && !istEinheit(artBei(p + 1));
    }

    bool gruppiere()
    {
        std::size_t p = ohneLeer(0);
        if (p == marken_.size())
            return ablehnen(Grund::KeinWinkel);
        for (;;) {
            if (artBei(p) == Art::Trenner)
                return ablehnen(Grund::TrennerOhneWinkelDavor, marken_[p]);
            Winkel w;
            if (!einWinkel(p, w))
                return false;
            winkel_.push_back(w);
            // Another reading ends where it cannot be valid any more.
            if (!lesart_.erste() && winkel_.size() > kMaxWinkel)
                return ablehnen(Grund::ZuVieleWinkel, 0, 0, kMaxWinkel);
            const std::size_t nachWinkel = p;
            p = ohneLeer(p);
            if (p == marken_.size())
                break;
            const Art a = artBei(p);
            if (a == Art::Trenner) {
                const std::size_t t = p;
                p = ohneLeer(p + 1);
                if (p == marken_.size() || artBei(p) == Art::Trenner)
                    return ablehnen(Grund::TrennerOhneWinkelDanach, marken_[t]);
                continue;
            }
            if (a != Art::Zahl && a != Art::Vorzeichen && a != Art::Richtung)
                return ablehnen(Grund::UnerwarteteStelle, marken_[p]);
            // Two angles need white space, a separator or a hemisphere letter
            // between them: 49°18:21 is no position.
            if (p == nachWinkel && !winkel_.back().hinten && a != Art::Richtung)
                return ablehnen(Grund::KeinTrennzeichen, winkel_.back());
        }
        return true;
    }

    bool einWinkel(std::size_t& p, Winkel& w)
    {
        w.von = marken_[p].von;
        if (artBei(p) == Art::Richtung) {
            w.vorn = marken_[p].zeichen;
            p = ohneLeer(p + 1);
        }
        if (artBei(p) == Art::Vorzeichen) {
            w.vorzeichen = &marken_[p];
            if (artBei(++p) != Art::Zahl)
                return ablehnen(Grund::VorzeichenOhneZahl, w.von, marken_[p - 1].bis);
        }
        if (artBei(p) != Art::Zahl) {
            const Art a = artBei(p);
            if (w.vorn && (a == Art::Ende || a == Art::Trenner || a == Art::Richtung))
                return ablehnen(Grund::RichtungOhneWinkel, w.von, w.von + 1);
            return ablehnen(Grund::UnerwarteteStelle, marken_[p]);
        }
        w.neu(marken_[p]);
        ++p;

        const Art danach = artBei(p);
        bool gut = true;
        if (danach == Art::Doppelpunkt)
            gut = doppelpunktTeile(w, p);
        else if (istEinheit(danach))
            gut = symbolTeile(w, p);
        else
            leerzeichenTeile(w, p);
        if (!gut)
            return false;

        if (!w.vorn) {
            const std::size_t q = ohneLeer(p);
            if (artBei(q) == Art::Richtung) {
                w.hinten = marken_[q].zeichen;
                p = q + 1;
            }
        }
        w.bis = marken_[p - 1].bis;
        return true;
    }

    // 49:18:21
    bool doppelpunktTeile(Winkel& w, std::size_t& p)
    {
        while (artBei(p) == Art::Doppelpunkt) {
            if (artBei(p + 1) != Art::Zahl)
                return ablehnen(Grund::DoppelpunktOhneZahl, w.von, marken_[p].bis);
            if (w.anzahl == 3)
                return ablehnen(Grund::MehrAlsDreiTeile, w.von, marken_[p + 1].bis);
            w.letzter().einheit = ':';
            w.neu(marken_[p + 1]);
            p += 2;
        }
        return true;
    }

    // 49°18'21", 49° 18′ 21″, 49°18.35, 49.5°
    bool symbolTeile(Winkel& w, std::size_t& p)
    {
        const Art erste = artBei(p);
        if (erste != Art::Grad)
            return ablehnen(Grund::WinkelOhneGrad, w.von, marken_[p].bis);
        w.letzter().einheit = 'd';
        ++p;
        int zuletzt = 0;
        while (zuletzt < 2) {
            const std::size_t q = ohneLeer(p);
            if (artBei(q) != Art::Zahl)
                break;
            const Art einheit = artBei(q + 1);
            if (einheit == Art::Grad || einheit == Art::Doppelpunkt)
                break; // the next angle
            if (einheit == Art::Minute || einheit == Art::Sekunde) {
                if (stufe(einheit) <= zuletzt)
                    break;
                zuletzt = stufe(einheit);
                w.neu(marken_[q]);
                w.letzter().einheit = einheit == Art::Minute ? '\'' : '"';
                p = q + 2;
                continue;
            }
            // A number without its symbol is the last part, the unit after
            // the previous one; after decimals it is the next angle. Where
            // more bare numbers follow, it may as well start the next angle
            // with them (49°18' 8 27): another reading.
            if (endetWinkel(w.letzter().zahl))
                break;
            if (istNackteZahl(ohneLeer(q + 1)) && lesart_.waehle(2, Wahlart::Zahl) == 1)
                break;
            w.neu(marken_[q]);
            p = q + 1;
            break;
        }
        return true;
    }

    // 49.5 alone; with a hemisphere letter also N 49 18 21 or 49 18 21 N.
    void leerzeichenTeile(Winkel& w, std::size_t& p)
    {
        std::array<std::size_t, 2> lauf{};
        std::size_t imLauf = 0;
        std::size_t q = p;
        while (imLauf < 2 && !endetWinkel(marken_[imLauf == 0 ? p - 1 : lauf[imLauf - 1]])) {
            const std::size_t r = ohneLeer(q);
            if (r == q || !istNackteZahl(r))
                break;
            lauf[imLauf++] = r;
            q = r + 1;
        }
        // Behind a letter in front the run joins; without one, only a letter
        // after the run joins it.
        std::size_t laenge = imLauf;
        if (!w.vorn)
            while (laenge > 0 && artBei(ohneLeer(lauf[laenge - 1] + 1)) != Art::Richtung)
                --laenge;
        // Where the text marks its parts, a shorter or longer run is another
        // reading: N 49 18 8 27 E, or 49°18' 8 27.
        if ((w.vorn || hatZeichen_) && imLauf > 0) {
            const unsigned o = lesart_.waehle(static_cast<unsigned>(imLauf + 1), Wahlart::Zahl);
            if (o > 0)
                laenge = o <= laenge ? o - 1 : o; // the other lengths, shorter first
        }
        for (std::size_t k = 0; k < laenge; ++k) {
            w.letzter().einheit = ':';
            w.neu(marken_[lauf[k]]);
            p = lauf[k] + 1;
        }
    }

    // --- Checks ---

    // The text as a whole first, then the angles run together: a text
    // wrong for other reasons keeps the message it had before they were
    // known.
    bool pruefe(bool genauEine)
    {
        std::size_t mitRichtung = 0;
        for (const Winkel& w : winkel_) {
            if (!zusammengeschrieben(w) && !pruefeTeile(w))
                return false;
            mitRichtung += w.richtung() != 0;
        }
        if (mitRichtung != 0 && mitRichtung != winkel_.size())
            return ablehnen(Grund::RichtungNurBeiEinigen);
        const std::size_t n = winkel_.size();
        if (genauEine ? n != 2 : n != 2 && n != 4)
            return ablehnen(genauEine ? Grund::WinkelzahlEine : Grund::WinkelzahlEineOderZwei, 0, 0, n);
        for (Winkel& w : winkel_)
            if (zusammengeschrieben(w) && (!teileAuf(w) || !pruefeTeile(w)))
                return false;
        return true;
    }

    // 4918N, N4918.3, 0082711E: degrees, minutes and perhaps seconds run
    // together into one number with its letter, two digits for the degrees
    // of a latitude, three for those of a longitude, two for the minutes and
    // two for the seconds, decimals only at the end. A number of four digits
    // or more with a letter, nothing else, is always this form.
    static bool zusammengeschrieben(const Winkel& w)
    {
        const Marke& z = w.teile[0].zahl;
        return w.anzahl == 1 && w.teile[0].einheit == 0 && w.richtung() && !w.vorzeichen && z.exponent == 0 &&
               z.ganz >= 4;
    }

    // Splits such an angle into its parts; rejects it where its digits do
    // not fit.
    bool teileAuf(Winkel& w)
    {
        const Marke z = w.teile[0].zahl;
        const bool breite = w.richtung() == 'N' || w.richtung() == 'S';
        const std::size_t grad = breite ? 2 : 3;
        if (z.ganz != grad + 2 && z.ganz != grad + 4)
            return ablehnen(breite ? Grund::ZusammengeschriebenBreite : Grund::ZusammengeschriebenLaenge, w);
        w.anzahl = 0;
        const std::size_t ende = z.von + z.ganz;
        for (std::size_t von = z.von; von < ende;) {
            const std::size_t bis = von + (von == z.von ? grad : 2);
            Marke teil = z;
            teil.von = von;
            teil.ganz = bis - von;
            teil.bis = bis == ende ? z.bis : bis;
            teil.bruch = bis == ende && z.bruch;
            if (w.anzahl > 0)
                w.letzter().einheit = ':';
            w.neu(teil);
            von = bis;
        }
        return true;
    }

    bool pruefeTeile(const Winkel& w)
    {
        if (w.vorzeichen && w.richtung())
            return ablehnen(Grund::VorzeichenUndRichtung, w);
        for (std::size_t i = 0; i < w.anzahl; ++i) {
            const Marke& z = w.teile[i].zahl;
            if (z.exponent > 0 && w.anzahl > 1)
                return ablehnen(Grund::ExponentNichtInDezimalgrad, w);
            if (z.bruch && i + 1 < w.anzahl)
                return ablehnen(Grund::NachkommaNichtZuletzt, w, static_cast<std::size_t>(stufeVon(w, i)));
            const int s = stufeVon(w, i);
            if (s > 0 && !unterSechzig(text_.substr(z.von, z.ganz)))
                return ablehnen(Grund::NichtUnterSechzig, w, static_cast<std::size_t>(s));
        }
        return true;
    }

    // Which of degrees, minutes, seconds part i is: its symbol says so; a
    // part without one comes after the part before it.
    static int stufeVon(const Winkel& w, std::size_t i)
    {
        switch (w.teile[i].einheit) {
        case 'd':
            return 0;
        case '\'':
            return 1;
        case '"':
            return 2;
        default:
            return i == 0 ? 0 : stufeVon(w, i - 1) + 1;
        }
    }

    // The integer part of 59.99 is below 60, as GeographicLib checked it too.
    static bool unterSechzig(std::string_view ganz)
    {
        while (ganz.size() > 1 && ganz.front() == '0')
            ganz.remove_prefix(1);
        return ganz.size() < 2 || (ganz.size() == 2 && ganz < "60");
    }

    // --- Values ---

    Zahlschrift schrift(const Marke& z) const
    {
        const std::size_t komma = z.von + z.ganz, ende = z.bis - z.exponent;
        Zahlschrift s{text_.substr(z.von, z.ganz)};
        if (z.bruch) {
            s.bruch = text_.substr(komma + 1, ende - komma - 1);
            s.trenner = text_[komma];
        }
        s.exponent = text_.substr(ende, z.exponent);
        return s;
    }

    double wert(const Winkel& w) const
    {
        std::array<double, 3> teile{0, 0, 0};
        for (std::size_t i = 0; i < w.anzahl; ++i)
            teile[static_cast<std::size_t>(stufeVon(w, i))] = zahlwert(schrift(w.teile[i].zahl));
        const bool minus = w.vorzeichen && w.vorzeichen->zeichen == '-';
        return winkelwert(teile, minus || w.richtung() == 'S' || w.richtung() == 'W');
    }

    enum class Achse : unsigned char { Keine, Breite, Laenge };

    static Achse achse(const Winkel& w)
    {
        switch (w.richtung()) {
        case 'N':
        case 'S':
            return Achse::Breite;
        case 'E':
        case 'W':
            return Achse::Laenge;
        default:
            return Achse::Keine;
        }
    }

    bool position(const Winkel& a, const Winkel& b, Punkt& pos)
    {
        const Achse achseA = achse(a), achseB = achse(b);
        const double wertA = wert(a), wertB = wert(b);
        if (achseA != Achse::Keine && achseA == achseB)
            return ablehnen(achseA == Achse::Breite ? Grund::ZweiBreiten : Grund::ZweiLaengen, a.von, b.bis);
        // Without letters latitude comes first; a letter on either decides.
        const bool aIstBreite =
            achseA == Achse::Breite || (achseA == Achse::Keine && achseB != Achse::Breite);
        const Winkel& breite = aIstBreite ? a : b;
        const Winkel& laenge = aIstBreite ? b : a;
        pos = {aIstBreite ? wertA : wertB, aIstBreite ? wertB : wertA};
        if (!(std::fabs(pos.breite) <= 90))
            return ablehnen(Grund::BreiteAusserhalb, breite);
        if (!(std::fabs(pos.laenge) <= 180))
            return ablehnen(Grund::LaengeAusserhalb, laenge);
        return true;
    }

    std::string_view text_;
    bool kommaZuerstDezimal_;
    Arbeitsplatz& platz_;
    Lesart& lesart_;
    std::vector<Marke>& marken_;
    std::vector<Winkel>& winkel_;
    Positionen ergebnis_;
    bool hatZeichen_ = false; // units or hemisphere letters anywhere in the text
    Ablehnung ablehnung_{Grund::KeinWinkel};
};

// --- geo URIs ---------------------------------------------------------------------

// The words of a text between white space.
std::vector<std::string_view> woerter(std::string_view text)
{
    std::vector<std::string_view> w;
    std::size_t anfang = 0, i = 0;
    const auto wort = [&](std::size_t ende) {
        if (ende > anfang)
            w.push_back(text.substr(anfang, ende - anfang));
    };
    while (i < text.size()) {
        const Codepunkt c = dekodiere(text, i);
        const std::size_t laenge = std::max<std::size_t>(c.laenge, 1); // a stray byte stays in its word
        if (c.laenge > 0 && istLeerzeichen(c.wert)) {
            wort(i);
            anfang = i + laenge;
        }
        i += laenge;
    }
    wort(text.size());
    return w;
}

// Whether the first word of a text begins with "geo:".
bool beginntMitGeo(std::string_view text)
{
    std::size_t i = 0;
    for (Codepunkt c; i < text.size() && (c = dekodiere(text, i)).laenge > 0 && istLeerzeichen(c.wert);)
        i += c.laenge;
    return istGeoSchema(text.substr(i));
}

// A text that begins with "geo:" holds geo URIs only: one, or for
// lesePositionen() two, between white space.
Positionen leseGeoUris(std::string_view text, bool genauEine)
{
    const std::vector<std::string_view> uris = woerter(text);
    Positionen positionen;
    for (const std::string_view uri : uris) {
        if (!istGeoSchema(uri))
            throw Fehler(kopf(text) + "nach einer geo-URI nur eine zweite, durch Leerraum getrennt, nicht " +
                         inZeichen(uri));
        GeoUri gelesen = leseGeoUri(uri);
        if (!gelesen.position)
            throw Fehler(kopf(text) + gelesen.grund);
        if (positionen.anzahl < positionen.punkte.size())
            positionen.neu(*gelesen.position);
    }
    if (uris.size() > (genauEine ? 1u : 2u))
        throw Fehler(kopf(text) +
                     (genauEine ? "erwartet eine Position" : "erwartet eine oder zwei Positionen") +
                     ", gefunden " + std::to_string(uris.size()) + " geo-URIs");
    return positionen;
}

// --- All readings -----------------------------------------------------------------

std::size_t zwischenZiffern(std::string_view text, char c)
{
    std::size_t n = 0;
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        n += text[i] == c && istZiffer(text[i - 1]) && istZiffer(text[i + 1]);
    return n;
}

Fehler mehrdeutig(std::string_view text, Wahlart art)
{
    return Fehler(
        "Die Position »" + std::string(text) + "« ist mehrdeutig: " +
        (art == Wahlart::Komma
             ? "ein Komma zwischen Ziffern kann Dezimalkomma oder Trennzeichen sein; als Dezimalzeichen "
               "bitte den Punkt schreiben, als Trennzeichen Komma und Leerzeichen"
             : "eine Zahl ohne °, ′ oder ″ nach einem gekennzeichneten Teil kann den Winkel fortsetzen oder "
               "den nächsten beginnen; bitte jeden Teil kennzeichnen oder die Winkel mit Komma und "
               "Leerzeichen trennen"));
}

Positionen lese(std::string_view text, bool genauEine)
{
    if (text.size() > kMaxPositionstext) {
        std::size_t n = 60;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n; // keep UTF-8 sequences whole
        throw Fehler(std::string(kKopf) + std::string(text.substr(0, n)) + "…«: Text zu lang (" +
                     std::to_string(text.size()) + " Bytes, höchstens " + std::to_string(kMaxPositionstext) +
                     ")");
    }
    if (beginntMitGeo(text))
        return leseGeoUris(text, genauEine);
    // A comma between digits is first taken for what the writer more likely
    // meant: a separator where the text has decimal points, else a decimal
    // comma. That first reading's message stands when no reading is valid.
    const bool kommaZuerstDezimal = zwischenZiffern(text, '.') == 0;
    thread_local Arbeitsplatz platz;
    platz.lesart.beginne();
    platz.zerlegt = false;
    if (zwischenZiffern(text, ',') > kMaxKommasZwischenZiffern) {
        Leser leser(text, kommaZuerstDezimal, platz);
        if (!leser.positionen(genauEine))
            throw Fehler(meldung(text, leser.ablehnung()));
        return leser.ergebnis();
    }

    // Every reading in turn: the text counts only if all valid readings
    // mean the same (49.3,8.45 either way).
    std::optional<Positionen> gefunden;
    std::vector<unsigned char> gefundenWahl;
    std::optional<Ablehnung> ersterFehler;
    Lesart& lesart = platz.lesart;
    for (unsigned lesarten = 0;; ++lesarten) {
        Leser leser(text, kommaZuerstDezimal, platz);
        const bool gueltig = leser.positionen(genauEine);
        if (!gueltig && lesart.erste())
            ersterFehler = leser.ablehnung();
        if (gueltig && !gefunden) {
            gefunden = leser.ergebnis();
            gefundenWahl = lesart.genommen();
        } else if (gueltig && !(*gefunden == leser.ergebnis())) {
            // Where the two readings part, the kind of choice says why.
            const std::vector<unsigned char> genommen = lesart.genommen();
            std::size_t i = 0;
            while (i < genommen.size() && i < gefundenWahl.size() && genommen[i] == gefundenWahl[i])
                ++i;
            throw mehrdeutig(text, lesart.art(std::min(i, genommen.size() - 1)));
        }
        if (!lesart.weiter())
            break;
        if (lesarten + 1 == kMaxLesarten && gefunden)
            throw mehrdeutig(text, Wahlart::Zahl);
        if (lesarten + 1 == kMaxLesarten)
            break;
    }
    if (gefunden)
        return *gefunden;
    throw Fehler(meldung(text, *ersterFehler));
}

} // namespace

std::vector<Punkt> lesePositionen(std::string_view text)
{
    const Positionen p = lese(text, false);
    return {p.punkte.begin(), p.punkte.begin() + static_cast<std::ptrdiff_t>(p.anzahl)};
}

Punkt lesePosition(std::string_view text)
{
    return lese(text, true).punkte[0];
}

} // namespace grosskreis
