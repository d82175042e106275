// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenansicht.h"

#include "Anordnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grosskreis::karte {

Ausdehnung ausdehnung(const std::vector<Punkt>& linie)
{
    if (linie.empty())
        return {};
    Ausdehnung a{linie.front().laenge, linie.front().laenge, linie.front().breite, linie.front().breite};
    double laenge = linie.front().laenge;
    for (std::size_t i = 1; i < linie.size(); ++i) {
        laenge += std::remainder(linie[i].laenge - linie[i - 1].laenge, 360.0);
        a.west = std::min(a.west, laenge);
        a.ost = std::max(a.ost, laenge);
        a.sued = std::min(a.sued, linie[i].breite);
        a.nord = std::max(a.nord, linie[i].breite);
    }
    return a;
}

QTransform abbildung(const Ansicht& a, QSizeF f)
{
    const double sx = a.massstab * a.querfaktor;
    const double sy = -a.massstab;
    return QTransform(sx, 0, 0, sy, f.width() / 2 - a.mitteLaenge * sx, f.height() / 2 - a.mitteBreite * sy);
}

QPointF projiziere(const Ansicht& a, QSizeF f, double laenge, double breite)
{
    return abbildung(a, f).map(QPointF(laenge, breite));
}

QPointF ortAn(const Ansicht& a, QSizeF f, QPointF pixel)
{
    return {a.mitteLaenge + (pixel.x() - f.width() / 2) / (a.massstab * a.querfaktor),
            a.mitteBreite - (pixel.y() - f.height() / 2) / a.massstab};
}

namespace {

// The scale limits for a surface: the whole world at the one end, the
// closest view at the other.
std::pair<double, double> massstabGrenzen(double querfaktor, QSizeF f)
{
    const double weitester = std::min(f.width() / (360 * querfaktor), f.height() / 180);
    const double naechster = std::min(f.width() / querfaktor, f.height()) / kKleinsterAusschnitt;
    return {weitester, std::max(weitester, naechster)};
}

bool brauchbar(QSizeF f)
{
    return f.width() > 0 && f.height() > 0 && std::isfinite(f.width()) && std::isfinite(f.height());
}

} // namespace

Ansicht begrenzt(const Ansicht& ansicht, QSizeF f)
{
    Ansicht a = ansicht;
    if (!brauchbar(f))
        return a;
    if (!(a.querfaktor > 0) || !std::isfinite(a.querfaktor))
        a.querfaktor = 1;
    const auto [weitester, naechster] = massstabGrenzen(a.querfaktor, f);
    a.massstab = std::isfinite(a.massstab) ? std::clamp(a.massstab, weitester, naechster) : weitester;

    const double halbeHoehe = f.height() / 2 / a.massstab;
    if (!std::isfinite(a.mitteBreite) || halbeHoehe >= 90)
        a.mitteBreite = 0;
    else
        a.mitteBreite = std::clamp(a.mitteBreite, -90 + halbeHoehe, 90 - halbeHoehe);

    a.mitteLaenge = std::isfinite(a.mitteLaenge) ? std::remainder(a.mitteLaenge, 360.0) : 0;
    if (a.mitteLaenge >= 180)
        a.mitteLaenge -= 360;
    return a;
}

Ansicht eingepasst(const Ausdehnung& s, QSizeF f, double rand)
{
    Ansicht a;
    const double bezug = std::clamp((s.sued + s.nord) / 2, -kGroessteBezugsbreite, kGroessteBezugsbreite);
    a.querfaktor = std::cos(bezug * std::numbers::pi / 180);
    a.mitteLaenge = (s.west + s.ost) / 2;
    a.mitteBreite = (s.sued + s.nord) / 2;
    const double breite = std::max(f.width() - 2 * rand, 1.0);
    const double hoehe = std::max(f.height() - 2 * rand, 1.0);
    // Spans in degrees of latitude (a degree of longitude counting as
    // querfaktor of them).
    const double quer = std::max((s.ost - s.west) * a.querfaktor, kMindestspanne);
    const double hoch = std::max(s.nord - s.sued, kMindestspanne);
    a.massstab = std::min(breite / quer, hoehe / hoch);
    return begrenzt(a, f);
}

Ansicht gezoomt(const Ansicht& ansicht, QSizeF f, QPointF um, double faktor)
{
    const QPointF ort = ortAn(ansicht, f, um);
    Ansicht a = ansicht;
    a.massstab *= faktor;
    a = begrenzt(a, f);
    a.mitteLaenge = ort.x() - (um.x() - f.width() / 2) / (a.massstab * a.querfaktor);
    a.mitteBreite = ort.y() + (um.y() - f.height() / 2) / a.massstab;
    return begrenzt(a, f);
}

Ansicht verschoben(const Ansicht& ansicht, QSizeF f, QPointF schritt)
{
    Ansicht a = ansicht;
    a.mitteLaenge -= schritt.x() / (a.massstab * a.querfaktor);
    a.mitteBreite += schritt.y() / a.massstab;
    return begrenzt(a, f);
}

std::pair<int, int> kopien(const Ansicht& a, QSizeF f, double west, double ost)
{
    const double halbeBreite = f.width() / 2 / (a.massstab * a.querfaktor);
    const double links = a.mitteLaenge - halbeBreite;
    const double rechts = a.mitteLaenge + halbeBreite;
    return {static_cast<int>(std::ceil((links - ost) / 360)),
            static_cast<int>(std::floor((rechts - west) / 360))};
}

std::vector<QPolygonF> sichtbareLinien(const std::vector<QPolygonF>& linien, const QTransform& abb,
                                       const QRectF& sicht, double mindestabstand)
{
    const double abstand2 = mindestabstand * mindestabstand;
    const auto beruehrt = [&](QPointF a, QPointF b) {
        return std::max(a.x(), b.x()) >= sicht.left() && std::min(a.x(), b.x()) <= sicht.right() &&
               std::max(a.y(), b.y()) >= sicht.top() && std::min(a.y(), b.y()) <= sicht.bottom();
    };
    std::vector<QPolygonF> teile;
    for (const QPolygonF& linie : linien) {
        QPolygonF lauf;
        QPointF ende; // the last point of a visible step
        const auto schliesse = [&] {
            if (lauf.isEmpty())
                return;
            if (lauf.back() != ende)
                lauf.append(ende);
            teile.push_back(std::move(lauf));
            lauf = QPolygonF();
        };
        QPointF vorher;
        for (qsizetype i = 0; i < linie.size(); ++i) {
            const QPointF p = abb.map(linie[i]);
            if (i > 0) {
                if (beruehrt(vorher, p)) {
                    if (lauf.isEmpty())
                        lauf.append(vorher);
                    const QPointF d = p - lauf.back();
                    if (QPointF::dotProduct(d, d) >= abstand2)
                        lauf.append(p);
                    ende = p;
                } else {
                    schliesse();
                }
            }
            vorher = p;
        }
        schliesse();
    }
    return teile;
}

namespace {

long long ueberlappung(const QRect& a, const QRect& b)
{
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : static_cast<long long>(s.width()) * s.height();
}

} // namespace

QRect platzNeben(QRect r, QSize fenster, QSize mindestens, QRect b, int abstand)
{
    // The room on each side, in the order tried, and where a window of a
    // given size sits in it: close to the calculator, level with it.
    struct Seite {
        QRect raum;
        bool waagerecht; // right or left of the calculator
        bool davor;      // left of or above it
    };
    const Seite seiten[] = {
        {QRect(QPoint(r.right() + 1 + abstand, b.top()), b.bottomRight()), true, false},
        {QRect(b.topLeft(), QPoint(r.left() - 1 - abstand, b.bottom())), true, true},
        {QRect(QPoint(b.left(), r.bottom() + 1 + abstand), b.bottomRight()), false, false},
        {QRect(b.topLeft(), QPoint(b.right(), r.top() - 1 - abstand)), false, true},
    };
    const auto lege = [&](const Seite& s, QSize g) {
        const QRect& raum = s.raum;
        const QPoint wunsch = s.waagerecht
                                  ? QPoint(s.davor ? raum.right() + 1 - g.width() : raum.left(), r.top())
                                  : QPoint(r.left(), s.davor ? raum.bottom() + 1 - g.height() : raum.top());
        return QRect(plattform::imBereich(wunsch, g, raum), g);
    };

    for (const Seite& s : seiten)
        if (s.raum.width() >= fenster.width() && s.raum.height() >= fenster.height())
            return lege(s, fenster);

    const Seite* beste = nullptr;
    long long bestePlatz = -1;
    for (const Seite& s : seiten) {
        if (s.raum.isEmpty())
            continue;
        const QSize g = fenster.boundedTo(s.raum.size());
        const long long platz = static_cast<long long>(g.width()) * g.height();
        if (platz > bestePlatz) {
            bestePlatz = platz;
            beste = &s;
        }
    }
    if (beste) {
        const QSize g = fenster.boundedTo(beste->raum.size());
        if (g.width() >= mindestens.width() && g.height() >= mindestens.height())
            return lege(*beste, g);
    }

    // Overlap: each side's position pushed onto the screen; the one that
    // covers least of the calculator.
    const QSize g = fenster.boundedTo(b.size());
    QRect bester;
    long long wenigste = -1;
    for (const Seite& s : seiten) {
        QRect v = lege(s, g);
        v.moveTopLeft(plattform::imBereich(v.topLeft(), g, b));
        const long long u = ueberlappung(v, r);
        if (wenigste < 0 || u < wenigste) {
            wenigste = u;
            bester = v;
        }
    }
    return bester;
}

} // namespace grosskreis::karte
