// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftungsbild.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

namespace grosskreis::karte {

namespace {

// The label's font: the map's, bold.
QFont fett(QFont schrift)
{
    schrift.setBold(true);
    return schrift;
}

Beschriftungsbild baue(const QString& text, const QFont& kartenschrift)
{
    const QFont schrift = fett(kartenschrift);
    Beschriftungsbild b;
    b.text.addText(QPointF(0, 0), schrift, text);
    QPainterPathStroker rand;
    rand.setWidth(3);
    rand.setJoinStyle(Qt::RoundJoin);
    rand.setCapStyle(Qt::RoundCap);
    b.saum = rand.createStroke(b.text).united(b.text);
    const QFontMetricsF m(schrift);
    const QRectF saum = b.saum.boundingRect();
    b.kasten = QRectF(saum.left(), -m.ascent() - 1.5, saum.width(), m.height() + 3);
    return b;
}

} // namespace

// Made on the thread that paints, where the font engine is the one the
// screen's pictures use: a label whose outline was taken on another thread
// comes out a shade different in its anti-aliasing.
const Beschriftungsbild& beschriftungsbild(const QString& text, const QFont& kartenschrift)
{
    static QHash<QString, Beschriftungsbild> fertig;
    const QString schluessel = fett(kartenschrift).key() + QLatin1Char('|') + text;
    auto it = fertig.find(schluessel);
    if (it == fertig.end())
        it = fertig.insert(schluessel, baue(text, kartenschrift));
    return *it;
}

QSizeF beschriftungsgroesse(const QString& text, const QFont& kartenschrift)
{
    return beschriftungsbild(text, kartenschrift).kasten.size();
}

void beschrifte(QPainter& maler, const QRectF& ort, const QString& text, const Kartenfarben& f)
{
    const Beschriftungsbild& b = beschriftungsbild(text, maler.font());
    maler.save();
    maler.translate(ort.topLeft() - b.kasten.topLeft());
    maler.fillPath(b.saum, f.saum);
    maler.fillPath(b.text, f.schrift);
    maler.restore();
}

} // namespace grosskreis::karte
