// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichenflaeche.h"

#include <QMetaObject>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace grosskreis::info {

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {}

Zeichenflaeche::~Zeichenflaeche() = default;

const QImage& Zeichenflaeche::bild()
{
    beende();
    return bild_;
}

namespace {

// Picture pixels per control pixel: the screen's device pixel ratio rounded
// up to a whole number. At whole scales (1, 2) the screen shows the picture
// pixel for pixel; at fractional ones (1.25, 1.5) it shows it smoothly
// scaled down, so that a 3-pixel pen keeps an even width. The picture itself
// never holds half-covered pixels, which drawing over it again and again
// would darken.
qreal bildpunkteJePunkt(qreal geraetepunkte)
{
    return std::max(1.0, std::ceil(geraetepunkte - 1e-6));
}

QImage weissesBild(QSize groesse, qreal verhaeltnis)
{
    QImage bild(groesse * int(verhaeltnis), QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::white);
    return bild;
}

} // namespace

// The picture follows the screen, also when the window moves to a screen
// with another scale; what was drawn so far is carried over.
void Zeichenflaeche::passeAufloesungAn()
{
    const qreal verhaeltnis = bildpunkteJePunkt(devicePixelRatioF());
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
            bild_ = weissesBild(size(), bildpunkteJePunkt(devicePixelRatioF()));
        else
            passeAufloesungAn();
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
    passeAufloesungAn();
    if (!bild_.isNull()) {
        QPainter maler(this);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRectF(QPointF(0, 0), bild_.deviceIndependentSize()), bild_);
    }
    gezeigt_ = bild_;
}

} // namespace grosskreis::info
