// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opens wholly on the screen that holds its owner, frame
// included: the calculator at its stored place, the map window beside it,
// the search window beside or below it without covering it, the Info
// dialog and the error box. Registered three times (see
// CMakeLists.txt): a 1280 x 1024 screen at the scale factors 1, 1.5 and 2.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Infou.h"
#include "Kartenanzeige.h"
#include "Ortssuche.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Unit1.h"

#include <QScreen>
#include <QtTest>

using namespace grosskreis;
using info::Tinfof;
using rechner::Rechnermenue;

namespace {

QString alsText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestFensterlage : public QObject {
    Q_OBJECT

    // Whether the window's outer frame lies on the free area of `bildschirm`,
    // once it is on the screen.
    static void pruefe(QWidget* fenster, const QScreen* bildschirm)
    {
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        const QRect frei = bildschirm->availableGeometry();
        // Once Qt knows the frame, the window has had its chance to move.
        QTRY_VERIFY(fenster->frameGeometry() != fenster->geometry());
        QTRY_VERIFY2(frei.contains(fenster->frameGeometry()),
                     qPrintable(fenster->windowTitle() + QStringLiteral(": ") +
                                alsText(fenster->frameGeometry()) + QStringLiteral(" nicht in ") +
                                alsText(frei)));
    }

private slots:
    void initTestCase()
    {
        plattform::richteAnwendungEin();
        QVERIFY(QGuiApplication::primaryScreen());
        qInfo("Bildschirm %s bei Faktor %s",
              qPrintable(alsText(QGuiApplication::primaryScreen()->geometry())),
              qgetenv("QT_SCALE_FACTOR").constData());
    }

    void fenster_data()
    {
        // Where the calculator's frame stands when the others open: its
        // stored place, or moved by the user to a corner.
        QTest::addColumn<QString>("ecke");
        QTest::newRow("gespeichert") << "";
        QTest::newRow("rechts-unten") << "rechts-unten";
        QTest::newRow("links-oben") << "links-oben";
    }

    void fenster()
    {
        QFETCH(QString, ecke);
        auto rechner = testhilfe::zeigeRechner();
        Rechnermenue* menue = richteRechnermenueEin(*rechner);
        const QScreen* bildschirm = rechner->screen();
        pruefe(rechner.get(), bildschirm);
        if (QTest::currentTestFailed())
            return;

        const QRect frei = bildschirm->availableGeometry();
        const QSize aussen = rechner->frameGeometry().size();
        if (ecke == QLatin1String("rechts-unten"))
            rechner->move(frei.bottomRight() - QPoint(aussen.width(), aussen.height()) + QPoint(1, 1));
        else if (ecke == QLatin1String("links-oben"))
            rechner->move(frei.topLeft());
        QTRY_VERIFY(frei.contains(rechner->frameGeometry()));

        menue->zeigeKarte();
        QWidget* karte = menue->kartenfenster();
        QVERIFY(karte);
        pruefe(karte, bildschirm);

        // The search window keeps the calculator's rows in sight.
        menue->sucheOrt();
        QWidget* suche = menue->suchfenster();
        QVERIFY(suche);
        pruefe(suche, bildschirm);
        QTRY_VERIFY2(!suche->frameGeometry().intersects(rechner->frameGeometry()),
                     qPrintable(alsText(suche->frameGeometry()) + QStringLiteral(" über ") +
                                alsText(rechner->frameGeometry())));
        suche->close();

        Tinfof info(rechner.get());
        info.show();
        pruefe(&info, bildschirm);
        info.close();

        const auto box = plattform::fehlerbox(QStringLiteral("Ungültige Gleitkommaoperation"), rechner.get());
        box->show();
        pruefe(box.get(), bildschirm);
        box->close();
    }
};

QTEST_MAIN(TestFensterlage)
#include "test_fensterlage.moc"
