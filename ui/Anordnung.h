// How the controls of a window are arranged beyond their stored layout:
// labels as wide as their text, selectors narrow enough for three digits.
#pragma once

#include <QWidget>

namespace grosskreis::plattform {

// Lets every label below `fenster` grow (or shrink) to its text from its
// fixed left and top, as auto-sizing labels do.
void passeBeschriftungenAn(QWidget* fenster);

// Narrows the drop-down button of the combo boxes below `fenster`, so that
// three digits fit into a 41-pixel selector as they do on Windows.
void macheAuswahlenKompakt(QWidget* fenster);

} // namespace grosskreis::plattform
