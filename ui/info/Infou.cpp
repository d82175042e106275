// SPDX-License-Identifier: GPL-3.0-or-later
#include "Infou.h"

#include "Anordnung.h"
#include "Blick.h"
#include "Fehlerbox.h"
#include "Tastenvorschau.h"
#include "Zeichenflaeche.h"
#include "Zeigerquelle.h"
#include "Zufall.h"

#include <QKeyEvent>

namespace grosskreis::info {

Tinfof* infof = nullptr;

namespace {

const QColor kAugenfarbe(200, 230, 230);

void zeichneGesicht(Zeichenflaeche& flaeche)
{
    flaeche.ellipse(5, 5, 45, 45);  // left eye
    flaeche.ellipse(45, 5, 85, 45); // right eye
    flaeche.bewegeZu(5, 5);         // brow
    flaeche.linieZu(45, 15);
    flaeche.linieZu(85, 5);
}

// Keeps Enter in the read-only text: it has nothing to do there, and must
// not travel on to the dialog, which would press "&Zurück" with it.
class BehaeltEnter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        return taste == Qt::Key_Return || taste == Qt::Key_Enter;
    }
};

} // namespace

Tinfof::Tinfof(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // A fixed dialog frame whose only button is the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setModal(true);

    // Centred on the screen, not over the calculator.
    plattform::zentriereBeimZeigen(this);

    infom->installEventFilter(new BehaeltEnter(infom));
    plattform::verbinde(zurueckb, &QPushButton::clicked, this, &Tinfof::zurueckbClick);
    new Tastenvorschau(this, [this](int taste) { plattform::behandle([&] { FormKeyDown(this, taste); }); });

    animt = new QTimer(this);
    blinzt = new QTimer(this);
    plattform::verbinde(animt, &QTimer::timeout, this, &Tinfof::animtTimer);
    plattform::verbinde(blinzt, &QTimer::timeout, this, &Tinfof::blinztTimer);

    plattform::behandle([this] { FormCreate(); });
    animt->start(100);
    blinzt->start(2000);
}

void Tinfof::FormCreate()
{
    AugenZu = false;
    randomize();
}

void Tinfof::FormKeyDown(QObject*, int key)
{
    if (key == Qt::Key_Escape)
        zurueckbClick();
}

void Tinfof::zurueckbClick()
{
    close();
}

void Tinfof::animtTimer()
{
    if (AugenZu)
        return; // the pupils keep still during a blink

    Maus = zeigerquelle().zeiger();
    const QRect rahmen = zeigerquelle().aussenrahmen(this);
    const Blick blick =
        blickAuf(Maus.x(), Maus.y(), bezugspunkt(width(), height(), rahmen.left(), rahmen.top()));
    BlickX = blick.x;
    BlickY = blick.y;
    ZeichneAugen();
}

void Tinfof::ZeichneAugen()
{
    auto& flaeche = *Image1;
    flaeche.setzeStiftbreite(3);
    flaeche.setzeFuellfarbe(kAugenfarbe);
    zeichneGesicht(flaeche);

    flaeche.setzeFuellfarbe(Qt::black);
    LinksY = BlickY;
    LinksX = BlickX;
    flaeche.ellipse(20 + LinksX, 20 + LinksY, 30 + LinksX, 30 + LinksY);
    RechtsY = LinksY;
    RechtsX = LinksX;
    flaeche.ellipse(60 + RechtsX, 20 + RechtsY, 70 + RechtsX, 30 + RechtsY);
}

void Tinfof::blinztTimer()
{
    if (AugenZu) {
        // Open again; the next animation tick draws the open eyes.
        AugenZu = false;
        blinzt->setInterval(zufall(5000) + 500);
        return;
    }
    AugenZu = true;
    blinzt->setInterval(zufall(200) + 100);
    auto& flaeche = *Image1;
    flaeche.setzeStiftbreite(3);
    flaeche.setzeFuellfarbe(Qt::black);
    zeichneGesicht(flaeche);
}

} // namespace grosskreis::info
