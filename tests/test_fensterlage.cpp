// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opens wholly on the screen that holds its owner, frame
// included: the calculator at its stored place, the map window beside it,
// the search window beside or below it without covering it, the Info
// dialog and the error box. The map window gives its map the room and shows
// every text whole, also at its smallest size. Registered three times (see
// CMakeLists.txt): a 1280 x 1024 screen at the scale factors 1, 1.5 and 2.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Infou.h"
#include "Kartenanzeige.h"
#include "Kartenfenster.h"
#include "Ortssuche.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace grosskreis;
using info::Tinfof;
using karte::Kartenfenster;
using rechner::Rechnermenue;

namespace {

QString alsText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What of the window a user would see cut: a label, button, check box or
// selector narrower than its text, two named controls of one parent over
// each other, a named control reaching out of its parent. What lies in a
// scrolling area counts as whole: the area scrolls to it.
QStringList abgeschnitten(const QWidget* fenster)
{
    const auto benannt = [](const QWidget* w) {
        return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
    };
    const auto imScrollbereich = [](const QWidget* w) {
        return w->parentWidget() &&
               w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport");
    };
    QStringList befunde;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const auto* label = qobject_cast<const QLabel*>(w);
        if ((qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
             (label && !label->wordWrap())) &&
            w->width() < w->minimumSizeHint().width())
            befunde << w->objectName() + QStringLiteral(" zu schmal");
        if (!benannt(w) || imScrollbereich(w))
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            befunde << w->objectName() + QStringLiteral(" ragt hinaus");
        for (const QWidget* n : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (n != w && n->isVisible() && benannt(n) && w->objectName() < n->objectName() &&
                w->geometry().intersects(n->geometry()))
                befunde << w->objectName() + QStringLiteral(" über ") + n->objectName();
    }
    return befunde;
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

    void kartenfenster_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("teilung"); // the entry of the division list
        QTest::addColumn<bool>("kleinste");
        const QString speyerBerlin = QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0");
        const QString sydneyLondon = QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0");
        QTest::newRow("neben-dem-Rechner") << speyerBerlin << 3 << false;
        QTest::newRow("kleinste") << sydneyLondon << 3 << true;
        // The distance's box widens the panel's head.
        QTest::newRow("kleinste-mit-Abstand") << sydneyLondon << 6 << true;
    }

    // The map window beside the calculator: the facts as wide as the facts
    // themselves, the map wider, the waypoint table's columns all in sight.
    // At its smallest size every text still reads whole and the window fits
    // the screen.
    void kartenfenster()
    {
        QFETCH(QString, route);
        QFETCH(int, teilung);
        QFETCH(bool, kleinste);
        auto rechner = testhilfe::zeigeRechner();
        Rechnermenue* menue = richteRechnermenueEin(*rechner);
        const QScreen* bildschirm = rechner->screen();
        pruefe(rechner.get(), bildschirm);
        testhilfe::setzeTexte(testhilfe::auswahlen(*rechner), route);
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        menue->zeigeKarte();
        auto* karte = static_cast<Kartenfenster*>(menue->kartenfenster());
        QVERIFY(karte && karte->hatBerechnung());
        pruefe(karte, bildschirm);
        karte->wegpunkte->teilungC->setCurrentIndex(teilung);
        if (kleinste) {
            const QMargins rahmen = karte->windowHandle()->frameMargins();
            QVERIFY(karte->minimumSize().grownBy(rahmen).boundedTo(bildschirm->availableGeometry().size()) ==
                    karte->minimumSize().grownBy(rahmen));
            karte->resize(1, 1);
            QTRY_COMPARE(karte->size(), karte->minimumSize());
        }
        // Once the window is laid out.
        QTRY_VERIFY2(abgeschnitten(karte).isEmpty(),
                     qPrintable(abgeschnitten(karte).join(QStringLiteral(", "))));

        // The facts' column: its widest row and the margins around it, and
        // the scroll bar where it shows.
        const QWidget* spalte = karte->angabenSpalte;
        int breiteste = 0;
        for (const QLayoutItem* teil :
             {static_cast<QLayoutItem*>(karte->kugelG), static_cast<QLayoutItem*>(karte->wgsG),
              static_cast<QLayoutItem*>(karte->angabenL->itemAt(karte->angabenL->indexOf(karte->kugelL))),
              static_cast<QLayoutItem*>(
                  karte->angabenL->itemAt(karte->angabenL->indexOf(karte->bedienungL)))})
            breiteste = std::max(breiteste, teil->minimumSize().width());
        const QMargins rand = karte->angabenL->contentsMargins();
        const QScrollBar* leiste = karte->angabenSpalte->verticalScrollBar();
        QTRY_COMPARE(spalte->width(),
                     breiteste + rand.left() + rand.right() + (leiste->isVisible() ? leiste->width() : 0));
        // The table's header as high as its names with their units below.
        const QHeaderView* kopf = karte->wegpunkte->tabelleT->horizontalHeader();
        for (int s = 0; s < kopf->count(); ++s) {
            const QString name = kopf->model()->headerData(s, Qt::Horizontal).toString();
            QVERIFY2(kopf->height() >= kopf->fontMetrics().size(0, name).height(),
                     qPrintable(QStringLiteral("%1: %2 hoch").arg(name).arg(kopf->height())));
        }
        if (!kleinste) {
            QVERIFY2(
                karte->karte->width() > spalte->width(),
                qPrintable(
                    QStringLiteral("Karte %1, Angaben %2").arg(karte->karte->width()).arg(spalte->width())));
            QVERIFY(!karte->wegpunkte->tabelleT->horizontalScrollBar()->isVisible());
        }
        karte->close();
    }
};

QTEST_MAIN(TestFensterlage)
#include "test_fensterlage.moc"
