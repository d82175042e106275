// SPDX-License-Identifier: GPL-3.0-or-later
// The map of the map window: the picture of Kartenbild.h in a widget. It
// holds the route of the last calculation, the places' names and the rhumb
// line and waypoints, and shows them in the fitted view (Einpassung.h) until
// the user zooms or pans (Kartenbedienung.h); Home or a double-click return
// to it. With the focus the map has a frame in the accent colour. While the
// pointer is over the map between the poles, its position in degrees and
// minutes shows in the upper right corner, on the screen only; a click
// tells the position (angeklickt) without moving the map. The picture
// can be had as PNG or SVG (Kartenexport.h).
#pragma once

#include "Einpassung.h"
#include "Kartenansicht.h"
#include "Kartenfarben.h"
#include "Kartenroute.h"
#include "Ortsnamen.h"
#include "Segelzeichnung.h"

#include <QByteArray>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPainter;

namespace grosskreis::karte {

class Landkarte : public QWidget {
    Q_OBJECT

public:
    explicit Landkarte(QWidget* parent = nullptr);
    ~Landkarte() override;

    // Shows the route of a successful calculation in the fitted view.
    void setzeRoute(const Route& route);
    // The labels of the start and destination markers: place names, or
    // "von" and "nach" where empty.
    void setzeOrtsnamen(const QString& von, const QString& nach);
    const QString& vonName() const { return namen_.von; }
    const QString& nachName() const { return namen_.nach; }
    const std::optional<Kartenroute>& route() const { return route_; }

    // The rhumb line and waypoints beside the route (see Segelzeichnung.h);
    // nothing: none.
    void setzeSegelroute(std::optional<Segelroute> segel);
    const std::optional<Segelroute>& segelroute() const { return segelroute_; }

    // The circle of a radius round the start (lines in degrees, split at
    // the 180° meridian as Kleinkreis gives them); none: no circle.
    void setzeUmkreis(std::optional<std::vector<QPolygonF>> umkreis);
    const std::optional<std::vector<QPolygonF>>& umkreis() const { return umkreis_; }
    // The position clicked, marked on the map; none: no mark.
    void setzePunkt(std::optional<Punkt> punkt);
    const std::optional<Punkt>& punkt() const { return punkt_; }

    const Ansicht& ansicht() const;
    // The pointer's position as the corner shows it ("49° 18,4′ N  8° 27,2′ E");
    // empty while the pointer is not over the map.
    QString zeigerort() const;
    void zeigeGanzeRoute();
    void vergroessere(double faktor);

    // The whole picture for a surface of the given size, as the widget
    // shows it at that size.
    void zeichne(QPainter& maler, QSizeF groesse) const;
    // The picture at the widget's size as PNG (at the given device pixel
    // ratio) or SVG data.
    QByteArray alsPng(qreal pixelverhaeltnis) const;
    QByteArray alsSvg() const;

signals:
    // A click on the map between the poles (a press and release of the left
    // button that did not drag it, or a press of the right button before
    // its menu): the position under the pointer, its longitude in
    // [-180, 180].
    void angeklickt(const grosskreis::Punkt& ort);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // The view shows the fitted view, found anew when it is next needed: a
    // window that opens sets the route, the names and several sizes before
    // its first picture, and only the last of them counts.
    void passeEin();
    // The markers' labels: their outlines taken now, their seams made ahead
    // (Vorarbeit.h) while the window is set up, shown and laid out, before
    // the map's first picture needs them.
    void bereiteBeschriftungenVor() const;
    // A view the user chose: the map no longer follows its size.
    void waehleAnsicht(const Ansicht& ansicht);
    // Shows the position under the pixel in the corner; none: hides it.
    void zeigeZeigerort(std::optional<QPointF> pixel);
    // Tells of a click at the pixel, where it lies between the poles.
    void klick(QPointF pixel);

    std::optional<Kartenroute> route_;
    Ortsnamen namen_;
    std::optional<Segelroute> segelroute_;
    bool eingepasst_ = true; // the view follows the size until the user moves it
    mutable bool einpassen_ = true;
    mutable Ansicht ansicht_;
    std::optional<QPointF> gezogenBei_;
    std::optional<QPointF> gedruecktBei_; // where the left button went down
    std::optional<std::vector<QPolygonF>> umkreis_;
    std::optional<Punkt> punkt_;
    std::optional<QPointF> zeiger_; // where the pointer is over the map
    // The corner with the pointer's position: a widget of its own, opaque,
    // so that a moving pointer repaints it alone and never the map.
    QLabel* zeigerortL_ = nullptr;
};

} // namespace grosskreis::karte
