// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenvermerke.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "Konventionen.h"

#include <algorithm>
#include <cmath>

namespace grosskreis::karte {

namespace {

const QString kQuelle = QStringLiteral("Natural Earth");

} // namespace

Quellenangabe quellenangabe(const QRectF& flaeche, const QFont& kartenschrift)
{
    Quellenangabe q{kartenschrift, {}};
    q.schrift.setPointSizeF(q.schrift.pointSizeF() * 0.8);
    const QSizeF text = QFontMetricsF(q.schrift).size(0, kQuelle);
    q.ort = QRectF(flaeche.bottomRight() - QPointF(6, 4) - QPointF(text.width(), text.height()), text);
    return q;
}

void zeichneQuelle(QPainter& maler, const Quellenangabe& q, const Kartenfarben& f)
{
    maler.setFont(q.schrift);
    maler.setPen(f.kueste);
    maler.drawText(q.ort, Qt::AlignRight | Qt::AlignBottom, kQuelle);
}

double rundeLaenge(double hoechstens)
{
    const double zehner = std::pow(10.0, std::floor(std::log10(hoechstens)));
    for (const double faktor : {5.0, 2.0, 1.0})
        if (faktor * zehner <= hoechstens)
            return faktor * zehner;
    return zehner;
}

namespace {

constexpr double kLuecke = 4; // between a bar and its text, and around the whole

QString laengentext(double laenge, const char* einheit)
{
    return QStringLiteral("%1 %2").arg(std::llround(laenge)).arg(QLatin1String(einheit));
}

} // namespace

Massstabsleiste massstabsleiste(const Ansicht& ansicht, QSizeF flaeche, double unten,
                                const QFont& kartenschrift)
{
    Massstabsleiste m{kartenschrift, {}, 0, 0, {}, {}};
    m.schrift.setPointSizeF(m.schrift.pointSizeF() * 0.8);
    const double kmJeGrad = static_cast<double>(Pi * Erdradius / 180);
    const double pixelJeKm = ansicht.massstab / kmJeGrad;
    const double hoechstens = std::min(kMassstabHoechstens, flaeche.width() / 4);
    const double km = rundeLaenge(hoechstens / pixelJeKm);
    m.kmPixel = km * pixelJeKm;
    m.km = km >= 1 ? laengentext(km, "km") : laengentext(km * 1000, "m");
    const double sm =
        std::max(rundeLaenge(hoechstens / (pixelJeKm * static_cast<double>(KmJeSeemeile))), 1.0);
    m.smPixel = sm * pixelJeKm * static_cast<double>(KmJeSeemeile);
    m.sm = laengentext(sm, "NM");

    const QFontMetricsF masse(m.schrift);
    const double breite = std::max(m.kmPixel + kLuecke + masse.horizontalAdvance(m.km),
                                   m.smPixel + kLuecke + masse.horizontalAdvance(m.sm));
    const QSizeF groesse(breite + 2 * kLuecke, 2 * masse.height() + 2 * kLuecke);
    m.ort = QRectF(QPointF(6, unten - 4 - groesse.height()), groesse);
    return m;
}

void zeichneMassstab(QPainter& maler, const Massstabsleiste& m, const Kartenfarben& f)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(f.saum);
    maler.drawRoundedRect(m.ort, 3, 3);
    maler.setFont(m.schrift);
    const double zeile = QFontMetricsF(m.schrift).height();
    const auto leiste = [&](int i, double laenge, const QString& text) {
        const QPointF anfang = m.ort.topLeft() + QPointF(kLuecke, kLuecke + (i + 0.5) * zeile);
        const QPointF ende = anfang + QPointF(laenge, 0);
        maler.setPen(QPen(f.schrift, 1.5, Qt::SolidLine, Qt::FlatCap));
        maler.drawLine(anfang, ende);
        for (const QPointF& p : {anfang, ende})
            maler.drawLine(p + QPointF(0, -3), p + QPointF(0, 3));
        maler.drawText(QRectF(ende.x() + kLuecke, anfang.y() - zeile / 2, m.ort.right() - ende.x(), zeile),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    leiste(0, m.kmPixel, m.km);
    leiste(1, m.smPixel, m.sm);
}

QRectF hinweisRechteck(QSizeF flaeche, const QFont& schrift)
{
    const double breite = std::max(flaeche.width() / 2, 120.0);
    const QRectF text = QFontMetricsF(schrift).boundingRect(
        QRectF(0, 0, breite, flaeche.height()), Qt::TextWordWrap, QString::fromUtf8(kGegenpunkteHinweis));
    return QRectF(QPointF(6, flaeche.height() - text.height() - 14), text.size()).adjusted(0, 0, 8, 8);
}

void zeichneHinweis(QPainter& maler, const QRectF& ort, const Kartenfarben& f)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(f.saum);
    maler.drawRoundedRect(ort, 3, 3);
    maler.setPen(f.schrift);
    maler.drawText(ort.adjusted(4, 4, -4, -4), Qt::TextWordWrap, QString::fromUtf8(kGegenpunkteHinweis));
}

} // namespace grosskreis::karte
