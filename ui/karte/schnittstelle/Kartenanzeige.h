// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/karte/, its door: the map window as the calculator sees it; all else in ui/karte/ stays inside.
//
// The map window "Großkreis – Karte und Details" shows the route of the last
// successful calculation on a world map with its facts.
#pragma once

#include "Route.h"

#include <QWidget>

#include <functional>
#include <memory>

class Kartenanzeige : public QWidget {
public:
    using QWidget::QWidget;

    // Shows the route of a successful calculation on the map, and its facts.
    virtual void zeige(const grosskreis::Route& route) = 0;
    // The short names of the places at the ends of the route shown ("Köln",
    // "FRA"; empty for a plain position): the map labels its markers with
    // them instead of "von" and "nach", and the facts name them. The next
    // zeige() drops them.
    virtual void zeigeOrte(const QString& von, const QString& nach) = 0;
    // Places the window, frame included, beside `nachbar` on its screen:
    // right of it, else left, below or above, and kept on the screen.
    virtual void stelleNeben(const QWidget& nachbar) = 0;
    // What "Als Start übernehmen" and "Als Ziel übernehmen" in the map's
    // menu do with the position clicked: `nach` false for the start.
    using Uebernahme = std::function<void(const grosskreis::Punkt& position, bool nach)>;
    virtual void setzeUebernahme(Uebernahme uebernahme) = 0;
};

// A new map window, not yet shown; before its first zeige() it asks for a
// calculation.
std::unique_ptr<Kartenanzeige> neueKartenanzeige();
