// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenansicht.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

Ansicht begrenzt(const Ansicht& ansicht, QSizeF f, double ueberPol)
{
    Ansicht a = ansicht;
    if (!brauchbar(f))
        return a;
    if (!(a.querfaktor > 0) || !std::isfinite(a.querfaktor))
        a.querfaktor = 1;
    const auto [weitester, naechster] = massstabGrenzen(a.querfaktor, f);
    a.massstab = std::isfinite(a.massstab) ? std::clamp(a.massstab, weitester, naechster) : weitester;

    const double halbeHoehe = f.height() / 2 / a.massstab;
    const double jenseits = std::max(ueberPol, 0.0) / a.massstab; // degrees beyond a pole
    if (!std::isfinite(a.mitteBreite) || halbeHoehe >= 90)
        a.mitteBreite = 0;
    else
        a.mitteBreite = std::clamp(a.mitteBreite, -90 - jenseits + halbeHoehe, 90 + jenseits - halbeHoehe);

    a.mitteLaenge = std::isfinite(a.mitteLaenge) ? std::remainder(a.mitteLaenge, 360.0) : 0;
    if (a.mitteLaenge >= 180)
        a.mitteLaenge -= 360;
    return a;
}

namespace {

// How far the pixels of `inhalt` reach across one axis at a scale: the
// place's coordinate times the scale, plus its own pixels from `von` to `bis`.
struct Spanne {
    double von = 0, bis = 0;
    double breite() const { return bis - von; }
};

template <typename Lage, typename Anfang, typename Ende>
Spanne spanne(const std::vector<Inhalt>& inhalt, double massstab, Lage lage, Anfang anfang, Ende ende)
{
    Spanne s{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Inhalt& i : inhalt) {
        s.von = std::min(s.von, massstab * lage(i) + anfang(i.pixel));
        s.bis = std::max(s.bis, massstab * lage(i) + ende(i.pixel));
    }
    return s;
}

} // namespace

Ansicht eingepasst(const std::vector<Inhalt>& inhalt, QSizeF f, const QMarginsF& rand, double ueberPol,
                   double mindestspanne)
{
    Ansicht a;
    if (inhalt.empty() || !brauchbar(f))
        return begrenzt(a, f, ueberPol);
    double sued = inhalt.front().breite, nord = sued;
    for (const Inhalt& i : inhalt) {
        sued = std::min(sued, i.breite);
        nord = std::max(nord, i.breite);
    }
    const double bezug = std::clamp((sued + nord) / 2, -kGroessteBezugsbreite, kGroessteBezugsbreite);
    a.querfaktor = std::cos(bezug * std::numbers::pi / 180);
    const double q = a.querfaktor;
    const auto quer = [&](double massstab) {
        return spanne(
            inhalt, massstab * q, [](const Inhalt& i) { return i.laenge; },
            [](const QRectF& p) { return p.left(); }, [](const QRectF& p) { return p.right(); });
    };
    // Downwards on the surface, as pixels count.
    const auto hoch = [&](double massstab) {
        return spanne(
            inhalt, massstab, [](const Inhalt& i) { return -i.breite; },
            [](const QRectF& p) { return p.top(); }, [](const QRectF& p) { return p.bottom(); });
    };
    const double breite = std::max(f.width() - rand.left() - rand.right(), 1.0);
    const double hoehe = std::max(f.height() - rand.top() - rand.bottom(), 1.0);
    const auto passt = [&](double massstab) {
        return quer(massstab).breite() <= breite && hoch(massstab).breite() <= hoehe;
    };
    // Each span is convex in the scale, so the scales that fit form one
    // interval from (nearly) zero on: its upper end by bisection.
    double massstab = std::min(std::min(breite, hoehe) / mindestspanne, massstabGrenzen(q, f).second);
    if (!passt(massstab)) {
        double unten = 0, oben = massstab;
        for (int schritt = 0; schritt < 60; ++schritt) {
            const double mitte = (unten + oben) / 2;
            (passt(mitte) ? unten : oben) = mitte;
        }
        massstab = std::max(unten, std::numeric_limits<double>::min());
    }
    a.massstab = massstab;
    // The content's middle in the middle of the margins.
    const Spanne x = quer(massstab), y = hoch(massstab);
    a.mitteLaenge = ((x.von + x.bis) / 2 - (rand.left() - rand.right()) / 2) / (massstab * q);
    a.mitteBreite = ((rand.top() - rand.bottom()) / 2 - (y.von + y.bis) / 2) / massstab;
    return begrenzt(a, f, ueberPol);
}

Ansicht gezoomt(const Ansicht& ansicht, QSizeF f, QPointF um, double faktor, double ueberPol)
{
    const QPointF ort = ortAn(ansicht, f, um);
    Ansicht a = ansicht;
    a.massstab *= faktor;
    a = begrenzt(a, f, ueberPol);
    a.mitteLaenge = ort.x() - (um.x() - f.width() / 2) / (a.massstab * a.querfaktor);
    a.mitteBreite = ort.y() + (um.y() - f.height() / 2) / a.massstab;
    return begrenzt(a, f, ueberPol);
}

Ansicht verschoben(const Ansicht& ansicht, QSizeF f, QPointF schritt, double ueberPol)
{
    Ansicht a = ansicht;
    a.mitteLaenge -= schritt.x() / (a.massstab * a.querfaktor);
    a.mitteBreite += schritt.y() / a.massstab;
    return begrenzt(a, f, ueberPol);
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

} // namespace grosskreis::karte
