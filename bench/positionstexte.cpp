// SPDX-License-Identifier: GPL-3.0-or-later
// positionstexte: the position reader (Positionstext.h) on its own.
//
//   positionstexte stichprobe N   reads N texts drawn with a fixed seed, each
//                                 with lesePositionen() and lesePosition(),
//                                 and writes one line per text: the text,
//                                 then each answer, the positions in hex
//                                 floats (bit for bit) or the message
//   positionstexte zeit N         reads N texts of each notation, drawn
//                                 with a fixed seed, and prints texts per
//                                 second of CPU time for each
//
// The sample holds well-formed positions in every notation the reader knows
// or might be asked to know, the same texts changed at random (a byte
// dropped, a character or a piece of notation put in or swapped), random
// strings of the characters that matter, and a few long and odd texts. Two
// builds of the reader that write the same for the same N read every one of
// these texts alike (bench/positionstexte.sh).

#include "Fehler.h"
#include "Positionstext.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace grosskreis;

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : g_(saat) {}
    // 0 … n-1; plain modulo, so every build draws the same.
    std::size_t bis(std::size_t n) { return static_cast<std::size_t>(g_() % n); }
    bool prozent(unsigned p) { return bis(100) < p; }
    template <class T, std::size_t N> const T& eins(const std::array<T, N>& a) { return a[bis(N)]; }

private:
    std::mt19937_64 g_;
};

std::string ziffern(Zufall& z, std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>('0' + z.bis(10));
    return s;
}

// An unsigned number below `grenze`, as people write it: sometimes with
// leading zeros, decimals, a decimal comma or an exponent.
std::string zahl(Zufall& z, unsigned grenze)
{
    std::string s = std::to_string(z.bis(grenze));
    if (z.prozent(10))
        s.insert(0, z.bis(3) + 1, '0');
    if (z.prozent(2))
        s = ziffern(z, 1 + z.bis(25));
    if (z.prozent(35))
        s += (z.prozent(80) ? "." : ",") + ziffern(z, 1 + z.bis(8));
    static constexpr std::array<const char*, 8> kExponent = {"e-05", "e5", "E+1", "e+300",
                                                             "E-2",  "e",  "e-",  "E"};
    if (z.prozent(5))
        s += z.eins(kExponent);
    return s;
}

constexpr std::array<const char*, 5> kGrad = {"°", "º", "˚", "d", "D"};
constexpr std::array<const char*, 6> kMinute = {"'", "′", "’", "‘", "´", "`"};
constexpr std::array<const char*, 5> kSekunde = {"\"", "″", "”", "“", "''"};
constexpr std::array<const char*, 7> kLeer = {" ", " ", " ", "\t", "\u00a0", "\u2009", "\u202f"};

constexpr std::size_t kSchreibweisen = 9;

// One angle in notation `art`; `breite` picks the letters.
std::string winkel(Zufall& z, std::size_t art, bool breite)
{
    const unsigned grenze = breite ? 91 : 181;
    const char* plus = breite ? "N" : (z.prozent(10) ? "O" : "E");
    const char* minus = breite ? "S" : "W";
    const char* buchstabe = z.prozent(50) ? plus : minus;
    const std::string leer = z.prozent(80) ? " " : z.eins(kLeer);
    switch (art) {
    case 0: { // decimal degrees with a sign
        static constexpr std::array<const char*, 5> kVorzeichen = {"", "", "-", "+", "−"};
        return std::string(z.eins(kVorzeichen)) + zahl(z, grenze) + (z.prozent(15) ? z.eins(kGrad) : "");
    }
    case 1: { // degrees, minutes, seconds with symbols
        std::string s = std::to_string(z.bis(grenze)) + z.eins(kGrad);
        if (z.prozent(40))
            s += leer;
        s += zahl(z, 60) + (z.prozent(85) ? z.eins(kMinute) : "");
        if (z.prozent(60))
            s += (z.prozent(40) ? leer : "") + zahl(z, 60) + (z.prozent(85) ? z.eins(kSekunde) : "");
        return z.prozent(50) ? s + (z.prozent(50) ? leer : "") + buchstabe : buchstabe + leer + s;
    }
    case 2: { // spaced parts with a letter
        std::string s = std::to_string(z.bis(grenze));
        for (std::size_t i = z.bis(3); i > 0; --i)
            s += leer + zahl(z, 60);
        return z.prozent(50) ? buchstabe + leer + s : s + leer + buchstabe;
    }
    case 3: { // colons
        std::string s = std::to_string(z.bis(grenze)) + ":" + zahl(z, 61);
        if (z.prozent(50))
            s += ":" + zahl(z, 61);
        return z.prozent(30) ? s + buchstabe : s;
    }
    case 4: { // degrees and decimal minutes, as GPS units write them
        const std::string grad = std::to_string(z.bis(grenze));
        const std::size_t breit = breite ? 2 : 3;
        return std::string(buchstabe) + " " + std::string(breit - std::min(breit, grad.size()), '0') + grad +
               "° " + zahl(z, 60) + (z.prozent(70) ? "'" : "");
    }
    case 5: { // degrees and minutes run together, as in flight plans
        std::string s = ziffern(z, breite ? 2 + z.bis(3) : 3 + z.bis(3)) + ziffern(z, 2);
        if (z.prozent(30))
            s += ziffern(z, 2);
        if (z.prozent(30))
            s += (z.prozent(80) ? "." : ",") + ziffern(z, 1 + z.bis(3));
        return z.prozent(60) ? s + buchstabe : buchstabe + (z.prozent(30) ? leer : "") + s;
    }
    case 6: // bare whole numbers
        return std::to_string(z.bis(grenze));
    case 7: { // exponents
        static constexpr std::array<const char*, 8> kZahl = {"7e-05",    "1.5E+1", "-3.2e1", "1e300",
                                                             "4.93e+01", "8E-1",   "1e-400", "2.5e2"};
        return z.eins(kZahl);
    }
    default: // decimal degrees with a letter
        return z.prozent(50) ? buchstabe + leer + zahl(z, grenze) : zahl(z, grenze) + leer + buchstabe;
    }
}

std::string trenner(Zufall& z)
{
    static constexpr std::array<const char*, 10> kTrenner = {" ",  " ",  ", ", ",",   ";",
                                                             "; ", "\t", "\n", " , ", "\u00a0"};
    return z.eins(kTrenner);
}

std::string geoUri(Zufall& z)
{
    static constexpr std::array<const char*, 4> kSchema = {"geo:", "geo:", "GEO:", "Geo:"};
    std::string s = z.eins(kSchema);
    s += (z.prozent(30) ? "-" : "") + zahl(z, 91) + "," + (z.prozent(30) ? "-" : "") + zahl(z, 181);
    if (z.prozent(20))
        s += "," + zahl(z, 9000);
    static constexpr std::array<const char*, 10> kParameter = {
        ";crs=wgs84", ";crs=WGS84", ";u=35", ";u=0.5", ";crs=nad27",
        ";foo=bar",   ";name=%20x", ";x",    ";crs=",  ";u=12;u=13"};
    for (std::size_t i = z.bis(3); i > 0; --i)
        s += z.eins(kParameter);
    return s;
}

// A text that is, or once was, a position: a few angles and separators.
std::string position(Zufall& z)
{
    if (z.prozent(8))
        return geoUri(z) + (z.prozent(20) ? trenner(z) + geoUri(z) : "");
    std::string s;
    const std::size_t n = z.prozent(70) ? 2 : 1 + z.bis(5);
    const bool laengeZuerst = z.prozent(10);
    // Mostly one notation for the whole text, as people write.
    const std::size_t art = z.bis(kSchreibweisen);
    const bool gemischt = z.prozent(20);
    const std::string t = trenner(z);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            s += gemischt ? trenner(z) : t;
        s += winkel(z, gemischt ? z.bis(kSchreibweisen) : art, (i % 2 == 0) != laengeZuerst);
    }
    if (z.prozent(10))
        s = std::string(z.prozent(50) ? " " : "\n") + s + (z.prozent(50) ? "\r\n" : " ");
    return s;
}

// Pieces for random strings and for changes.
constexpr std::array<const char*, 48> kStuecke = {
    "0", "1", "4",    "9",    "49",       "18",     "21",     "8",          "180", "90",  ".",   ",",
    ";", ":", " ",    "\t",   "\n",       "-",      "+",      "−",          "°",   "'",   "\"",  "″",
    "′", "N", "S",    "E",    "W",        "O",      "n",      "e",          "d",   "x",   "(",   "geo:",
    "=", "%", "\xb0", "\xc0", "\xe2\x80", "\u00a0", "\u2009", "" /* NUL */, "inf", "nan", "e-5", "E+1"};

std::string stueck(Zufall& z)
{
    const std::size_t i = z.bis(kStuecke.size());
    return *kStuecke[i] ? std::string(kStuecke[i]) : std::string(1, '\0');
}

std::string veraendert(Zufall& z, std::string s)
{
    for (std::size_t n = 1 + z.bis(3); n > 0; --n) {
        const std::size_t i = s.empty() ? 0 : z.bis(s.size() + 1);
        switch (z.bis(4)) {
        case 0:
            if (i < s.size())
                s.erase(i, 1);
            break;
        case 1:
            s.insert(i, stueck(z));
            break;
        case 2:
            if (i < s.size())
                s.replace(i, 1, stueck(z));
            break;
        default:
            if (i < s.size())
                s.insert(i, s.substr(i, z.bis(6)));
            break;
        }
    }
    return s;
}

std::string zufallstext(Zufall& z)
{
    std::string s;
    for (std::size_t n = z.bis(14); n > 0; --n)
        s += stueck(z);
    return s;
}

std::string sonderfall(Zufall& z)
{
    switch (z.bis(6)) {
    case 0:
        return std::string(400, '9') + " 8";
    case 1:
        return "0." + std::string(z.bis(400), '0') + "1 " + zahl(z, 181);
    case 2: { // many commas between digits
        std::string s = "1";
        for (std::size_t i = z.bis(12); i > 0; --i)
            s += "," + ziffern(z, 1);
        return s;
    }
    case 3: { // up to the length limit and beyond
        std::string s;
        while (s.size() < 990 + z.bis(20))
            s += "1 ";
        return s;
    }
    case 4: { // many spaced numbers behind letters
        std::string s = "N";
        for (std::size_t i = 1 + z.bis(12); i > 0; --i)
            s += " " + std::to_string(z.bis(60));
        return s + " E";
    }
    default: { // many marked parts
        std::string s;
        for (std::size_t i = 1 + z.bis(8); i > 0; --i)
            s += std::to_string(z.bis(90)) + "°" + std::to_string(z.bis(60)) + "' " +
                 std::to_string(z.bis(60)) + " ";
        return s;
    }
    }
}

std::string text(Zufall& z)
{
    const std::size_t art = z.bis(100);
    if (art < 45)
        return position(z);
    if (art < 80)
        return veraendert(z, position(z));
    if (art < 95)
        return zufallstext(z);
    return sonderfall(z);
}

std::string sichtbar(std::string_view s)
{
    std::string t;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '\\') {
            std::array<char, 8> x{};
            std::snprintf(x.data(), x.size(), "\\x%02X", b);
            t += x.data();
        } else {
            t += c;
        }
    }
    return t;
}

std::string antwort(std::string_view text, bool genauEine)
{
    try {
        const std::vector<Punkt> p =
            genauEine ? std::vector<Punkt>{lesePosition(text)} : lesePositionen(text);
        std::string s = "P";
        for (const Punkt& q : p) {
            std::array<char, 80> x{};
            std::snprintf(x.data(), x.size(), " %a,%a", q.breite, q.laenge);
            s += x.data();
        }
        return s;
    } catch (const Fehler& f) {
        return "F " + sichtbar(f.meldung());
    } catch (const std::exception& e) {
        return std::string("X ") + e.what();
    }
}

int stichprobe(std::size_t n)
{
    Zufall z(20240522);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string t = text(z);
        std::printf("%s\t%s\t%s\n", sichtbar(t).c_str(), antwort(t, false).c_str(), antwort(t, true).c_str());
    }
    return 0;
}

double cpuSekunden()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

int zeit(std::size_t n)
{
    struct Art {
        const char* name;
        std::string (*erzeuge)(Zufall&);
    };
    static const Art kArten[] = {
        {"Dezimalgrad 49.305833 8.453056",
         [](Zufall& z) {
             return std::to_string(z.bis(181) - 90.0 + 0.5) + " " + std::to_string(z.bis(361) - 180.0);
         }},
        {"Dezimalkomma 49,305833 8,453056",
         [](Zufall& z) {
             std::string s = std::to_string(z.bis(90)) + "," + ziffern(z, 6) + " " +
                             std::to_string(z.bis(180)) + "," + ziffern(z, 6);
             return s;
         }},
        {"Zeichen 49°18'21\"N 8°27'11\"E",
         [](Zufall& z) {
             return std::to_string(z.bis(90)) + "°" + std::to_string(z.bis(60)) + "'" +
                    std::to_string(z.bis(60)) + "\"N " + std::to_string(z.bis(180)) + "°" +
                    std::to_string(z.bis(60)) + "'" + std::to_string(z.bis(60)) + "\"E";
         }},
        {"Leerzeichen N 49 18 21 E 8 27 11",
         [](Zufall& z) {
             return "N " + std::to_string(z.bis(90)) + " " + std::to_string(z.bis(60)) + " " +
                    std::to_string(z.bis(60)) + " E " + std::to_string(z.bis(180)) + " " +
                    std::to_string(z.bis(60)) + " " + std::to_string(z.bis(60));
         }},
        {"GPS N 49° 18.350' E 008° 27.183'",
         [](Zufall& z) {
             return "N " + std::to_string(z.bis(90)) + "° " + std::to_string(z.bis(60)) + "." +
                    ziffern(z, 3) + "' E " + std::to_string(z.bis(180)) + "° " + std::to_string(z.bis(60)) +
                    "." + ziffern(z, 3) + "'";
         }},
        {"Zufall (Stichprobe)", text},
    };
    for (const Art& art : kArten) {
        Zufall z(7);
        std::vector<std::string> texte;
        for (std::size_t i = 0; i < n; ++i)
            texte.push_back(art.erzeuge(z));
        std::size_t gelesen = 0;
        const double start = cpuSekunden();
        for (const std::string& t : texte) {
            try {
                gelesen += lesePosition(t).breite > -100;
            } catch (const Fehler&) {
            }
        }
        const double dauer = cpuSekunden() - start;
        std::printf("  %-36s %9.0f Texte/s  (%zu von %zu gelesen)\n", art.name,
                    static_cast<double>(n) / dauer, gelesen, n);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view art = argc > 1 ? argv[1] : "";
    const std::size_t n = argc > 2 ? std::stoul(argv[2]) : 100000;
    if (art == "stichprobe")
        return stichprobe(n);
    if (art == "zeit")
        return zeit(n);
    std::fprintf(stderr, "Aufruf: positionstexte stichprobe|zeit [ANZAHL]\n");
    return 2;
}
