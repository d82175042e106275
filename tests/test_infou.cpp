// SPDX-License-Identifier: GPL-3.0-or-later
// The info dialog: its text, how it opens and closes, the gaze arithmetic,
// the drawn eyes and the blink cycle.

#include "Anwendung.h"
#include "Blick.h"
#include "Fehler.h"
#include "Infou.h"
#include "Unit1.h"
#include "Zeigerquelle.h"
#include "Zufall.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace grosskreis;
using namespace grosskreis::info;
using rechner::TForm1;

namespace {

// A desktop whose pointer the test moves; the dialog's outer corner is at
// (0, 0), so the eyes look out from (246, 156).
class TestZeiger final : public info::Zeigerquelle {
public:
    QPoint position;
    QPoint zeiger() const override { return position; }
    QRect aussenrahmen(const QWidget* fenster) const override { return QRect(QPoint(0, 0), fenster->size()); }
};
const QPoint kBezug(246, 156);

const QColor kAuge(200, 230, 230);

// The colour at (x, y) in the control's own pixels, read from the middle of
// that pixel in the picture, whatever the device pixel ratio.
QColor pixel(const Tinfof& dialog, int x, int y)
{
    const QImage& bild = dialog.Image1->bild();
    const qreal v = bild.devicePixelRatio();
    return bild.pixelColor(int((x + 0.5) * v), int((y + 0.5) * v));
}

} // namespace

class TestInfou : public QObject {
    Q_OBJECT

    TestZeiger zeiger;
    QList<int> gezogen; // the n of every random draw
    int zufallswert = 0;

private slots:
    void initTestCase()
    {
        plattform::richteAnwendungEin();
        info::setzeZeigerquelle(&zeiger);
        info::setzeZufallsquelle([this](int n) {
            gezogen << n;
            return std::min(zufallswert, n - 1);
        });
    }
    void init()
    {
        gezogen.clear();
        zeiger.position = kBezug;
    }

    // --- The gaze ---------------------------------------------------------

    void blick_data()
    {
        QTest::addColumn<int>("dx"); // pointer relative to the reference point
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("Mitte") << 0 << 0 << 0 << 0;
        QTest::newRow("rechts-nah") << 1 << 0 << 10 << 0;
        QTest::newRow("rechts-fern") << 100000 << 0 << 10 << 0;
        QTest::newRow("links") << -3 << 0 << -10 << 0;
        QTest::newRow("oben") << 0 << -500 << 0 << -10;
        QTest::newRow("3-rechts-1-unten") << 3 << 1 << 3 << 1;
        QTest::newRow("diagonal-gleich") << -100 << -100 << -11 << -11;
        QTest::newRow("1000-rechts-1-oben") << 1000 << -1 << 11 << 0;
        QTest::newRow("s=2") << 1 << 1 << 1 << 1;
        QTest::newRow("s=190-unter-Kappe") << 189 << 1 << 10 << 0;
        QTest::newRow("s=191-Kappe") << 190 << 1 << 11 << 0;
        QTest::newRow("anteilig-gekuerzt") << -40 << 30 << -8 << 6;
        QTest::newRow("senkrecht-dominiert") << 30 << -40 << 6 << -8;
        QTest::newRow("groesste-Abstaende") << 2147483647 << -2147483647 << 11 << -11;
    }

    void blick()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, x);
        QFETCH(int, y);
        const Blick b = blickAuf(dx, dy, Blick{0, 0});
        QCOMPARE(b.x, x);
        QCOMPARE(b.y, y);
        // Only the difference counts, wherever the reference point is.
        QCOMPARE(blickAuf(dx / 2 + 700, dy / 2 - 300, Blick{700 - (dx - dx / 2), -300 - (dy - dy / 2)}), b);
    }

    void blickJenseitsDes32BitBereichs()
    {
        QVERIFY_THROWS_EXCEPTION(Fehler, blickAuf(2147483647, 0, Blick{-1, 0}));
        try {
            blickAuf(0, -2147483647 - 1, Blick{0, 1});
        } catch (const Fehler& f) {
            QCOMPARE(QString::fromStdString(f.meldung()), QStringLiteral("Integerüberlauf"));
        }
    }

    void bezugspunktHalbiertZurNullHin()
    {
        QCOMPARE(bezugspunkt(492, 313, 275, 117), (Blick{521, 273}));
        QCOMPARE(bezugspunkt(493, 1, -10, -20), (Blick{236, -20}));
    }

    // --- Text and lifecycle -------------------------------------------------

    void textHatSiebzehnZeilen()
    {
        Tinfof dialog;
        const QStringList zeilen = dialog.infom->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 17);
        QCOMPARE(zeilen[0], QStringLiteral("Zentavo Großkreis Koordinatenrechner"));
        QCOMPARE(zeilen[1], QString(43, QLatin1Char('=')));
        QCOMPARE(zeilen[3], QStringLiteral("Die Berechnung der Entfernung und des Kurses erfolgt über "));
        QCOMPARE(zeilen[4], QStringLiteral("Großkreise."));
        QCOMPARE(zeilen[7], QStringLiteral("Have fun!"));
        QVERIFY(zeilen[11].startsWith(QStringLiteral("- ")) && zeilen[11].contains(QStringLiteral(" bzw. ")));
        QVERIFY(zeilen[11].contains(QStringLiteral(".example.")) &&
                zeilen[13].contains(QStringLiteral(".example.")));
        QCOMPARE(zeilen[14], QStringLiteral("  (Programmierer)"));
        QCOMPARE(zeilen[15], QStringLiteral(" "));
        QCOMPARE(zeilen[16], QStringLiteral(" "));
        QVERIFY(dialog.infom->isReadOnly());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(dialog.size(), QSize(492, 313));
    }

    void schliessen_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::newRow("Escape-im-Text") << "infom" << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Escape-auf-Knopf") << "zurueckb" << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Z-im-Text") << "infom" << int(Qt::Key_Z) << int(Qt::AltModifier);
        QTest::newRow("Enter-auf-Knopf") << "zurueckb" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Leertaste-auf-Knopf") << "zurueckb" << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void schliessen()
    {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        Tinfof dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QWidget*>(fokus)->setFocus();
        QTRY_VERIFY(dialog.findChild<QWidget*>(fokus)->hasFocus());
        // Through the native window, as the desktop delivers keys. A mnemonic
        // animates the button press, so Alt+Z closes a moment later.
        QTest::keyClick(dialog.windowHandle(), Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
        QTRY_VERIFY(!dialog.isVisible());
    }

    // Keys in the read-only text close nothing; Enter there stays in the
    // text instead of pressing "&Zurück".
    void andereTastenSchliessenNicht_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::newRow("Pfeil-runter") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("Z-ohne-Alt") << int(Qt::Key_Z) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter-Ziffernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void andereTastenSchliessenNicht()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        Tinfof dialog;
        QSignalSpy fertig(&dialog, &QDialog::finished);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.infom); // where the focus starts
        QTest::keyClick(dialog.windowHandle(), Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
        QTest::qWait(50); // a pressed button would close a moment later
        QVERIFY(dialog.isVisible());
        QCOMPARE(fertig.count(), 0);
        QCOMPARE(dialog.infom->toPlainText().split(QLatin1Char('\n')).size(), 17); // not editable
    }

    // The outer frame, title bar included, sits in the middle of the screen.
    void rahmenMittigAufDemBildschirm()
    {
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.move(fenster.pos() + QPoint(-200, 100)); // the owner's place does not count
        Tinfof dialog(&fenster);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QRect frei = fenster.screen()->availableGeometry();
        const QRect rahmen = dialog.frameGeometry();
        QVERIFY(rahmen.contains(dialog.geometry()) && rahmen != dialog.geometry());
        const QPoint abstandLinksOben = rahmen.topLeft() - frei.topLeft();
        const QPoint abstandRechtsUnten = frei.bottomRight() - rahmen.bottomRight();
        QVERIFY2(std::abs(abstandLinksOben.x() - abstandRechtsUnten.x()) <= 1 &&
                     std::abs(abstandLinksOben.y() - abstandRechtsUnten.y()) <= 1,
                 qPrintable(QStringLiteral("Rahmen %1,%2 %3x%4")
                                .arg(rahmen.x())
                                .arg(rahmen.y())
                                .arg(rahmen.width())
                                .arg(rahmen.height())));
    }

    // "Info" opens a fresh modal dialog each time and destroys it afterwards.
    void infoOeffnetModalUndZerstoertDanach()
    {
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        for (int runde = 0; runde < 2; ++runde) {
            QPointer<Tinfof> gesehen;
            QPointer<QTimer> timer;
            bool frisch = false;
            QTimer::singleShot(0, &fenster, [&] {
                gesehen = infof;
                QVERIFY(infof && infof->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), infof);
                timer = infof->animt;
                frisch = !infof->Image1->hatBild() && infof->blinzt->interval() == 2000 &&
                         infof->blinzt->isActive() && infof->animt->interval() == 100 &&
                         infof->animt->isActive();
                infof->animtTimer(); // draws, so the next opening must not show it
                QTest::keyClick(infof->windowHandle(), Qt::Key_Escape);
            });
            fenster.Button1Click();
            QVERIFY(frisch);
            QVERIFY(gesehen.isNull());
            QVERIFY(timer.isNull());
            QCOMPARE(infof, nullptr);
        }
    }

    // --- Drawing and blinking -----------------------------------------------

    void augenFolgenDemZeiger()
    {
        Tinfof dialog;
        QVERIFY(!dialog.Image1->hatBild()); // nothing drawn before the first tick

        dialog.animtTimer();
        QCOMPARE(dialog.Image1->bild().deviceIndependentSize(), QSizeF(90, 50));
        QCOMPARE(pixel(dialog, 25, 25), QColor(Qt::black)); // pupils centred
        QCOMPARE(pixel(dialog, 65, 25), QColor(Qt::black));
        QCOMPARE(pixel(dialog, 12, 28), kAuge);
        QCOMPARE(pixel(dialog, 45, 15), QColor(Qt::black)); // brow
        QCOMPARE(pixel(dialog, 2, 48), QColor(Qt::white));

        zeiger.position = kBezug + QPoint(5000, 0); // straight right: 10 px
        dialog.animtTimer();
        QCOMPARE(pixel(dialog, 35, 25), QColor(Qt::black));
        QCOMPARE(pixel(dialog, 75, 25), QColor(Qt::black));
        QCOMPARE(pixel(dialog, 22, 25), kAuge); // the old pupil is painted over
    }

    // The face is drawn with the screen's own pixels (this test also runs at
    // a scale factor of 2), and the screen shows the picture pixel for pixel.
    void gesichtInDerAufloesungDesBildschirms()
    {
        Tinfof dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const qreal verhaeltnis = dialog.Image1->devicePixelRatioF();
        QVERIFY2(verhaeltnis == std::round(verhaeltnis), "runs at whole scales only");
        dialog.animtTimer();
        const QImage bild = dialog.Image1->bild();
        QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
        QCOMPARE(bild.size(), (QSizeF(90, 50) * verhaeltnis).toSize());

        const QImage gezeigt = dialog.Image1->grab().toImage().convertToFormat(bild.format());
        QCOMPARE(gezeigt.size(), bild.size());
        QVERIFY(gezeigt == bild);

        // Finer than the control's pixels: some of them hold two colours. A
        // picture drawn at 90 x 50 and enlarged would show only whole blocks.
        const int n = qRound(verhaeltnis);
        if (n < 2)
            return;
        int gemischt = 0;
        for (int y = 0; y + n <= bild.height(); y += n)
            for (int x = 0; x + n <= bild.width(); x += n)
                for (int i = 0; i < n * n; ++i)
                    if (bild.pixel(x + i % n, y + i / n) != bild.pixel(x, y)) {
                        ++gemischt;
                        break;
                    }
        QVERIFY2(gemischt > 100, qPrintable(QString::number(gemischt)));
    }

    void blinzelZyklus()
    {
        Tinfof dialog;
        dialog.animtTimer();
        const QImage offen = dialog.Image1->bild();

        // Closing: 100 + draw(200) ms, eyes black, pupils still.
        zufallswert = 199;
        dialog.blinztTimer();
        QCOMPARE(gezogen, QList<int>{200});
        QCOMPARE(dialog.blinzt->interval(), 299);
        QVERIFY(dialog.blinzt->isActive());
        QCOMPARE(pixel(dialog, 12, 28), QColor(Qt::black));
        const QImage zu = dialog.Image1->bild();
        zeiger.position = kBezug + QPoint(0, 5000);
        dialog.animtTimer();
        QCOMPARE(dialog.Image1->bild(), zu);

        // Opening: 500 + draw(5000) ms, nothing drawn until the next tick.
        zufallswert = 0;
        dialog.blinztTimer();
        QCOMPARE(gezogen, (QList<int>{200, 5000}));
        QCOMPARE(dialog.blinzt->interval(), 500);
        QCOMPARE(dialog.Image1->bild(), zu);
        dialog.animtTimer();
        QCOMPARE(pixel(dialog, 12, 28), kAuge);
        QCOMPARE(pixel(dialog, 25, 35), QColor(Qt::black)); // looking down now
        QVERIFY(dialog.Image1->bild() != offen);
    }

    // Opening and closing many times leaves nothing behind (the sanitizer
    // build also checks for leaks).
    void vieleOeffnungen()
    {
        const qsizetype vorher = QApplication::allWidgets().size();
        for (int i = 0; i < 300; ++i) {
            zeiger.position = kBezug + QPoint(i % 50 - 25, i % 30 - 15);
            auto* dialog = new Tinfof;
            QPointer<Tinfof> beobachtet(dialog);
            dialog->show();
            dialog->animt->setInterval(0); // let both timers tick right away
            dialog->blinzt->setInterval(0);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
            delete dialog;
            QVERIFY(beobachtet.isNull());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), vorher);
    }

    void timerLaufenWirklich()
    {
        Tinfof dialog;
        dialog.show();
        zeiger.position = kBezug + QPoint(-5000, 0);
        QTRY_VERIFY(dialog.Image1->hatBild());
        QTRY_COMPARE(pixel(dialog, 15, 25), QColor(Qt::black));
    }
};

QTEST_MAIN(TestInfou)
#include "test_infou.moc"
