// How windows and their controls are arranged beyond their stored layout:
// where a window opens, labels as wide as their text, selectors narrow
// enough for three digits.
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
// the screen that holds it. A window manager may still place it elsewhere.
void setzePosition(QWidget* fenster, QPoint position);

// The top-left corner that centres `groesse` in `verfuegbar` (halves
// truncated).
QPoint mittig(QSize groesse, const QRect& verfuegbar);

// Centres the window's outer frame, not just its client area, on the free
// area of its owner's screen each time it is shown. Until the window manager
// has framed the window its frame is taken to be like the owner's; should
// the real one differ, the window is centred once more.
void zentriereBeimZeigen(QWidget* fenster);

// Lets every label below `fenster` grow (or shrink) to its text from its
// fixed left and top, as auto-sizing labels do.
void passeBeschriftungenAn(QWidget* fenster);

// Narrows the drop-down button of the combo boxes below `fenster`, so that
// three digits fit into a 41-pixel selector as they do on Windows.
void macheAuswahlenKompakt(QWidget* fenster);

// The combo boxes below `fenster` take wheel steps only while they have the
// focus, and the wheel does not give it to them: scrolling over a window
// changes no coordinate by accident. Unused steps go on to the parent.
void radNurMitFokus(QWidget* fenster);

} // namespace grosskreis::plattform
