// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftungsbild.h"

#include "Vorarbeit.h"

#include <QFontMetricsF>
#include <QHash>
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

// What a label takes from the font: its text's outline and the font's
// ascent and height. Taken on the thread that paints, where the font engine
// is the one the screen's pictures use: a label whose outline was taken on
// another thread came out a shade different in its anti-aliasing.
struct Schriftumriss {
    QPainterPath text;
    double oberlaenge = 0;
    double hoehe = 0;
};

Schriftumriss umriss(const QString& text, const QFont& kartenschrift)
{
    const QFont schrift = fett(kartenschrift);
    Schriftumriss u;
    u.text.addText(QPointF(0, 0), schrift, text);
    const QFontMetricsF m(schrift);
    u.oberlaenge = m.ascent();
    u.hoehe = m.height();
    return u;
}

// The seam around the outline and the room the label takes: geometry alone,
// the same on any thread.
Beschriftungsbild mitSaum(const Schriftumriss& u)
{
    Beschriftungsbild b;
    b.text = u.text;
    QPainterPathStroker rand;
    rand.setWidth(3);
    rand.setJoinStyle(Qt::RoundJoin);
    rand.setCapStyle(Qt::RoundCap);
    b.saum = rand.createStroke(b.text).united(b.text);
    const QRectF saum = b.saum.boundingRect();
    b.kasten = QRectF(saum.left(), -u.oberlaenge - 1.5, saum.width(), u.hoehe + 3);
    return b;
}

// A label whose outline is taken: its seam made by whoever begins it first,
// the work ahead or the thread that needs it.
struct Auftrag {
    Schriftumriss umriss;
    std::atomic<bool> begonnen = false;
    std::promise<Beschriftungsbild> versprechen;
    std::shared_future<Beschriftungsbild> bild = versprechen.get_future().share();

    void erledige()
    {
        if (!begonnen.exchange(true))
            versprechen.set_value(mitSaum(umriss));
    }
};

// Every label of the run by font and text, and whether it is new; used on
// the thread that paints only.
std::pair<std::shared_ptr<Auftrag>, bool> auftrag(const QString& text, const QFont& kartenschrift)
{
    static QHash<QString, std::shared_ptr<Auftrag>> auftraege;
    std::shared_ptr<Auftrag>& a = auftraege[fett(kartenschrift).key() + QLatin1Char('|') + text];
    const bool neu = !a;
    if (neu) {
        a = std::make_shared<Auftrag>();
        a->umriss = umriss(text, kartenschrift);
    }
    return {a, neu};
}

} // namespace

const Beschriftungsbild& beschriftungsbild(const QString& text, const QFont& kartenschrift)
{
    const std::shared_ptr<Auftrag> a = auftrag(text, kartenschrift).first;
    a->erledige();
    return a->bild.get();
}

void bereiteVor(const std::vector<QString>& texte, const QFont& kartenschrift)
{
    for (const QString& text : texte)
        if (auto [a, neu] = auftrag(text, kartenschrift); neu)
            imVoraus([a = a] { a->erledige(); });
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
