#include "Zeichenflaeche.h"

#include <QMetaObject>
#include <QPen>

namespace grosskreis::plattform {

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {}

Zeichenflaeche::~Zeichenflaeche() = default;

const QImage& Zeichenflaeche::bild()
{
    beende();
    return bild_;
}

QPainter& Zeichenflaeche::maler()
{
    // One painter serves all drawing of an event; it ends once control is
    // back in the event loop (or when someone looks at the picture).
    if (!maler_) {
        if (bild_.isNull()) {
            bild_ = QImage(size(), QImage::Format_RGB32);
            bild_.fill(Qt::white);
        }
        maler_ = std::make_unique<QPainter>(&bild_);
        QMetaObject::invokeMethod(this, &Zeichenflaeche::beende, Qt::QueuedConnection);
    }
    maler_->setPen(QPen(Qt::black, stiftbreite_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler_->setBrush(fuellfarbe_);
    return *maler_;
}

void Zeichenflaeche::beende()
{
    if (!maler_)
        return;
    maler_.reset();
    // The eyes are redrawn ten times a second, mostly unchanged: only a
    // changed picture goes to the screen.
    if (bild_ != gezeigt_)
        update();
}

void Zeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    maler().drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void Zeichenflaeche::bewegeZu(int x, int y)
{
    stiftposition_ = QPoint(x, y);
}

void Zeichenflaeche::linieZu(int x, int y)
{
    const QPoint ziel(x, y);
    maler().drawLine(stiftposition_, ziel);
    stiftposition_ = ziel;
}

void Zeichenflaeche::paintEvent(QPaintEvent*)
{
    beende();
    if (!bild_.isNull())
        QPainter(this).drawImage(0, 0, bild_);
    gezeigt_ = bild_;
}

} // namespace grosskreis::plattform
