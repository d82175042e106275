// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenexport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QSvgGenerator>

namespace grosskreis::karte {

QByteArray pngDaten(QSize groesse, qreal pixelverhaeltnis, const Kartenmaler& zeichne)
{
    QImage bild(groesse * pixelverhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    {
        QPainter maler(&bild);
        zeichne(maler, groesse);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        return {};
    return daten;
}

QByteArray svgDaten(QSize groesse, const Kartenmaler& zeichne)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setResolution(96); // a pixel of the map is a CSS pixel
    svg.setTitle(QStringLiteral("Großkreis – Karte"));
    svg.setDescription(QStringLiteral("Großkreisroute; Land: Made with Natural Earth"));
    QPainter maler;
    if (!maler.begin(&svg))
        return {};
    zeichne(maler, groesse);
    maler.end();
    return daten;
}

} // namespace grosskreis::karte
