// SPDX-License-Identifier: GPL-3.0-or-later
// How windows and their controls are arranged beyond their stored layout:
// where a window opens, labels and fields as wide as their texts under the
// style in use, selectors narrow enough for three digits, and a free pixel
// around every control.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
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

// Lets every label below `fenster` grow (or shrink) to its text from its
// fixed left and top, as auto-sizing labels do.
void passeBeschriftungenAn(QWidget* fenster);

// The narrowest width at which `feld` shows `text` whole: the text, the
// cursor, and the frame and margins the field's style puts around them.
int feldbreiteFuer(const QLineEdit* feld, const QString& text);

// Widens `feld` from its fixed left so that `text`, the widest it can show,
// fits under the style in use; a field never narrows below its stored width.
void passeFeldAn(QLineEdit* feld, const QString& text);

// One control as the spacing rule sees it.
struct Platz {
    QRect rechteck;
    bool beweglich = false; // labels and fields move; selectors, buttons and panels stay
};

// The controls' rectangles after the spacing rule: between any two controls
// of one parent and between a control and its parent's border (`innen`, the
// area inside it) at least one pixel stays free. Only movable controls move,
// only sideways, and only as far as needed: first to the right, away from
// what they touch on their left; then, where that leaves them crossing the
// border or a fixed control on their right, back to the left. Controls whose
// rows do not meet never push each other.
QList<QRect> verteile(const QList<Platz>& plaetze, const QRect& innen);

// Applies the spacing rule to the controls of `fenster` and of the panels in
// it. Labels and fields move; all else stays where it was stored.
void schaffeAbstand(QWidget* fenster);

// Narrows the drop-down button of the combo boxes below `fenster`, so that
// three digits fit into a 41-pixel selector as they do on Windows.
void macheAuswahlenKompakt(QWidget* fenster);

// The combo boxes below `fenster` take wheel steps only while they have the
// focus, and the wheel does not give it to them: scrolling over a window
// changes no coordinate by accident. Unused steps go on to the parent.
void radNurMitFokus(QWidget* fenster);

} // namespace grosskreis::plattform
