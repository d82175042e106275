// SPDX-License-Identifier: GPL-3.0-or-later
// grosskreis-karte.so, the map of grosskreis-cli --karte (Kartenauftrag.h):
// the picture the map window draws, of every answered route, in the light
// palette, drawn without a display on Qt's offscreen platform, written as a
// whole or not at all.

#include "Kartenauftrag.h"
#include "Kartenexport.h"
#include "Routenkarte.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QString>

namespace {

using namespace grosskreis;

// Qt's notes on its own set-up (a missing runtime folder and the like) are
// none of the user's business on a command line; only a fatal error stays.
void stilleMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The application the fonts need, on the offscreen platform whatever the
// environment says: a map on the command line needs no display and uses
// none.
void richteAnwendungEin()
{
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(stilleMeldungen);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "grosskreis-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication anwendung(argc, argv);
}

// Through a temporary file beside it, renamed over it only when complete.
bool schreibe(const QString& datei, const QByteArray& daten, std::string& meldung)
{
    QSaveFile f(datei);
    if (f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size() && f.commit())
        return true;
    meldung = "Die Karte lässt sich nicht nach »" + QFile::encodeName(datei).toStdString() +
              "« schreiben: " + f.errorString().toStdString();
    return false;
}

} // namespace

extern "C" Q_DECL_EXPORT bool grosskreis_zeichne_karte(const Kartenauftrag* auftrag, std::string* meldung)
{
    richteAnwendungEin();
    karte::Routenkarte routen;
    for (const Kartenstrecke& s : *auftrag->strecken)
        routen.nimm(s.route, QString::fromStdString(s.von), QString::fromStdString(s.nach));
    const QSize groesse(static_cast<int>(auftrag->breite), static_cast<int>(auftrag->hoehe));
    const QFont schrift = QGuiApplication::font();
    const karte::Ansicht ansicht = karte::eingepassteAnsicht(routen, groesse, schrift);
    const karte::Kartenfarben farben = karte::helleKartenfarben();
    const karte::Kartenmaler maler = [&](QPainter& m, QSizeF g) {
        karte::zeichneKarte(m, g, ansicht, routen, farben, schrift);
    };
    const QString datei = QFile::decodeName(QByteArray::fromStdString(auftrag->datei));
    const QByteArray daten = datei.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                 ? karte::svgDaten(groesse, maler)
                                 : karte::pngDaten(groesse, 1, maler);
    if (daten.isEmpty()) {
        *meldung = "Die Karte ließ sich nicht zeichnen.";
        return false;
    }
    return schreibe(datei, daten, *meldung);
}
