// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows open and stay: at a given place, centred, or beside another
// window, and always with their outer frame on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace grosskreis::plattform {

// The top-left corner for a window of `groesse` that wants `wunsch`, moved
// left and up just as far as it takes to lie within `verfuegbar`; a window
// larger than the area starts at the area's top-left corner.
QPoint imBereich(QPoint wunsch, QSize groesse, const QRect& verfuegbar);

// Asks for `position` as the top-left corner of the window's frame, kept on
// the screen that holds it (halteAufDemBildschirm). A window manager may
// still place it elsewhere.
void setzePosition(QWidget* fenster, QPoint position);

// Each time the window is shown, once the window manager has framed it and
// Qt has learnt the frame: moves it, and shrinks it down to its minimum size
// where it is larger, so that its outer frame lies on the free area of the
// screen that holds its owner (itself, without one). Where the scale factor
// is fractional, Qt may count the frame a pixel short on each side: that
// pixel stays free too.
void halteAufDemBildschirm(QWidget* fenster);

// The top-left corner that centres `groesse` in `verfuegbar` (halves
// truncated).
QPoint mittig(QSize groesse, const QRect& verfuegbar);

// Centres the window's outer frame, not just its client area, on the free
// area of its owner's screen each time it is shown (a window too large for
// the screen keeps its top-left corner on it). Until the window manager
// has framed the window its frame is taken to be like the owner's; once
// Qt has learnt the real one, the window is centred by that.
void zentriereBeimZeigen(QWidget* fenster);

} // namespace grosskreis::plattform
