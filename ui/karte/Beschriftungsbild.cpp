// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftungsbild.h"

#include "Vorarbeit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPathStroker>

#include <atomic>
#include <future>
#include <memory>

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

// A label made or being made: by whoever begins it first, the work ahead or
// the thread that needs it.
struct Auftrag {
    QString text;
    QFont schrift;
    std::atomic<bool> begonnen = false;
    std::promise<Beschriftungsbild> versprechen;
    std::shared_future<Beschriftungsbild> bild = versprechen.get_future().share();

    void erledige()
    {
        if (!begonnen.exchange(true))
            versprechen.set_value(baue(text, schrift));
    }
};

// Every label made in the run, by font and text.
struct Vorrat {
    QMutex sperre;
    QHash<QString, std::shared_ptr<Auftrag>> auftraege;

    // The label's order, and whether it is new.
    std::pair<std::shared_ptr<Auftrag>, bool> auftrag(const QString& text, const QFont& kartenschrift)
    {
        const QString schluessel = fett(kartenschrift).key() + QLatin1Char('|') + text;
        const QMutexLocker gesperrt(&sperre);
        std::shared_ptr<Auftrag>& a = auftraege[schluessel];
        const bool neu = !a;
        if (neu) {
            a = std::make_shared<Auftrag>();
            a->text = text;
            a->schrift = kartenschrift;
        }
        return {a, neu};
    }
};

Vorrat& vorrat()
{
    static Vorrat v;
    return v;
}

} // namespace

const Beschriftungsbild& beschriftungsbild(const QString& text, const QFont& kartenschrift)
{
    const std::shared_ptr<Auftrag> a = vorrat().auftrag(text, kartenschrift).first;
    // Made here unless the pool has begun it, then waited for.
    a->erledige();
    return a->bild.get();
}

void bereiteVor(const std::vector<QString>& texte, const QFont& kartenschrift)
{
    for (const QString& text : texte)
        if (auto [a, neu] = vorrat().auftrag(text, kartenschrift); neu)
            imVoraus([a] { a->erledige(); });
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
