// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/reise/, its door: the window "Reise planen" as the calculator sees
// it; all else in ui/reise/ stays inside.
//
// A journey through several stations: each leg's distance, course and the
// running total, the arrivals at a speed, the map of every leg, the journey
// saved and opened as GPX. The calculator gives it its "von" and "nach" as
// the first two stations.
#pragma once

#include "Route.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace grosskreis {
struct Ort;
}

namespace grosskreis::reise {

// A station as the calculator hands it over: its text, and the exact
// position (and place) it stands for while the text stays unchanged.
struct Stationsvorgabe {
    QString text;
    std::optional<Punkt> position;
    const Ort* ort = nullptr;
};

class Reiseanzeige : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Replaces the stations; the journey is answered at once.
    virtual void setzeStationen(const std::vector<Stationsvorgabe>& stationen) = 0;
    // Places the window, frame included, beside `nachbar` and shows it.
    virtual void zeigeNeben(const QWidget& nachbar) = 0;
};

// A new window, not yet shown, without stations.
std::unique_ptr<Reiseanzeige> neueReiseanzeige();

} // namespace grosskreis::reise
