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
// Qt has learnt the frame (_NET_FRAME_EXTENTS under X11): moves it, and
// shrinks it down to the smallest size that shows all it holds where it is
// larger, so that its outer frame lies on the free area of the screen that
// holds its owner (itself, without one); and again whenever the window
// manager changes the frame while the window is shown. Where the scale
// factor is fractional, Qt may count the frame a pixel short on each side:
// that pixel stays free too. Asking for it again changes nothing.
void halteAufDemBildschirm(QWidget* fenster);

// The top-left corner that centres `groesse` in `verfuegbar` (halves
// truncated).
QPoint mittig(QSize groesse, const QRect& verfuegbar);

// Centres the window's outer frame, not just its client area, on the free
// area of its owner's screen each time it is shown (a window too large for
// the screen keeps its top-left corner on it), and keeps it on the screen
// as halteAufDemBildschirm does. Until the window manager has framed the
// window its frame is taken to be like the owner's; once Qt has learnt the
// real one, the window is centred by that.
void zentriereBeimZeigen(QWidget* fenster);

// How a window stands beside its neighbour: the sides tried in turn, the
// window level with the neighbour's top edge beside it and with its left
// edge below or above it. Where no side takes the whole window, the side
// with the most room, the window shrunk to it as long as it keeps its
// minimum size; else the place on the screen that covers least of the
// neighbour.
enum class Nebenlage {
    // Right of the neighbour, else left of, below or above it. (The map
    // window beside the calculator.)
    Seitlich,
    // Below the neighbour, else above, right of or left of it. (The search
    // window under the calculator, whose rows stay in sight.)
    Darunter,
};

// The outer rectangle for a window of outer size `fenster`, at least
// `mindestens`, beside the neighbour's outer rectangle `nachbar` on the free
// screen area `bildschirm`, `abstand` pixels apart. It lies on the screen
// wherever the window fits on it at all.
QRect platzNeben(QRect nachbar, QSize fenster, QSize mindestens, QRect bildschirm, int abstand,
                 Nebenlage lage);

// Places the window, frame included, 8 pixels beside `nachbar` on the
// neighbour's screen (platzNeben with the smallest size that shows all the
// window holds), shrunk where that asks for it; until the window manager has
// framed it, its frame is taken to be like the neighbour's. Once Qt has
// learnt the real frame, the window is placed so once more, beside the
// neighbour where it stands then, and from then on kept on the screen
// (halteAufDemBildschirm).
void stelleNeben(QWidget* fenster, const QWidget& nachbar, Nebenlage lage);

} // namespace grosskreis::plattform
