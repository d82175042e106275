#include "Zeichenflaeche.h"

#include <QMetaObject>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace grosskreis::plattform {

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {}

Zeichenflaeche::~Zeichenflaeche() = default;

const QImage& Zeichenflaeche::bild()
{
    beende();
    return bild_;
}

namespace {

QImage weissesBild(QSize groesse, qreal verhaeltnis)
{
    QImage bild(qCeil(groesse.width() * verhaeltnis), qCeil(groesse.height() * verhaeltnis),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::white);
    return bild;
}

} // namespace

// The picture follows the screen's pixels, also when the window moves to a
// screen with another scale; what was drawn so far is carried over.
void Zeichenflaeche::passeAufloesungAn()
{
    const qreal verhaeltnis = devicePixelRatioF();
    if (bild_.isNull() || bild_.devicePixelRatio() == verhaeltnis)
        return;
    QImage neu = weissesBild(size(), verhaeltnis);
    QPainter(&neu).drawImage(QRectF(QPointF(0, 0), bild_.deviceIndependentSize()), bild_);
    bild_ = std::move(neu);
}

QPainter& Zeichenflaeche::maler()
{
    // One painter serves all drawing of an event; it ends once control is
    // back in the event loop (or when someone looks at the picture).
    if (!maler_) {
        if (bild_.isNull())
            bild_ = weissesBild(size(), devicePixelRatioF());
        else
            passeAufloesungAn();
        maler_ = std::make_unique<QPainter>(&bild_);
        // At a fractional scale a 3-pixel pen covers a fraction of screen
        // pixels; smoothing keeps its width even. At whole scales the
        // pixels stay crisp.
        const qreal verhaeltnis = bild_.devicePixelRatio();
        maler_->setRenderHint(QPainter::Antialiasing, verhaeltnis != std::floor(verhaeltnis));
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
    passeAufloesungAn();
    if (!bild_.isNull())
        QPainter(this).drawImage(QPointF(0, 0), bild_);
    gezeigt_ = bild_;
}

} // namespace grosskreis::plattform
