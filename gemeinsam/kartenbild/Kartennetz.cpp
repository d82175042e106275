// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartennetz.h"

#include "Farbmischung.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace grosskreis::karte {

namespace {

constexpr int kMinutenJeGrad = 60;

// The multiples of `schritt` minutes between two places in degrees.
template <typename Jede> void fuerJedeLinie(double von, double bis, int schritt, Jede jede)
{
    const auto erste = static_cast<long long>(std::ceil(von * kMinutenJeGrad / schritt));
    const auto letzte = static_cast<long long>(std::floor(bis * kMinutenJeGrad / schritt));
    for (long long i = erste; i <= letzte; ++i)
        jede(static_cast<int>(i * schritt));
}

bool frei(const QRectF& ort, const std::vector<Netzbeschriftung>& belegt)
{
    return std::none_of(belegt.begin(), belegt.end(), [&](const Netzbeschriftung& b) {
        return b.ort.adjusted(-4, -2, 4, 2).intersects(ort);
    });
}

} // namespace

int netzschritt(double pixelJeGrad, double abstand)
{
    for (const int schritt : kNetzschritte)
        if (schritt * pixelJeGrad / kMinutenJeGrad >= abstand)
            return schritt;
    return kNetzschritte[std::size(kNetzschritte) - 1];
}

QString netzbeschriftung(int minuten, bool breite)
{
    constexpr int kHalbeWelt = 180 * kMinutenJeGrad;
    int m = minuten;
    if (!breite) {
        m %= 2 * kHalbeWelt;
        if (m > kHalbeWelt)
            m -= 2 * kHalbeWelt;
        else if (m <= -kHalbeWelt)
            m += 2 * kHalbeWelt;
    }
    const int grad = std::abs(m) / kMinutenJeGrad, rest = std::abs(m) % kMinutenJeGrad;
    QString text = QStringLiteral("%1°").arg(grad);
    if (rest != 0)
        text += QStringLiteral(" %1′").arg(rest);
    if (m == 0 || m == kHalbeWelt)
        return text;
    return text + QLatin1Char(' ') + (breite ? (m > 0 ? u'N' : u'S') : (m > 0 ? u'E' : u'W'));
}

Netz netz(const Ansicht& ansicht, QSizeF f)
{
    const QTransform abb = abbildung(ansicht, f);
    Netz n;
    n.oben = std::max(abb.map(QPointF(0, 90)).y(), 0.0);
    n.unten = std::min(abb.map(QPointF(0, -90)).y(), f.height());
    const QPointF nordwest = ortAn(ansicht, f, QPointF(0, 0));
    const QPointF suedost = ortAn(ansicht, f, QPointF(f.width(), f.height()));

    const int quer = netzschritt(ansicht.massstab * ansicht.querfaktor);
    fuerJedeLinie(nordwest.x(), suedost.x(), quer, [&](int m) {
        n.meridiane.push_back(
            {abb.map(QPointF(double(m) / kMinutenJeGrad, 0)).x(), netzbeschriftung(m, false)});
    });
    const int hoch = netzschritt(ansicht.massstab);
    fuerJedeLinie(std::max(suedost.y(), -90.0), std::min(nordwest.y(), 90.0), hoch, [&](int m) {
        if (std::abs(m) < 90 * kMinutenJeGrad)
            n.breiten.push_back(
                {abb.map(QPointF(0, double(m) / kMinutenJeGrad)).y(), netzbeschriftung(m, true)});
    });
    return n;
}

QFont netzschrift(const QFont& kartenschrift)
{
    QFont schrift = kartenschrift;
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * 0.8);
    else
        schrift.setPixelSize(std::max(1, int(std::lround(schrift.pixelSize() * 0.8))));
    return schrift;
}

std::vector<Netzbeschriftung> netzbeschriftungen(const Netz& n, QSizeF f, const QFont& schrift,
                                                 const std::vector<QRectF>& verdeckt)
{
    const QFontMetricsF masse(schrift);
    const double hoehe = masse.height();
    const QRectF flaeche(QPointF(0, n.oben), QPointF(f.width(), n.unten));
    std::vector<Netzbeschriftung> orte;
    const auto setze = [&](const QRectF& ort, const QString& text) {
        const auto darunter = [&](const QRectF& v) { return v.intersects(ort); };
        if (flaeche.contains(ort) && frei(ort, orte) &&
            std::none_of(verdeckt.begin(), verdeckt.end(), darunter))
            orte.push_back({ort, text});
    };
    for (const Netzlinie& l : n.breiten)
        setze(QRectF(4, l.pixel - hoehe / 2, masse.horizontalAdvance(l.text), hoehe), l.text);
    for (const Netzlinie& l : n.meridiane) {
        const double breite = masse.horizontalAdvance(l.text);
        setze(QRectF(l.pixel - breite / 2, n.oben + 3, breite, hoehe), l.text);
    }
    return orte;
}

void zeichneNetzbeschriftungen(QPainter& maler, const std::vector<Netzbeschriftung>& beschriftungen,
                               const QFont& schrift, const Kartenfarben& f)
{
    maler.setFont(schrift);
    // Quieter than the route's labels, clearer than the coasts.
    const QColor text = mische(f.kueste, f.schrift, 0.5);
    // Each label's box as wide as its text (see netzbeschriftungen()): the
    // text at the baseline needs no layout of its own.
    const double grundlinie = QFontMetricsF(schrift).ascent();
    maler.setPen(text);
    for (const Netzbeschriftung& b : beschriftungen) {
        maler.fillRect(b.ort.adjusted(-2, 0, 2, 0), f.saum);
        maler.drawText(QPointF(b.ort.left(), b.ort.top() + grundlinie), b.text);
    }
}

} // namespace grosskreis::karte
