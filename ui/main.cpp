// Start-up: the application object, the calculator window as the main
// window, and the event loop until it closes.

#include "Rechnermenue.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

TForm1* Form1 = nullptr;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("grosskreis"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    // The running window matches its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Grosskreisrechner"));
    QIcon symbol;
    for (const int groesse : {16, 24, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/symbole/%1x%1/com.example.Grosskreisrechner.png").arg(groesse));
    QApplication::setWindowIcon(symbol);

    TForm1 fenster;
    Form1 = &fenster;
    richteRechnermenueEin(fenster);
    fenster.show();
    const int ergebnis = QApplication::exec();
    Form1 = nullptr;
    return ergebnis;
}
