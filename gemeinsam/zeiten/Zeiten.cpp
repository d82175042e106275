// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeiten.h"

#include "Fehler.h"
#include "Ortsdaten.h"
#include "Umkreis.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace grosskreis {

namespace {

// The zones by name, each made once per thread (QTimeZone reads its rules
// from the database when it is made).
const QTimeZone& zone(const std::string& iana)
{
    thread_local std::map<std::string, QTimeZone, std::less<>> zonen;
    auto it = zonen.find(iana);
    if (it == zonen.end())
        it = zonen.emplace(iana, QTimeZone(QByteArray::fromStdString(iana))).first;
    return it->second;
}

int versatz(std::int64_t sekunden, const Zeitzone& z)
{
    if (z.iana.empty())
        return z.zonenstunden * 3600;
    return zone(z.iana).offsetFromUtc(QDateTime::fromSecsSinceEpoch(sekunden, Qt::UTC));
}

// The instant a local time (seconds since 1970 as if it were UTC) names in
// the zone: of the offsets in force half a day before and after, those that
// give back the same local time; the earlier instant where both do (the
// hour the clocks go back), nothing where neither does (the hour they skip).
std::optional<std::int64_t> ortszeitNachUtc(std::int64_t ortszeit, const Zeitzone& z)
{
    constexpr std::int64_t kHalberTag = 12 * 3600;
    std::optional<std::int64_t> utc;
    for (const std::int64_t nah : {ortszeit - kHalberTag, ortszeit + kHalberTag}) {
        const std::int64_t kandidat = ortszeit - versatz(nah, z);
        if (kandidat + versatz(kandidat, z) == ortszeit && (!utc || kandidat < *utc))
            utc = kandidat;
    }
    return utc;
}

// Date and time of day of seconds since 1970, as ISO 8601 without a zone.
std::string isoOhneZone(std::int64_t sekunden)
{
    using namespace std::chrono;
    const sys_seconds s{seconds{sekunden}};
    const sys_days tag = floor<days>(s);
    const year_month_day d{tag};
    const hh_mm_ss<seconds> uhr{s - tag};
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()),
                  static_cast<int>(uhr.hours().count()), static_cast<int>(uhr.minutes().count()),
                  static_cast<int>(uhr.seconds().count()));
    return puffer;
}

std::string versatzText(int sekunden)
{
    const int minuten = std::abs(sekunden) / 60;
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%c%02d:%02d", sekunden < 0 ? '-' : '+', minuten / 60, minuten % 60);
    return puffer;
}

// The towns near an airport, looked up once.
const Umkreissuche& umkreis()
{
    static const Umkreissuche suche(ortsverzeichnis().orte());
    return suche;
}

// The town whose clocks an airport keeps: the nearest within
// kZonenUmkreisKm in the airport's country, else the nearest there in any
// (Changi keeps Singapore's time, not that of a Malaysian town nearer by).
const Ort* stadtBeiFlughafen(const Ort& flughafen)
{
    constexpr std::size_t kKandidaten = 20;
    const Ort* naechste = nullptr;
    for (const Nachbar& n : umkreis().naechste(flughafen.position, kKandidaten, Ort::Art::Stadt)) {
        if (n.entfernungKm > kZonenUmkreisKm)
            break;
        if (n.ort->landcode == flughafen.landcode)
            return n.ort;
        if (!naechste)
            naechste = n.ort;
    }
    return naechste;
}

// A departure's parts as read.
struct Zeitangabe {
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    std::optional<int> versatz; // seconds ahead of UTC, where the text gives it
};

class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    bool zahl(int stellen, int& wert)
    {
        wert = 0;
        for (int i = 0; i < stellen; ++i, ++pos_) {
            if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9')
                return false;
            wert = wert * 10 + (text_[pos_] - '0');
        }
        return true;
    }
    bool zeichen(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool amEnde() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<Zeitangabe> zerlege(std::string_view text)
{
    Zeitangabe z;
    Leser l(text);
    if (!l.zahl(4, z.jahr) || !l.zeichen('-') || !l.zahl(2, z.monat) || !l.zeichen('-') || !l.zahl(2, z.tag))
        return std::nullopt;
    if (!l.zeichen('T') && !l.zeichen(' '))
        return std::nullopt;
    if (!l.zahl(2, z.stunde) || !l.zeichen(':') || !l.zahl(2, z.minute))
        return std::nullopt;
    if (l.zeichen(':') && !l.zahl(2, z.sekunde))
        return std::nullopt;
    if (l.zeichen('Z')) {
        z.versatz = 0;
    } else if (const bool plus = l.zeichen('+'); plus || l.zeichen('-')) {
        int stunden = 0, minuten = 0;
        if (!l.zahl(2, stunden))
            return std::nullopt;
        if (!l.amEnde()) {
            l.zeichen(':');
            if (!l.zahl(2, minuten))
                return std::nullopt;
        }
        if (stunden > 14 || minuten > 59)
            return std::nullopt;
        z.versatz = (plus ? 1 : -1) * (stunden * 3600 + minuten * 60);
    }
    if (!l.amEnde())
        return std::nullopt;
    return z;
}

[[noreturn]] void wirfAbfahrt(std::string_view text, const std::string& warum)
{
    throw Fehler("Die Abfahrt »" + std::string(text) + "« " + warum);
}

} // namespace

std::string Zeitzone::name() const
{
    if (!iana.empty())
        return iana;
    if (zonenstunden == 0)
        return "Zonenzeit 0";
    return std::string("Zonenzeit ") + (zonenstunden < 0 ? "−" : "+") +
           std::to_string(std::abs(zonenstunden));
}

Zeitzone zonenzeit(double laenge)
{
    const double l = normiereLaenge(laenge);
    return {{}, static_cast<int>(std::lround(l / 15))};
}

Zeitzone zeitzoneFuer(const Ort* ort, const Punkt& position)
{
    const Ort* stadt = ort && ort->art == Ort::Art::Stadt ? ort : nullptr;
    if (ort && !stadt) {
        // Each airport's town looked up once per thread: the search goes
        // through every place.
        thread_local std::map<const Ort*, const Ort*> staedte;
        auto it = staedte.find(ort);
        if (it == staedte.end())
            it = staedte.emplace(ort, stadtBeiFlughafen(*ort)).first;
        stadt = it->second;
    }
    if (stadt && !stadt->zeitzone.empty()) {
        std::string iana(stadt->zeitzone);
        if (zone(iana).isValid())
            return {std::move(iana), 0};
    }
    return zonenzeit(position.laenge);
}

std::int64_t leseAbfahrt(std::string_view text, const Zeitzone& zone)
{
    const auto z = zerlege(text);
    if (!z)
        wirfAbfahrt(text, "ist keine Zeitangabe; erwartet wird etwa 2026-12-20T10:00 (Ortszeit des Starts), "
                          "2026-12-20T09:00Z (UTC) oder 2026-12-20T10:00+01:00.");
    const QDate datum(z->jahr, z->monat, z->tag);
    if (!datum.isValid())
        wirfAbfahrt(text, "nennt einen Tag, den es nicht gibt.");
    const QTime uhrzeit(z->stunde, z->minute, z->sekunde);
    if (!uhrzeit.isValid())
        wirfAbfahrt(text, "nennt eine Uhrzeit, die es nicht gibt.");
    const std::int64_t ortszeit = QDateTime(datum, uhrzeit, Qt::UTC).toSecsSinceEpoch();
    if (z->versatz)
        return ortszeit - *z->versatz;
    const auto utc = ortszeitNachUtc(ortszeit, zone);
    if (!utc)
        wirfAbfahrt(text, "gibt es in " + zone.name() +
                              " nicht: die Uhren springen dort zu dieser Zeit vor (Sommerzeit).");
    return *utc;
}

std::string utcText(std::int64_t sekunden)
{
    return isoOhneZone(sekunden) + "Z";
}

std::string ortszeitText(std::int64_t sekunden, const Zeitzone& zone)
{
    const int v = versatz(sekunden, zone);
    return isoOhneZone(sekunden + v) + versatzText(v);
}

std::vector<Ankunft> ankuenfte(const Reise& reise, const Fahrt& fahrt, std::int64_t abfahrt,
                               const std::vector<Zeitzone>& zonen)
{
    const std::vector<double> stunden = fahrzeiten(reise, fahrt);
    std::vector<Ankunft> a;
    a.reserve(stunden.size());
    for (std::size_t i = 0; i < stunden.size(); ++i) {
        const std::int64_t s = abfahrt + std::llround(stunden[i] * 3600);
        a.push_back({stunden[i], utcText(s), ortszeitText(s, zonen[i]), zonen[i].name()});
    }
    return a;
}

} // namespace grosskreis
