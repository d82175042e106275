/*
 * Adds a context menu and keyboard shortcut to the calculator window and opens the map window from
 * them. Each calculation arrives through the berechnet signal, is remembered in letzte_ and passed
 * on to the map if there is one. The map is created at its first request, given the last result
 * and placed beside the calculator.
 */
#include "Rechnermenue.h"

#include "Fehlerbox.h"
#include "Kartenansicht.h"
#include "Kartenfenster.h"
#include "Unit1.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

using namespace grosskreis;

Rechnermenue::Rechnermenue(TForm1& fenster) : QObject(&fenster), fenster_(fenster)
{
    karteA_ = neueAktion(QStringLiteral("Karte und Details…"), QKeySequence(Qt::CTRL | Qt::Key_K),
                         &Rechnermenue::KarteClick);

    fenster_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&fenster_, &QWidget::customContextMenuRequested, this, &Rechnermenue::zeigeMenue);
    connect(&fenster_, &TForm1::berechnet, this, &Rechnermenue::berechnet);
}

Rechnermenue::~Rechnermenue() = default;

QAction* Rechnermenue::neueAktion(const QString& text, const QKeySequence& taste,
                                  void (Rechnermenue::*handler)())
{
    auto* aktion = new QAction(text, this);
    aktion->setShortcut(taste);
    aktion->setShortcutContext(Qt::WindowShortcut);
    plattform::verbinde(aktion, &QAction::triggered, this, handler);
    // The shortcut works only while its action belongs to a widget of the window, and the menu may
    // not have been built yet.
    fenster_.addAction(aktion);
    aktionen_.append(aktion);
    return aktion;
}

QMenu* Rechnermenue::menue()
{
    if (!menue_) {
        menue_ = new QMenu(&fenster_);
        // Copies the list as it stands at first use; an action added later would be missing from
        // the menu.
        menue_->addActions(aktionen_);
    }
    return menue_;
}

void Rechnermenue::zeigeMenue(const QPoint& ort)
{
    menue()->popup(fenster_.mapToGlobal(ort));
}

void Rechnermenue::berechnet(const Arbeitswerte& werte)
{
    letzte_ = werte;
    if (karte_)
        karte_->zeige(werte);
}

void Rechnermenue::KarteClick()
{
    if (!karte_) {
        karte_ = std::make_unique<Kartenfenster>();
        if (letzte_)
            karte_->zeige(*letzte_);
        // Runs only on creation, so a map the user has moved stays where it is when called up
        // again.
        stelleNebenRechner();
    }
    karte_->show();
    karte_->raise();
    karte_->activateWindow();
}

void Rechnermenue::stelleNebenRechner()
{
    const QScreen* bildschirm = fenster_.screen() ? fenster_.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    // Until it is shown, the map window's frame is taken to be as wide as
    // the calculator's.
    const QRect rechner = fenster_.frameGeometry();
    // Title bar and borders: an outer size of 410 by 330 around an inner one of 400 by 300 gives
    // 10 by 30.
    const QSize rahmen = rechner.size() - fenster_.size();
    const QRect platz = karte::platzNeben(rechner, karte_->size() + rahmen, karte_->minimumSize() + rahmen,
                                          bildschirm->availableGeometry(), 8);
    // platzNeben() is given outer sizes, but resize() sets the inner one, so the frame comes off
    // again. move() does count the frame.
    karte_->resize(platz.size() - rahmen);
    karte_->move(platz.topLeft());
}

Rechnermenue* richteRechnermenueEin(TForm1& fenster)
{
    // The calculator window becomes the parent and deletes the object; callers must not.
    return new Rechnermenue(fenster);
}
