// SPDX-License-Identifier: GPL-3.0-or-later
// How much detail the map shows: the land at 1:50m in views narrower than
// kFeineAnsichtGrad of longitude, at 1:110m in wider ones (where the finer
// coasts would only cost time), and the borders between countries, as thin
// subtle lines, in both.
#pragma once

#include "Kartenansicht.h"
#include "Kartenfarben.h"
#include "Landdaten.h"

#include <QColor>
#include <QSizeF>

class QPainter;

namespace grosskreis::karte {

inline constexpr double kFeineAnsichtGrad = 60;

// The degrees of longitude a view shows across a surface.
double laengenspanne(const Ansicht& ansicht, QSizeF flaeche);

// The land for a view: 1:50m below kFeineAnsichtGrad, else 1:110m. The
// finer data are read the first time a view asks for them.
const Land& landFuer(const Ansicht& ansicht, QSizeF flaeche);

// The borders' colour: between land and coast, fainter than the coast.
QColor grenzfarbe(const Kartenfarben& f);

// Draws the borders of every copy of the world the view shows, as
// antialiased hairlines, thinned to a point per pixel as the coasts are.
void zeichneGrenzen(QPainter& maler, const Ansicht& ansicht, QSizeF flaeche, const Kartenfarben& f);

} // namespace grosskreis::karte
