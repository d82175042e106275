// SPDX-License-Identifier: GPL-3.0-or-later
// Beside the facts of the map window: the position last clicked on the map
// and where it stands to the route (Punktangaben.h), and the field for the
// radius of the circle the map draws round "von".
#pragma once

#include "Punktangaben.h"
#include "ui_Kartenpunkt.h"

#include <QWidget>

namespace grosskreis::karte {

class Kartenpunkt : public QWidget, public Ui::Kartenpunkt {
    Q_OBJECT

public:
    explicit Kartenpunkt(QWidget* parent = nullptr);

    // Shows the figures of a clicked position.
    void zeige(const Punktangaben& a);
    // No position clicked (a new route): the hint how to get one.
    void leere();
    // The radius typed in km; nothing where the field is empty or cannot be
    // read, the message then beside it.
    std::optional<double> radiusKm();

signals:
    // The radius or its unit changed.
    void umkreisGeaendert();
};

} // namespace grosskreis::karte
