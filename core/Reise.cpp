// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reise.h"

#include "Fehler.h"

#include <utility>

namespace grosskreis {

namespace {

std::string etappenname(std::size_t nummer, const Station& von, const Station& nach)
{
    return "Etappe " + std::to_string(nummer) + " (" + von.name + " – " + nach.name + ")";
}

Etappe etappe(std::size_t nummer, const Station& von, const Station& nach)
{
    Etappe e;
    if (von.position == nach.position) {
        e.fehler = etappenname(nummer, von, nach) +
                   ": Start und Ziel sind derselbe Punkt; die Etappe hat weder Länge noch Kurs.";
        return e;
    }
    try {
        e.route = Route::ausGrad(von.position, nach.position);
    } catch (const Fehler& f) {
        e.fehler = etappenname(nummer, von, nach) + ": " + f.meldung();
        return e;
    }
    e.loxodrome = loxodromenfakten(*e.route);
    e.entfernungKm = e.route->entfernungKm();
    return e;
}

} // namespace

bool Reise::vollstaendig() const
{
    for (const Etappe& e : etappen)
        if (!e.route)
            return false;
    return true;
}

void pruefeStationszahl(std::size_t anzahl)
{
    if (anzahl == 0)
        throw Fehler("Die Reise hat keine Station.");
    if (anzahl == 1)
        throw Fehler("Die Reise hat nur eine Station; eine Reise braucht mindestens zwei.");
    if (anzahl > kMeisteStationen)
        throw Fehler("Die Reise hat " + std::to_string(anzahl) + " Stationen; mehr als " +
                     std::to_string(kMeisteStationen) + " nimmt das Programm nicht.");
}

Reise berechneReise(std::vector<Station> stationen)
{
    pruefeStationszahl(stationen.size());
    Reise r;
    r.stationen = std::move(stationen);
    r.etappen.reserve(r.stationen.size() - 1);
    long double summe = 0;
    for (std::size_t i = 0; i + 1 < r.stationen.size(); ++i) {
        Etappe e = etappe(i + 1, r.stationen[i], r.stationen[i + 1]);
        summe += e.entfernungKm;
        e.bisherKm = hundertstel(static_cast<double>(summe));
        r.etappen.push_back(std::move(e));
    }
    r.gesamtKm = hundertstel(static_cast<double>(summe));
    r.gesamtSm = hundertstel(seemeilen(r.gesamtKm));
    r.gesamtMi = hundertstel(landmeilen(r.gesamtKm));
    return r;
}

std::vector<double> fahrzeiten(const Reise& reise, const Fahrt& fahrt)
{
    std::vector<double> stunden{0};
    stunden.reserve(reise.stationen.size());
    long double summe = 0;
    for (std::size_t i = 0; i < reise.etappen.size(); ++i) {
        if (i > 0)
            summe += fahrt.aufenthaltH;
        summe += static_cast<long double>(reise.etappen[i].entfernungKm) / fahrt.kmh;
        stunden.push_back(static_cast<double>(summe));
    }
    return stunden;
}

} // namespace grosskreis
