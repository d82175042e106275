// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reisekarte.h"

#include "Kartenfarben.h"

#include <QPainter>

namespace grosskreis::reise {

Reisekarte::Reisekarte(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(360, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Reisekarte::zeige(karte::Routenkarte karte)
{
    karte_ = std::move(karte);
    update();
}

void Reisekarte::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const QSizeF flaeche = size();
    const karte::Ansicht ansicht = karte::eingepassteAnsicht(karte_, flaeche, font());
    karte::zeichneKarte(maler, flaeche, ansicht, karte_, karte::kartenfarben(palette()), font());
}

} // namespace grosskreis::reise
