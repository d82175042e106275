// SPDX-License-Identifier: GPL-3.0-or-later
// The journey's map: every leg on one map, each station labelled, the view
// fitted over all legs (Routenkarte.h), in the desktop's colours.
#pragma once

#include "Routenkarte.h"

#include <QWidget>

namespace grosskreis::reise {

class Reisekarte : public QWidget {
public:
    explicit Reisekarte(QWidget* parent = nullptr);

    void zeige(karte::Routenkarte karte);
    const karte::Routenkarte& karte() const { return karte_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    karte::Routenkarte karte_;
};

} // namespace grosskreis::reise
