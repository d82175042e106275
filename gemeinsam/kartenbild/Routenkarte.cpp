// SPDX-License-Identifier: GPL-3.0-or-later
#include "Routenkarte.h"

#include "Beschriftungsbild.h"
#include "Einpassung.h"
#include "Kartenvermerke.h"

#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace grosskreis::karte {

namespace {

// Bins of longitude for finding the widest band no route crosses.
constexpr int kFaecher = 1440;
constexpr double kFachbreite = 360.0 / kFaecher;

int fachVon(double laenge)
{
    const double l = laenge - 360 * std::floor((laenge + 180) / 360); // [-180, 180)
    return std::clamp(static_cast<int>((l + 180) / kFachbreite), 0, kFaecher - 1);
}

// A longitude inside the widest band of bins no route touches; none when
// the routes go all around.
std::optional<double> freieLaenge(const std::vector<Kartenroute>& routen)
{
    std::array<bool, kFaecher> belegt{};
    for (const Kartenroute& r : routen) {
        const Ausdehnung& a = r.ausdehnung;
        if (a.ost - a.west >= 360 - kFachbreite)
            return std::nullopt;
        for (int i = fachVon(a.west), ende = fachVon(a.ost);; i = (i + 1) % kFaecher) {
            belegt[static_cast<std::size_t>(i)] = true;
            if (i == ende)
                break;
        }
    }
    int besterAnfang = -1, besteLaenge = 0;
    for (int anfang = 0; anfang < kFaecher; ++anfang) {
        if (belegt[static_cast<std::size_t>(anfang)] ||
            !belegt[static_cast<std::size_t>((anfang + kFaecher - 1) % kFaecher)])
            continue;
        int n = 0;
        while (n < kFaecher && !belegt[static_cast<std::size_t>((anfang + n) % kFaecher)])
            ++n;
        if (n > besteLaenge)
            besterAnfang = anfang, besteLaenge = n;
    }
    if (besteLaenge == 0)
        return std::nullopt;
    return -180 + (besterAnfang + besteLaenge / 2.0) * kFachbreite;
}

} // namespace

void Routenkarte::nimm(const Route& route, const QString& von, const QString& nach)
{
    if (!erste_) {
        erste_ = baueKartenroute(route);
        ersteNamen_ = {von, nach};
    }
    const Routenfakten f = route.fakten();
    station(f.von, von);
    station(f.nach, nach);
    if (!gesehen_.insert({f.von.breite, f.von.laenge, f.nach.breite, f.nach.laenge}).second)
        return;
    routen_.push_back(baueKartenroute(route, kVieleSchrittGrad, false));
    for (const QPolygonF& l : routen_.back().strecke)
        grenzen_.push_back(l.boundingRect());
}

void Routenkarte::station(const Punkt& ort, const QString& name)
{
    // Journeys and lists of flights name the same few places again and
    // again: the last ones are the likeliest.
    const auto gleich = [&](const Kartenstation& s) { return s.ort == ort && s.name == name; };
    const std::size_t n = stationen_.size();
    if (std::any_of(stationen_.begin() + static_cast<std::ptrdiff_t>(n - std::min<std::size_t>(n, 4)),
                    stationen_.end(), gleich))
        return;
    if (stationen_.size() <= 4 * kBeschriftetHoechstens &&
        std::any_of(stationen_.begin(), stationen_.end(), gleich))
        return;
    stationen_.push_back({ort, name});
}

Ausdehnung Routenkarte::ausdehnung() const
{
    if (routen_.empty())
        return {};
    Ausdehnung a{1e9, -1e9, 90, -90};
    const std::optional<double> frei = freieLaenge(routen_);
    for (const Kartenroute& r : routen_) {
        // Each route unwrapped to lie east of the free longitude.
        const double schub = frei ? 360 * std::ceil((*frei - r.ausdehnung.west) / 360) : 0;
        a.west = std::min(a.west, r.ausdehnung.west + schub);
        a.ost = std::max(a.ost, r.ausdehnung.ost + schub);
        a.sued = std::min(a.sued, r.ausdehnung.sued);
        a.nord = std::max(a.nord, r.ausdehnung.nord);
    }
    if (!frei) {
        a.west = -180;
        a.ost = 180;
    }
    return a;
}

Ansicht eingepassteAnsicht(const Routenkarte& karte, QSizeF flaeche, const QFont& schrift)
{
    if (karte.routen().size() <= 1)
        return eingepassteAnsicht(karte.erste(), karte.ersteNamen(), flaeche, schrift);
    const Ausdehnung a = karte.ausdehnung();
    std::vector<Inhalt> inhalt{{a.west, a.sued, {}}, {a.ost, a.nord, {}}};
    // Room for each station's label on whichever side it goes.
    const bool beschriftet = karte.stationen().size() <= kBeschriftetHoechstens;
    const double mitte = (a.west + a.ost) / 2;
    for (const Kartenstation& s : karte.stationen()) {
        const QSizeF text =
            beschriftet && !s.name.isEmpty() ? beschriftungsgroesse(s.name, schrift) : QSizeF();
        const double rx = kMarkenradius + (text.isEmpty() ? 0 : text.width() + 4);
        const double ry = kMarkenradius + (text.isEmpty() ? 0 : text.height() / 2);
        const double laenge = s.ort.laenge + 360 * std::round((mitte - s.ort.laenge) / 360);
        inhalt.push_back({laenge, s.ort.breite, QRectF(-rx, -ry, 2 * rx, 2 * ry)});
    }
    const QMarginsF rand(kRand, kRand, kRand,
                         kRand + quellenangabe(QRectF(QPointF(), flaeche), schrift).ort.height());
    return eingepasst(inhalt, flaeche, rand, kUeberDenPol);
}

Kartenfarben helleKartenfarben()
{
    // Qt's own light palette (the Fusion style's), not the desktop's.
    QPalette p(QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return kartenfarben(p);
}

} // namespace grosskreis::karte
