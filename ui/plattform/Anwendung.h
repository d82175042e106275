// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/plattform/: the thin layer between the windows and Qt; every window may use it, it uses no window.
// Application-wide set-up: the program and its tests call the same function,
// so the tests see the program as the user does.
#pragma once

#include <QFont>
#include <QLocale>

namespace grosskreis::plattform {

// The one font of the program: the windows, the error box and the tooltips.
QFont schrift();

// Installs Qt's own translations (context menus, standard buttons, ...) for
// `sprache` from Qt's translations folder, in place of any installed before.
// The program's own texts are German already and stay as they are. False
// when Qt has no translations for that language.
bool installiereQtUebersetzung(const QLocale& sprache);

// Names, window icon, the font for everything, Qt's translations for the
// user's locale and the program's accessibility (Zugang.h). Call once the
// application object exists.
void richteAnwendungEin();

} // namespace grosskreis::plattform
