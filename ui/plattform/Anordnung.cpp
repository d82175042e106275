// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anordnung.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include <xcb/xcb.h>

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

// The smallest size at which the window shows all it holds: its minimum, or
// what its layout needs where that is more.
QSize kleinste(const QWidget& fenster)
{
    return fenster.minimumSize().expandedTo(fenster.minimumSizeHint());
}

// Where a window goes: its outer rectangle, given its frame `rahmen` and the
// free area `frei` of its owner's screen.
using Lage = std::function<QRect(const QWidget& fenster, const QMargins& rahmen, const QRect& frei)>;

// Where it stands, moved onto the screen, and shrunk to the screen as far as
// its smallest size allows.
QRect aufDemBildschirm(const QWidget& fenster, const QMargins& rahmen, const QRect& frei)
{
    const QSize aussen =
        fenster.size().grownBy(rahmen).boundedTo(frei.size()).expandedTo(kleinste(fenster).grownBy(rahmen));
    const QPoint jetzt = fenster.geometry().topLeft() - QPoint(rahmen.left(), rahmen.top());
    return QRect(imBereich(jetzt, aussen, frei), aussen);
}

// Centred on the screen; a window larger than the screen keeps its title
// bar on it.
QRect mittigAufDemBildschirm(const QWidget& fenster, const QMargins& rahmen, const QRect& frei)
{
    const QRect r = aufDemBildschirm(fenster, rahmen, frei);
    return QRect(imBereich(mittig(r.size(), frei), r.size(), frei), r.size());
}

class Platzierer;

// Under X11 the window manager tells of a frame it has changed by a property
// of the window (_NET_FRAME_EXTENTS). Qt then forgets the frame it knew, but
// tells no one: every property that changes on a watched window has its
// Platzierer look at the frame again, once Qt has seen the change.
class Rahmenwache final : public QAbstractNativeEventFilter {
public:
    static Rahmenwache& wache()
    {
        static Rahmenwache w;
        return w;
    }

    void beobachte(WId fenster, Platzierer* platzierer)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        if (!installiert_) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            installiert_ = true;
        }
        vergiss(platzierer);
        fenster_[static_cast<std::uint32_t>(fenster)] = platzierer;
    }

    void vergiss(const Platzierer* platzierer)
    {
        for (auto i = fenster_.begin(); i != fenster_.end();)
            i = i->second == platzierer ? fenster_.erase(i) : std::next(i);
    }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override;

private:
    bool installiert_ = false;
    std::map<std::uint32_t, QPointer<Platzierer>> fenster_;
};

// Places a window by its outer frame: each time it is shown, once Qt has
// learnt its real frame (which takes a moment after the window manager has
// framed it, and never happens without one), and if asked also at once,
// with the frame it is expected to get; and again whenever the window
// manager changes the frame while it is shown, then only to keep it on the
// screen. One per window, its child named kName.
class Platzierer final : public QObject {
public:
    static constexpr const char* kName = "grosskreis_platzierer";

    static Platzierer* von(QWidget* fenster)
    {
        QObject* p = fenster->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        return p ? static_cast<Platzierer*>(p) : new Platzierer(fenster);
    }

    // Where the window goes each time it is shown; `sofort`: at once, by
    // the frame it is expected to get, before the real one is known.
    void setzeLage(Lage lage, bool sofort)
    {
        lage_ = std::move(lage);
        sofort_ = sofort;
    }

    // Where the window goes the next time the real frame is known instead
    // (the window is placed that way now already, with `angenommen` for its
    // frame), on the screen of `bezug`.
    void legeEinmal(Lage lage, const QMargins& angenommen, const QWidget& bezug)
    {
        einmal_ = std::move(lage);
        einmalBezug_ = &bezug;
        lege(angenommen, einmal_, einmalBezug_);
    }

    // Places the window again where the window manager has given it
    // another frame while it is shown.
    void pruefeRahmen()
    {
        if (!gezeigt_ || !beobachtet_ || !beobachtet_->isExposed())
            return;
        const QMargins rahmen = rahmenVon(fenster_);
        if (!rahmen.isNull() && rahmen != gelegtMit_)
            legeMitEchtemRahmen(rahmen);
    }

    ~Platzierer() override { Rahmenwache::wache().vergiss(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            // Sent just before the window appears; it exists by now.
            gezeigt_ = true;
            gelegtMit_.reset();
            if (sofort_)
                lege(angenommenerRahmen(), lage_);
            if (fenster_->windowHandle() != beobachtet_) {
                beobachtet_ = fenster_->windowHandle();
                beobachtet_->installEventFilter(this);
            }
            Rahmenwache::wache().beobachte(fenster_->winId(), this);
        } else if (objekt == fenster_ && ereignis->type() == QEvent::Hide) {
            gezeigt_ = false;
        } else if (objekt == beobachtet_ && gezeigt_ &&
                   (ereignis->type() == QEvent::Expose || ereignis->type() == QEvent::Move ||
                    ereignis->type() == QEvent::Resize)) {
            pruefeRahmen();
        }
        return false;
    }

private:
    explicit Platzierer(QWidget* fenster) : QObject(fenster), fenster_(fenster)
    {
        setObjectName(QLatin1String(kName));
        fenster->installEventFilter(this);
    }

    // Until the window manager has framed the window, its frame is taken to
    // be like its owner's.
    QMargins angenommenerRahmen() const
    {
        QMargins r = rahmenVon(fenster_);
        if (r.isNull() && fenster_->parentWidget())
            r = rahmenVon(fenster_->parentWidget()->window());
        return r;
    }

    // The first real frame of a showing places the window as it wishes to
    // be placed; a frame that changes later only keeps it on the screen.
    void legeMitEchtemRahmen(const QMargins& rahmen)
    {
        const bool erstes = !gelegtMit_;
        gelegtMit_ = rahmen;
        if (erstes && einmal_) {
            const Lage einmal = std::move(einmal_);
            einmal_ = nullptr;
            lege(rahmen, einmal, einmalBezug_);
        } else {
            lege(rahmen, erstes ? lage_ : Lage(aufDemBildschirm));
        }
    }

    // On the screen of `bezug`; without one, of the window's owner, or of
    // the window itself.
    void lege(const QMargins& rahmen, const Lage& lage, const QWidget* bezug = nullptr)
    {
        if (!bezug)
            bezug = fenster_->parentWidget() ? fenster_->parentWidget()->window() : fenster_;
        const QScreen* bildschirm = bezug->screen() ? bezug->screen() : QGuiApplication::primaryScreen();
        if (!bildschirm)
            return;
        const QRect aussen = lage(*fenster_, rahmen, bildschirm->availableGeometry());
        // Placed by its client area, which lies inside the frame by the
        // frame's left and top widths: right whether or not Qt has learnt of
        // the frame yet.
        const QRect innen(aussen.topLeft() + QPoint(rahmen.left(), rahmen.top()),
                          aussen.size().shrunkBy(rahmen).expandedTo(fenster_->minimumSize()));
        if (innen != fenster_->geometry())
            fenster_->setGeometry(innen);
    }

    QWidget* fenster_;
    Lage lage_ = aufDemBildschirm;
    bool sofort_ = false;
    Lage einmal_;
    QPointer<const QWidget> einmalBezug_;
    QPointer<QWindow> beobachtet_;
    bool gezeigt_ = false;
    std::optional<QMargins> gelegtMit_; // the real frame it was last placed by while shown
};

bool Rahmenwache::nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*)
{
    if (art != "xcb_generic_event_t")
        return false;
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
    if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto i = fenster_.find(static_cast<const xcb_property_notify_event_t*>(nachricht)->window);
    if (i != fenster_.end() && i->second)
        // Qt handles the event after this filter.
        QTimer::singleShot(0, i->second, [p = i->second] {
            if (p)
                p->pruefeRahmen();
        });
    return false;
}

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
    Platzierer::von(fenster);
}

void zentriereBeimZeigen(QWidget* fenster)
{
    Platzierer::von(fenster)->setzeLage(mittigAufDemBildschirm, true);
}

namespace {

long long ueberlappung(const QRect& a, const QRect& b)
{
    const QRect s = a.intersected(b);
    return s.isEmpty() ? 0 : static_cast<long long>(s.width()) * s.height();
}

// The room on each side of `r` on the screen `b`, `abstand` pixels apart.
struct Seite {
    QRect raum;
    bool waagerecht; // right or left of the neighbour
    bool davor;      // left of or above it
};

// In the order tried: right, left, below, above; or below, above, right,
// left.
std::array<Seite, 4> seitenUm(QRect r, QRect b, int abstand, Nebenlage lage)
{
    const Seite rechts{QRect(QPoint(r.right() + 1 + abstand, b.top()), b.bottomRight()), true, false};
    const Seite links{QRect(b.topLeft(), QPoint(r.left() - 1 - abstand, b.bottom())), true, true};
    const Seite unten{QRect(QPoint(b.left(), r.bottom() + 1 + abstand), b.bottomRight()), false, false};
    const Seite oben{QRect(b.topLeft(), QPoint(b.right(), r.top() - 1 - abstand)), false, true};
    if (lage == Nebenlage::Seitlich)
        return {rechts, links, unten, oben};
    return {unten, oben, rechts, links};
}

// On the first side in the order of `lage` that takes the whole window;
// where none does, the side with the most room, the window shrunk to it
// down to `mindestens`; else the place that covers least of `r`.
QRect neben(QRect r, QSize fenster, QSize mindestens, QRect b, int abstand, Nebenlage lage)
{
    const std::array<Seite, 4> seiten = seitenUm(r, b, abstand, lage);
    // Where a window of a given size sits on a side: close to the
    // neighbour, level with its top or left edge.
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

} // namespace

QRect platzNeben(QRect nachbar, QSize fenster, QSize mindestens, QRect bildschirm, int abstand,
                 Nebenlage lage)
{
    return neben(nachbar, fenster, mindestens, bildschirm, abstand, lage);
}

void stelleNeben(QWidget* fenster, const QWidget& nachbar, Nebenlage lage)
{
    // Beside the neighbour where it stands then, at the size the window has
    // now or as near to it as the room allows.
    const QSize wunsch = fenster->size();
    const QPointer<const QWidget> neben(&nachbar);
    const auto platz = [wunsch, neben, lage](const QWidget& f, const QMargins& rahmen, const QRect& frei) {
        if (!neben)
            return aufDemBildschirm(f, rahmen, frei);
        return platzNeben(neben->frameGeometry(), wunsch.grownBy(rahmen), kleinste(f).grownBy(rahmen), frei,
                          8, lage);
    };
    // Until it is shown, the window's frame is taken to be like the
    // neighbour's; once Qt knows the real one, the window is placed again by
    // that.
    const QRect aussen = nachbar.frameGeometry();
    const QRect innen = nachbar.geometry();
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                          aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    Platzierer::von(fenster)->legeEinmal(platz, rahmen, nachbar);
}

} // namespace grosskreis::plattform
