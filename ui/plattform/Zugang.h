// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/plattform/: what the windows tell a screen reader beyond what Qt
// tells it by itself.
//
// Every control has an accessible name (its text, its label's, or one set
// for it) and, where a name alone leaves a question, a description. Qt names
// a combo box on Linux by its current text whatever name it was given, so
// that twelve selectors all read "combo box 49"; the program's combo boxes
// are therefore named by their accessible name, where they have one, and
// tell their text as their value (and through their edit field).
#pragma once

#include <QString>

class QWidget;

namespace grosskreis::plattform {

// Installs the program's accessibility for combo boxes; once is enough,
// more calls do nothing. Before the first window is shown (part of
// richteAnwendungEin()).
void richteZugangEin();

// Sets a control's accessible name and description.
void benenne(QWidget* widget, const QString& name, const QString& beschreibung = {});

} // namespace grosskreis::plattform
