// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anordnung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace grosskreis::plattform {

QPoint imBereich(QPoint wunsch, QSize groesse, const QRect& verfuegbar)
{
    const auto passe = [](int w, int laenge, int anfang, int platz) {
        return std::max(anfang, std::min(w, anfang + platz - laenge));
    };
    return QPoint(passe(wunsch.x(), groesse.width(), verfuegbar.left(), verfuegbar.width()),
                  passe(wunsch.y(), groesse.height(), verfuegbar.top(), verfuegbar.height()));
}

QPoint mittig(QSize groesse, const QRect& verfuegbar)
{
    return verfuegbar.topLeft() +
           QPoint((verfuegbar.width() - groesse.width()) / 2, (verfuegbar.height() - groesse.height()) / 2);
}

namespace {

// The window's frame as Qt knows it, nothing before the window manager has
// framed it. At a fractional scale factor Qt rounds each side of the frame
// to whole logical pixels and may come out a pixel short: one more is
// counted on each side then.
QMargins rahmenVon(const QWidget* fenster)
{
    const QWindow* w = fenster->windowHandle();
    QMargins rahmen = w ? w->frameMargins() : QMargins();
    const qreal verhaeltnis = fenster->devicePixelRatioF();
    if (!rahmen.isNull() && verhaeltnis != std::floor(verhaeltnis))
        rahmen += QMargins(1, 1, 1, 1);
    return rahmen;
}

// Places a window by its outer frame each time it is shown: when Qt has
// learnt its real frame (which takes a moment after the window manager has
// framed it, and never happens without one), and if asked also at once, with
// the frame it is expected to get.
class Platzierer final : public QObject {
public:
    // The outer frame's top-left corner for a window of outer size `aussen`
    // whose frame now stands at `jetzt`, on the free area `frei` of its
    // owner's screen.
    using Lage = std::function<QPoint(QSize aussen, const QRect& frei, QPoint jetzt)>;

    Platzierer(QWidget* fenster, Lage lage, bool sofort)
        : QObject(fenster), fenster_(fenster), lage_(std::move(lage)), sofort_(sofort)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            // Sent just before the window appears; it exists by now.
            if (sofort_) {
                QMargins angenommen = rahmenVon(fenster_);
                if (angenommen.isNull() && fenster_->parentWidget())
                    angenommen = rahmenVon(fenster_->parentWidget()->window());
                lege(angenommen);
            }
            pruefen_ = true;
            if (fenster_->windowHandle() != beobachtet_) {
                beobachtet_ = fenster_->windowHandle();
                beobachtet_->installEventFilter(this);
            }
        } else if (objekt == fenster_ && ereignis->type() == QEvent::Hide) {
            pruefen_ = false;
        } else if (objekt == beobachtet_ && pruefen_ &&
                   (ereignis->type() == QEvent::Expose || ereignis->type() == QEvent::Move)) {
            const QMargins rahmen = rahmenVon(fenster_);
            if (beobachtet_->isExposed() && !rahmen.isNull()) {
                pruefen_ = false;
                lege(rahmen);
            }
        }
        return false;
    }

private:
    void lege(const QMargins& rahmen)
    {
        const QWidget* besitzer = fenster_->parentWidget() ? fenster_->parentWidget()->window() : fenster_;
        const QScreen* bildschirm = besitzer->screen();
        if (!bildschirm)
            return;
        const QRect frei = bildschirm->availableGeometry();
        // A window larger than the screen shrinks to it, as far as it can.
        const QSize innen =
            fenster_->size().boundedTo(frei.size().shrunkBy(rahmen)).expandedTo(fenster_->minimumSize());
        if (innen != fenster_->size())
            fenster_->resize(innen);
        const QPoint jetzt = fenster_->geometry().topLeft() - QPoint(rahmen.left(), rahmen.top());
        const QPoint ecke = lage_(innen.grownBy(rahmen), frei, jetzt);
        // Placed by its client area, which lies inside the frame by the
        // frame's left and top widths: right whether or not Qt has learnt of
        // the frame yet.
        const QPoint ort = ecke + QPoint(rahmen.left(), rahmen.top());
        if (ort != fenster_->geometry().topLeft())
            fenster_->setGeometry(QRect(ort, innen));
    }

    QWidget* fenster_;
    Lage lage_;
    bool sofort_;
    QPointer<QWindow> beobachtet_;
    bool pruefen_ = false;
};

} // namespace

void setzePosition(QWidget* fenster, QPoint position)
{
    const QScreen* bildschirm = QGuiApplication::screenAt(position);
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    // Before the window is shown its frame is not known yet; the client size
    // stands in for it.
    if (bildschirm)
        position = imBereich(position, fenster->size(), bildschirm->availableGeometry());
    // For a window, move() places the frame's top-left corner.
    fenster->move(position);
    halteAufDemBildschirm(fenster);
}

void halteAufDemBildschirm(QWidget* fenster)
{
    static const QString name = QStringLiteral("halteAufDemBildschirm");
    if (fenster->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return; // kept already
    auto* platzierer = new Platzierer(
        fenster, [](QSize aussen, const QRect& frei, QPoint jetzt) { return imBereich(jetzt, aussen, frei); },
        false);
    platzierer->setObjectName(name);
}

void zentriereBeimZeigen(QWidget* fenster)
{
    // A window larger than the screen keeps its title bar on it.
    new Platzierer(
        fenster,
        [](QSize aussen, const QRect& frei, QPoint) { return imBereich(mittig(aussen, frei), aussen, frei); },
        true);
}

namespace {

long long ueberlappung(const QRect& a, const QRect& b)
{
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : static_cast<long long>(s.width()) * s.height();
}

// Right of `r`, else left, below, above; where none takes the whole
// window, the side with the most room, the window shrunk to it down to
// `mindestens`; else the place that covers least of `r`.
QRect seitlich(QRect r, QSize fenster, QSize mindestens, QRect b, int abstand)
{
    // The room on each side, in the order tried, and where a window of a
    // given size sits in it: close to the neighbour, level with it.
    struct Seite {
        QRect raum;
        bool waagerecht; // right or left of the neighbour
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
        return QRect(imBereich(wunsch, g, raum), g);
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
    // covers least of the neighbour.
    const QSize g = fenster.boundedTo(b.size());
    QRect bester;
    long long wenigste = -1;
    for (const Seite& s : seiten) {
        QRect v = lege(s, g);
        v.moveTopLeft(imBereich(v.topLeft(), g, b));
        const long long u = ueberlappung(v, r);
        if (wenigste < 0 || u < wenigste) {
            wenigste = u;
            bester = v;
        }
    }
    return bester;
}

// Below `r`, else above it, level with its left edge; where neither has
// room, below it, pushed up onto the screen.
QRect darunter(QRect r, QSize fenster, QRect b, int abstand)
{
    QPoint wunsch(r.left(), r.bottom() + 1 + abstand);
    const int oben = r.top() - abstand - fenster.height();
    if (wunsch.y() + fenster.height() > b.bottom() + 1 && oben >= b.top())
        wunsch.setY(oben);
    return QRect(imBereich(wunsch, fenster, b), fenster);
}

} // namespace

QRect platzNeben(QRect nachbar, QSize fenster, QSize mindestens, QRect bildschirm, int abstand,
                 Nebenlage lage)
{
    return lage == Nebenlage::Seitlich ? seitlich(nachbar, fenster, mindestens, bildschirm, abstand)
                                       : darunter(nachbar, fenster, bildschirm, abstand);
}

void stelleNeben(QWidget* fenster, const QWidget& nachbar, Nebenlage lage)
{
    const QScreen* bildschirm = nachbar.screen() ? nachbar.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    // Until it is shown, the window's frame is taken to be like the
    // neighbour's; once Qt knows the real one, halteAufDemBildschirm keeps
    // the window on the screen by that.
    const QRect neben = nachbar.frameGeometry();
    const QSize rahmen = neben.size() - nachbar.size();
    const QRect platz = platzNeben(neben, fenster->size() + rahmen, fenster->minimumSize() + rahmen,
                                   bildschirm->availableGeometry(), 8, lage);
    fenster->resize(platz.size() - rahmen);
    // For a window, move() places the frame's top-left corner.
    fenster->move(platz.topLeft());
    halteAufDemBildschirm(fenster);
}

} // namespace grosskreis::plattform
