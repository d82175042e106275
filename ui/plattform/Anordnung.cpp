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
    new Platzierer(
        fenster, [](QSize aussen, const QRect& frei, QPoint jetzt) { return imBereich(jetzt, aussen, frei); },
        false);
}

void zentriereBeimZeigen(QWidget* fenster)
{
    // A window larger than the screen keeps its title bar on it.
    new Platzierer(
        fenster,
        [](QSize aussen, const QRect& frei, QPoint) { return imBereich(mittig(aussen, frei), aussen, frei); },
        true);
}

} // namespace grosskreis::plattform
