// SPDX-License-Identifier: GPL-3.0-or-later
// How the calculator window's controls are fitted to the style and font in
// use beyond their stored layout: labels and fields as wide as their texts,
// selectors narrow enough for three digits, a free pixel around every
// control, and the wheel only for the selector that has the focus.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace grosskreis::rechner {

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
// four characters (a sign and three digits, or two digits and a decimal
// place) fit into a 41-pixel selector under every style.
void macheAuswahlenKompakt(QWidget* fenster);

// The combo boxes below `fenster` take wheel steps only while they have the
// focus, and the wheel does not give it to them: scrolling over a window
// changes no coordinate by accident. Unused steps go on to the parent.
void radNurMitFokus(QWidget* fenster);

} // namespace grosskreis::rechner
