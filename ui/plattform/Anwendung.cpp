// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anwendung.h"

#include "Zugang.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>

namespace grosskreis::plattform {

QFont schrift()
{
    // Liberation Sans stands in for the 8-point "MS Sans Serif" the windows
    // were laid out with; it has the same metrics as Arial.
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

bool installiereQtUebersetzung(const QLocale& sprache)
{
    static QPointer<QTranslator> installiert;
    delete installiert; // a translator removes itself from the application
    auto* uebersetzung = new QTranslator(qApp);
    if (!uebersetzung->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    QCoreApplication::installTranslator(uebersetzung);
    installiert = uebersetzung;
    return true;
}

void richteAnwendungEin()
{
    QApplication::setApplicationName(QStringLiteral("grosskreis"));
    QApplication::setApplicationVersion(QStringLiteral(GROSSKREIS_VERSION));
    // The running window matches its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Grosskreisrechner"));
    // Read as PNG outright: a reader left to find the format itself (as
    // QIcon::addFile() leaves it) first loads every image format plugin to
    // ask it, which cost the start as much as decoding the five pictures.
    QIcon symbol;
    for (const int groesse : {16, 24, 32, 48, 64}) {
        QImageReader leser(QStringLiteral(":/symbole/%1x%1/com.example.Grosskreisrechner.png").arg(groesse),
                           "png");
        leser.setAutoDetectImageFormat(false);
        symbol.addPixmap(QPixmap::fromImage(leser.read()));
    }
    QApplication::setWindowIcon(symbol);

    // Setting the application's font also drops the desktop's fonts for
    // single kinds of widget (message boxes, tooltips, menus); the tooltips
    // are named once more because Qt keeps their font apart.
    QApplication::setFont(schrift());
    QToolTip::setFont(schrift());

    installiereQtUebersetzung(QLocale::system());
    richteZugangEin();
}

} // namespace grosskreis::plattform
