// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftung.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grosskreis::karte {

namespace {

// A direction from the marker: -1, 0 or 1 across and down.
struct Richtung {
    int x = 0, y = 0;
};

// The cartographer's order: upper right, lower right, upper left, lower
// left, right, left, above, below.
constexpr Richtung kRichtungen[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};

constexpr double kLuecke = 3;       // pixels between a marker's outline and its label
constexpr double kZweiterRing = 14; // the second distance lies a line of text further out
constexpr double kStrahl = 60;      // how far along the route from a marker its labels keep clear

// What a place costs, in steps that never outweigh each other: outside the
// view, across the route, towards the route, on the second ring, late in
// the usual order.
constexpr double kAusserhalb = 1000;
constexpr double kUeberDerRoute = 100;
constexpr double kZurRoute = 10;
constexpr double kWeiterAussen = 20;
constexpr double kReihenfolge = 0.5;

QPointF einheit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

QRectF platz(const Marke& m, Richtung r, double luecke)
{
    const double d = m.radius + luecke;
    // A diagonal place touches the circle of radius d with its corner.
    const double k = r.x != 0 && r.y != 0 ? d / std::sqrt(2.0) : d;
    const QPointF anker = m.ort + QPointF(r.x * k, r.y * k);
    const double b = m.text.width(), h = m.text.height();
    const double x = r.x > 0 ? anker.x() : r.x < 0 ? anker.x() - b : anker.x() - b / 2;
    const double y = r.y > 0 ? anker.y() : r.y < 0 ? anker.y() - h : anker.y() - h / 2;
    return QRectF(x, y, b, h);
}

// Whether the rectangle comes closer than the marker's outline plus a
// pixel to its centre.
bool bedeckt(const QRectF& r, const Marke& m)
{
    const double dx = std::max({r.left() - m.ort.x(), 0.0, m.ort.x() - r.right()});
    const double dy = std::max({r.top() - m.ort.y(), 0.0, m.ort.y() - r.bottom()});
    const double grenze = m.radius + 1;
    return dx * dx + dy * dy < grenze * grenze;
}

bool schneidet(const QLineF& s, const QRectF& r)
{
    if (r.contains(s.p1()) || r.contains(s.p2()))
        return true;
    const QLineF kanten[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& k : kanten)
        if (s.intersects(k, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

double flaeche(const QRectF& r)
{
    return r.isEmpty() ? 0 : r.width() * r.height();
}

} // namespace

std::vector<QRectF> beschriftungsorte(const std::vector<Marke>& marken, const QRectF& sicht,
                                      const std::vector<QRectF>& frei)
{
    // The route near each marker, as rays along the directions it leaves in.
    std::vector<QLineF> strahlen;
    for (const Marke& m : marken)
        for (const QPointF& w : m.wege) {
            const QPointF e = einheit(w);
            strahlen.emplace_back(m.ort + e * m.radius, m.ort + e * kStrahl);
        }

    std::vector<QRectF> orte(marken.size());
    std::vector<QRectF> belegt = frei;
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const Marke& m = marken[i];
        if (m.text.isEmpty())
            continue;
        double besteKosten = std::numeric_limits<double>::infinity();
        for (int ring = 0; ring < 2; ++ring)
            for (int n = 0; n < int(std::size(kRichtungen)); ++n) {
                const Richtung r = kRichtungen[n];
                const QRectF p = platz(m, r, kLuecke + ring * kZweiterRing);
                const auto nah = [&p](const QRectF& b) { return p.adjusted(-1, -1, 1, 1).intersects(b); };
                if (std::any_of(marken.begin(), marken.end(),
                                [&p](const Marke& x) { return bedeckt(p, x); }) ||
                    std::any_of(belegt.begin(), belegt.end(), nah))
                    continue;
                double kosten = ring * kWeiterAussen + n * kReihenfolge;
                if (!sicht.contains(p))
                    kosten += kAusserhalb * (2 - flaeche(p.intersected(sicht)) / flaeche(p));
                for (const QLineF& s : strahlen)
                    if (schneidet(s, p))
                        kosten += kUeberDerRoute;
                const QPointF u = einheit(QPointF(r.x, r.y));
                double hin = -1; // how far the place points along the route: -1 away, 1 along
                for (const QPointF& w : m.wege)
                    hin = std::max(hin, QPointF::dotProduct(u, einheit(w)));
                if (!m.wege.empty())
                    kosten += kZurRoute * (1 + hin) / 2;
                if (kosten < besteKosten) {
                    besteKosten = kosten;
                    orte[i] = p;
                }
            }
        if (!orte[i].isNull())
            belegt.push_back(orte[i]);
    }
    return orte;
}

std::vector<QPointF> wegeAn(QPointF ort, const std::vector<QPolygonF>& linien, double abstand)
{
    constexpr double kAufDerLinie = 3;
    constexpr double kEigenerPunkt = 1; // closer than this is the point itself, no direction
    std::vector<QPointF> wege;
    const auto weite = [&ort](QPointF p) { return QLineF(ort, p).length(); };
    for (const QPolygonF& l : linien) {
        // The step that passes closest.
        qsizetype naechster = -1;
        double nah = kAufDerLinie;
        for (qsizetype i = 0; i + 1 < l.size(); ++i) {
            const QLineF s(l[i], l[i + 1]);
            const double laenge2 = s.dx() * s.dx() + s.dy() * s.dy();
            const double t =
                laenge2 > 0 ? std::clamp(QPointF::dotProduct(ort - l[i], l[i + 1] - l[i]) / laenge2, 0.0, 1.0)
                            : 0.0;
            const double d = weite(s.pointAt(t));
            if (d <= nah) {
                nah = d;
                naechster = i;
            }
        }
        if (naechster < 0)
            continue;
        // Forwards from the step's end, backwards from its start, up to the
        // first point `abstand` away (or the line's end).
        for (const int schritt : {1, -1}) {
            qsizetype j = schritt > 0 ? naechster + 1 : naechster;
            while (j + schritt >= 0 && j + schritt < l.size() && weite(l[j]) < abstand)
                j += schritt;
            if (weite(l[j]) > kEigenerPunkt)
                wege.push_back(l[j] - ort);
        }
    }
    return wege;
}

} // namespace grosskreis::karte
