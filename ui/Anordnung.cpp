#include "Anordnung.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComplex>
#include <QWindow>

#include <algorithm>

namespace grosskreis::plattform {

QPoint imBereich(QPoint wunsch, QSize groesse, const QRect& verfuegbar)
{
    const auto passe = [](int w, int laenge, int anfang, int platz) {
        return std::max(anfang, std::min(w, anfang + platz - laenge));
    };
    return QPoint(passe(wunsch.x(), groesse.width(), verfuegbar.left(), verfuegbar.width()),
                  passe(wunsch.y(), groesse.height(), verfuegbar.top(), verfuegbar.height()));
}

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
}

QPoint mittig(QSize groesse, const QRect& verfuegbar)
{
    return verfuegbar.topLeft() +
           QPoint((verfuegbar.width() - groesse.width()) / 2, (verfuegbar.height() - groesse.height()) / 2);
}

namespace {

QMargins rahmenVon(const QWidget* fenster)
{
    const QWindow* w = fenster->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

class Zentrierer final : public QObject {
public:
    explicit Zentrierer(QWidget* fenster) : QObject(fenster), fenster_(fenster)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            // Sent just before the window appears; it exists by now.
            angenommen_ = rahmenVon(fenster_);
            if (angenommen_.isNull() && fenster_->parentWidget())
                angenommen_ = rahmenVon(fenster_->parentWidget()->window());
            zentriere(angenommen_);
            pruefen_ = true;
            if (fenster_->windowHandle() != beobachtet_) {
                beobachtet_ = fenster_->windowHandle();
                beobachtet_->installEventFilter(this);
            }
        } else if (objekt == fenster_ && ereignis->type() == QEvent::Hide) {
            pruefen_ = false;
        } else if (objekt == beobachtet_ && pruefen_ &&
                   (ereignis->type() == QEvent::Expose || ereignis->type() == QEvent::Move)) {
            // On the screen, so the window manager has framed it (without
            // one the frame stays empty, as assumed).
            pruefen_ = false;
            const QMargins rahmen = rahmenVon(fenster_);
            if (rahmen != angenommen_)
                zentriere(rahmen);
        }
        return false;
    }

private:
    void zentriere(const QMargins& rahmen)
    {
        const QWidget* besitzer = fenster_->parentWidget() ? fenster_->parentWidget()->window() : fenster_;
        const QScreen* bildschirm = besitzer->screen();
        if (!bildschirm)
            return;
        const QPoint ecke = mittig(fenster_->size().grownBy(rahmen), bildschirm->availableGeometry());
        // A window that exists is moved by its client area, shifted by the
        // frame Qt knows of; until the window manager has framed the window
        // that is none, and the frame assumed here is added by hand.
        const QMargins bekannt = rahmenVon(fenster_);
        fenster_->move(ecke + QPoint(rahmen.left() - bekannt.left(), rahmen.top() - bekannt.top()));
    }

    QWidget* fenster_;
    QPointer<QWindow> beobachtet_;
    QMargins angenommen_;
    bool pruefen_ = false;
};

} // namespace

void zentriereBeimZeigen(QWidget* fenster)
{
    new Zentrierer(fenster);
}

void passeBeschriftungenAn(QWidget* fenster)
{
    for (QLabel* label : fenster->findChildren<QLabel*>())
        label->resize(label->sizeHint());
}

namespace {

// The platform style with a drop-down button as narrow as Windows draws it.
class KompakteAuswahl final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        constexpr int rahmen = 2;
        constexpr int knopf = 14;
        const QRect r = option->rect;
        const QRect rechteck = sub == SC_ComboBoxArrow
                                   ? QRect(r.right() - knopf + 1, r.top(), knopf, r.height())
                                   : QRect(r.left() + rahmen, r.top() + rahmen, r.width() - knopf - rahmen,
                                           r.height() - 2 * rahmen);
        return visualRect(option->direction, r, rechteck);
    }
};

} // namespace

void macheAuswahlenKompakt(QWidget* fenster)
{
    // One style for the whole run, owned by the application object.
    static QStyle* const stil = [] {
        auto* s = new KompakteAuswahl(QApplication::style()->name());
        s->setParent(qApp);
        return s;
    }();
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>())
        auswahl->setStyle(stil);
}

namespace {

class RadNurMitFokus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel || static_cast<QWidget*>(objekt)->hasFocus())
            return false;
        ereignis->ignore(); // on to the parent, as if the selector were not there
        return true;
    }
};

} // namespace

void radNurMitFokus(QWidget* fenster)
{
    static QObject* const filter = new RadNurMitFokus(qApp);
    for (QComboBox* auswahl : fenster->findChildren<QComboBox*>()) {
        auswahl->setFocusPolicy(Qt::StrongFocus); // tab and click, not the wheel
        auswahl->installEventFilter(filter);
    }
}

} // namespace grosskreis::plattform
