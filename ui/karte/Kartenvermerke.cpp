// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenvermerke.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>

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
