// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/kurs/, its door: the window "Kurs und Entfernung" as the calculator sees it; all else in ui/kurs/
// stays inside.
//
// Where a course leads: from a start, an initial course and a distance, the
// destination along the great circle and the rhumb line, on the sphere and
// on WGS84. The calculator gives it its start and takes a destination from
// it for its "nach" row.
#pragma once

#include "Route.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace grosskreis::kurs {

class Kursanzeige : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The start, as the calculator's "von" row or a place gives it; its
    // destinations are answered at once.
    virtual void setzeStart(const grosskreis::Punkt& start) = 0;
    // Places the window, frame included, beside `nachbar` (right of it, else
    // left, below or above) and shows it.
    virtual void zeigeNeben(const QWidget& nachbar) = 0;

signals:
    // "Start aus dem Rechner": the calculator's "von" row is wanted.
    void startGewuenscht();
    // "Als Ziel übernehmen": the chosen destination for the "nach" row.
    void alsZiel(const grosskreis::Punkt& ziel);
};

// A new window, not yet shown, without a start.
std::unique_ptr<Kursanzeige> neueKursanzeige();

} // namespace grosskreis::kurs
