// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landdaten.h"

#include "Fehler.h"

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
        if (art > 2)
            leser.kaputt("unbekannte Ringart");
        ring.art = static_cast<Ring::Art>(art);
        const auto anzahl = leser.lies<std::uint16_t>();
        if (anzahl < 3)
            leser.kaputt("Ring mit weniger als drei Punkten");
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

const Land& land()
{
    // The data are part of the program and checked by its tests; should they
    // still fail to read, the map shows the sea and the route without land.
    static const Land gebaut = []() -> Land {
        QFile datei(QStringLiteral(":/karte/land-110m.bin"));
        try {
            if (!datei.open(QIODevice::ReadOnly))
                throw Fehler("Landdaten fehlen im Programm");
            return baueLand(leseRinge(datei.readAll()));
        } catch (const Fehler& f) {
            qWarning("%s", f.what());
            return {};
        }
    }();
    return gebaut;
}

} // namespace grosskreis::karte
