// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeoUri.h"

#include "Winkelwert.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace grosskreis {

namespace {

constexpr std::string_view kSchema = "geo:";

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

char klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool gleichOhneFall(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return klein(x) == klein(y); });
}

bool istBuchstabeOderZiffer(char c)
{
    return istZiffer(c) || (klein(c) >= 'a' && klein(c) <= 'z');
}

bool istHex(char c)
{
    return istZiffer(c) || (klein(c) >= 'a' && klein(c) <= 'f');
}

// RFC 5870's pnum, 1*DIGIT [ "." 1*DIGIT ]: the bytes it takes at the start
// of s, 0 where s does not start with one.
std::size_t pnum(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && istZiffer(s[i]))
        ++i;
    if (i > 0 && i + 1 < s.size() && s[i] == '.' && istZiffer(s[i + 1])) {
        i += 2;
        while (i < s.size() && istZiffer(s[i]))
            ++i;
    }
    return i;
}

// num, [ "-" ] pnum.
std::size_t num(std::string_view s)
{
    const std::size_t minus = !s.empty() && s.front() == '-';
    const std::size_t n = pnum(s.substr(minus));
    return n > 0 ? minus + n : 0;
}

// The value of a num, as the reader gives the same decimal degrees
// written without the scheme.
double wert(std::string_view zahl)
{
    const bool minus = zahl.front() == '-';
    zahl.remove_prefix(minus);
    const std::size_t punkt = zahl.find('.');
    Zahlschrift schrift{zahl.substr(0, punkt)};
    if (punkt != std::string_view::npos)
        schrift.bruch = zahl.substr(punkt + 1);
    return winkelwert({zahlwert(schrift), 0, 0}, minus);
}

// labeltext, 1*( alphanum / "-" ).
bool istLabel(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return istBuchstabeOderZiffer(c) || c == '-'; });
}

// pvalue, 1*paramchar: unreserved, p-unreserved or a %-escape.
bool istWert(std::string_view s)
{
    if (s.empty())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            if (i + 2 >= s.size() || !istHex(s[i + 1]) || !istHex(s[i + 2]))
                return false;
            i += 2;
        } else if (!istBuchstabeOderZiffer(s[i]) &&
                   std::string_view("-._~[]:&+$").find(s[i]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::string inZeichen(std::string_view s)
{
    return "»" + std::string(s) + "«";
}

// The parameters after the coordinates, each starting with ';': empty
// where they are good, else why not.
std::string pruefeParameter(std::string_view rest)
{
    bool crs = false, u = false;
    while (!rest.empty()) {
        const std::size_t ende = std::min(rest.find(';', 1), rest.size());
        const std::string_view parameter = rest.substr(0, ende);
        rest.remove_prefix(ende);
        const std::size_t gleich = parameter.find('=');
        const std::string_view name =
            parameter.substr(1, gleich == std::string_view::npos ? gleich : gleich - 1);
        const std::string_view inhalt =
            gleich == std::string_view::npos ? std::string_view() : parameter.substr(gleich + 1);
        const bool istCrs = gleichOhneFall(name, "crs"), istU = gleichOhneFall(name, "u");
        if ((istCrs && crs) || (istU && u))
            return "geo-URI: Parameter " + inZeichen(name) + " mehr als einmal";
        crs = crs || istCrs;
        u = u || istU;
        const bool gut = istLabel(name) && (istCrs ? istLabel(inhalt)
                                            : istU ? !inhalt.empty() && pnum(inhalt) == inhalt.size()
                                                   : gleich == std::string_view::npos || istWert(inhalt));
        if (!gut)
            return "geo-URI: ungültiger Parameter " + inZeichen(parameter);
        if (istCrs && !gleichOhneFall(inhalt, "wgs84"))
            return "geo-URI: Koordinatensystem " + inZeichen(inhalt) + " nicht unterstützt, nur wgs84";
    }
    return {};
}

} // namespace

bool istGeoSchema(std::string_view wort)
{
    return wort.size() >= kSchema.size() && gleichOhneFall(wort.substr(0, kSchema.size()), kSchema);
}

GeoUri leseGeoUri(std::string_view uri)
{
    std::string_view rest = uri.substr(kSchema.size());
    std::array<std::string_view, 3> koordinaten{};
    std::size_t anzahl = 0;
    for (;;) {
        const std::size_t n = num(rest);
        if (n == 0)
            break;
        koordinaten[anzahl++] = rest.substr(0, n);
        rest.remove_prefix(n);
        // A comma only with a number after it: »geo:49.3,8.45,« is no URI.
        if (anzahl == 3 || rest.empty() || rest.front() != ',' || num(rest.substr(1)) == 0)
            break;
        rest.remove_prefix(1);
    }
    if (anzahl < 2 || (!rest.empty() && rest.front() != ';'))
        return {std::nullopt, "geo-URI: erwartet »geo:Breite,Länge« in Dezimalgrad mit Punkt, etwa "
                              "»geo:49.305833,8.453056«"};
    if (std::string grund = pruefeParameter(rest); !grund.empty())
        return {std::nullopt, grund};
    const Punkt p{wert(koordinaten[0]), wert(koordinaten[1])};
    if (!(std::fabs(p.breite) <= 90))
        return {std::nullopt, "Breite außerhalb von -90° bis 90°: " + inZeichen(koordinaten[0])};
    if (!(std::fabs(p.laenge) <= 180))
        return {std::nullopt, "Länge außerhalb von -180° bis 180°: " + inZeichen(koordinaten[1])};
    return {p, {}};
}

} // namespace grosskreis
