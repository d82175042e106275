// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/info/, its door too: the dialog's picture Image1 is one of these, and
// the dialog's form in Infou.h creates it, so whoever includes Infou.h sees it.
// An image control with a drawing surface of its own size, drawn on with
// pen, fill colour, ellipses and lines like a canvas.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include <memory>

namespace grosskreis::info {

// The picture is created white on first use and kept: every drawing paints
// over the last. Until then the control shows its parent's background.
// Coordinates are the control's own pixels; the picture itself is as fine as
// the screen (two picture pixels to each at a scale of 2, see Zeichenflaeche.cpp
// for fractional scales), so lines and curves are as sharp as the text
// beside them.
class Zeichenflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Zeichenflaeche(QWidget* parent = nullptr);
    ~Zeichenflaeche() override;

    bool hatBild() const { return !bild_.isNull(); }
    // The picture with all drawing so far, with as many pixels to the
    // control's pixel as the screen has, rounded up (its
    // deviceIndependentSize() is the control's size).
    const QImage& bild();

    void setzeStiftbreite(int breite) { stiftbreite_ = breite; }
    void setzeFuellfarbe(const QColor& farbe) { fuellfarbe_ = farbe; }
    // The ellipse inscribed in the box from (x1, y1) to (x2, y2), outlined
    // with the pen (black) and filled with the fill colour.
    void ellipse(int x1, int y1, int x2, int y2);
    void bewegeZu(int x, int y);
    void linieZu(int x, int y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QPainter& maler();
    void beende();
    void passeAufloesungAn();

    QImage bild_;
    QImage gezeigt_; // what the screen shows
    std::unique_ptr<QPainter> maler_;
    int stiftbreite_ = 1;
    QColor fuellfarbe_ = Qt::white;
    QPoint stiftposition_;
};

} // namespace grosskreis::info
