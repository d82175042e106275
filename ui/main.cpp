// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application object, the calculator window as the main
// window, and the event loop until it closes.

#include "Anwendung.h"
#include "Rechnermenue.h"
#include "Unit1.h"

#include <QApplication>

using grosskreis::rechner::TForm1;

TForm1* Form1 = nullptr;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    grosskreis::plattform::richteAnwendungEin();

    TForm1 fenster;
    Form1 = &fenster;
    grosskreis::rechner::richteRechnermenueEin(fenster);
    fenster.show();
    const int ergebnis = QApplication::exec();
    Form1 = nullptr;
    return ergebnis;
}
