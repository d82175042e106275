// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landdaten.h"

#include "Fehler.h"
#include "Vorarbeit.h"

#include <QFile>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace grosskreis::karte {

namespace {

constexpr char kKennung[] = "GKLAND1\n";

class Leser {
public:
    explicit Leser(QByteArrayView daten) : daten_(daten) {}

    // The next value, stored little-endian.
    template <typename T> T lies()
    {
        const char* stelle = daten_.data() + pos_;
        ueberspringe(sizeof(T));
        return qFromLittleEndian<T>(stelle);
    }
    void ueberspringe(qsizetype bytes)
    {
        if (daten_.size() - pos_ < bytes)
            kaputt("vorzeitiges Ende");
        pos_ += bytes;
    }
    bool amEnde() const { return pos_ == daten_.size(); }
    qsizetype position() const { return pos_; }

    [[noreturn]] void kaputt(const char* was) const
    {
        throw Fehler("Landdaten unbrauchbar (" + std::string(was) + " bei Byte " + std::to_string(pos_) +
                     ")");
    }

private:
    QByteArrayView daten_;
    qsizetype pos_ = 0;
};

} // namespace

std::vector<Ring> leseRinge(QByteArrayView daten)
{
    Leser leser(daten);
    const qsizetype kennungLaenge = sizeof(kKennung) - 1;
    if (daten.size() < kennungLaenge || std::memcmp(daten.data(), kKennung, kennungLaenge) != 0)
        leser.kaputt("falsche Kennung");
    leser.ueberspringe(kennungLaenge);

    std::vector<Ring> ringe(leser.lies<std::uint16_t>());
    for (Ring& ring : ringe) {
        const auto art = leser.lies<std::uint8_t>();
        if (art > 3)
            leser.kaputt("unbekannte Ringart");
        ring.art = static_cast<Ring::Art>(art);
        const auto anzahl = leser.lies<std::uint16_t>();
        if (ring.art == Ring::Art::Linie ? anzahl < 2 : anzahl < 3)
            leser.kaputt(ring.art == Ring::Art::Linie ? "Linie mit weniger als zwei Punkten"
                                                      : "Ring mit weniger als drei Punkten");
        ring.punkte.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            const double laenge = leser.lies<std::int16_t>() / 100.0;
            const double breite = leser.lies<std::int16_t>() / 100.0;
            if (std::abs(breite) > 90 || std::abs(laenge) > 540)
                leser.kaputt("Punkt außerhalb der Erde");
            ring.punkte.emplace_back(laenge, breite);
        }
    }
    if (!leser.amEnde())
        leser.kaputt("Daten nach dem letzten Ring");
    return ringe;
}

Land baueLand(const std::vector<Ring>& ringe)
{
    Land land;
    bool erster = true;
    for (const Ring& ring : ringe) {
        if (ring.art == Ring::Art::Linie)
            continue;
        const auto& p = ring.punkte;
        QPolygonF kueste(QList<QPointF>(p.begin(), p.end()));
        if (ring.art == Ring::Art::Insel)
            kueste.append(p.front());

        QPainterPath flaeche;
        flaeche.addPolygon(kueste);
        if (ring.art != Ring::Art::Insel) {
            const double pol = ring.art == Ring::Art::Nordpol ? 90 : -90;
            flaeche.lineTo(p.back().x(), pol);
            flaeche.lineTo(p.front().x(), pol);
        }
        flaeche.closeSubpath();
        land.kuesten.push_back(std::move(kueste));
        land.ringgrenzen.push_back(flaeche.boundingRect());
        land.ringflaechen.push_back(std::move(flaeche));

        for (const QPointF& q : p) {
            land.west = erster ? q.x() : std::min(land.west, q.x());
            land.ost = erster ? q.x() : std::max(land.ost, q.x());
            erster = false;
        }
    }
    return land;
}

Linien baueLinien(const std::vector<Ring>& ringe)
{
    Linien l;
    bool erster = true;
    for (const Ring& ring : ringe) {
        if (ring.art != Ring::Art::Linie)
            continue;
        const auto& p = ring.punkte;
        l.linien.emplace_back(QList<QPointF>(p.begin(), p.end()));
        l.liniengrenzen.push_back(l.linien.back().boundingRect());
        for (const QPointF& q : p) {
            l.west = erster ? q.x() : std::min(l.west, q.x());
            l.ost = erster ? q.x() : std::max(l.ost, q.x());
            erster = false;
        }
    }
    return l;
}

namespace {

// The data are part of the program and checked by its tests; should they
// still fail to read, the map goes without them (the sea and the route
// stay).
template <typename Daten, typename Bau> Daten eingebaut(const char* datei, Bau baue)
{
    QFile f(QString::fromLatin1(datei));
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw Fehler("Landdaten fehlen im Programm");
        return baue(leseRinge(f.readAll()));
    } catch (const Fehler& fehler) {
        qWarning("%s: %s", datei, fehler.what());
        return {};
    }
}

} // namespace

const Land& land()
{
    static const Land gebaut = eingebaut<Land>(":/karte/land-110m.bin", baueLand);
    return gebaut;
}

const Land& land50()
{
    static const Land gebaut = eingebaut<Land>(":/karte/land-50m.bin", baueLand);
    return gebaut;
}

const Linien& grenzen()
{
    static const Linien gebaut = eingebaut<Linien>(":/karte/grenzen-50m.bin", baueLinien);
    return gebaut;
}

void ladeVoraus()
{
    // The finer land and the borders: the first picture of most routes
    // shows both. The coarser land takes a tenth of the time, and a
    // picture of half the world or more reads it when it needs it.
    static const bool begonnen = [] {
        imVoraus([] {
            land50();
            grenzen();
        });
        return true;
    }();
    (void)begonnen;
}

} // namespace grosskreis::karte
