// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: defaults, the calculation end to end, and the
// application's error box.

#include "Anordnung.h"
#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Rechnerhilfe.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <qtestspontaneevent.h>

#include <optional>

using namespace grosskreis;
using rechner::TForm1;

class TestUnit1 : public QObject {
    Q_OBJECT

    // Records what would have gone into the error box.
    QStringList meldungen;
    std::optional<testhilfe::Meldungsfang> fang;
    std::unique_ptr<TForm1> fenster;

    void setzeTexte(const QStringList& texte)
    {
        const testhilfe::Auswahlen auswahl = testhilfe::auswahlen(*fenster);
        for (int i = 0; i < 12; ++i) {
            auswahl[i]->lineEdit()->selectAll();
            if (texte[i].isEmpty())
                QTest::keyClick(auswahl[i]->lineEdit(), Qt::Key_Delete);
            else
                QTest::keyClicks(auswahl[i]->lineEdit(), texte[i]);
        }
    }

private slots:
    void initTestCase()
    {
        plattform::richteAnwendungEin();
        fang.emplace(meldungen);
    }
    void cleanupTestCase() { fang.reset(); }

    void init()
    {
        meldungen.clear();
        fenster = testhilfe::zeigeRechner();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }
    void cleanup() { fenster.reset(); }

    void voreinstellungNachDemStart()
    {
        const testhilfe::Auswahlen auswahl = testhilfe::zeilen(*fenster);
        const int index[12] = {49, 18, 21, 8, 27, 11, 49, 18, 21, 8, 27, 11};
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(auswahl[i]->currentIndex(), index[i]);
            QCOMPARE(auswahl[i]->currentText(), QString::number(index[i]));
        }
        QCOMPARE(fenster->vNB_CB->count(), 90);
        QCOMPARE(fenster->vOL_CB->count(), 180);
        QCOMPARE(fenster->vOLs_CB->count(), 60);
        QVERIFY(fenster->Ergebnis->text().isEmpty());
        QVERIFY(fenster->erg_E->text().isEmpty());
        QVERIFY(fenster->BerechneB->hasFocus());
    }

    // The frame's top-left corner goes where the window was stored; the
    // client area lies inside the frame.
    void fensterOeffnetAnDerGespeichertenStelle()
    {
        QCOMPARE(fenster->frameGeometry().topLeft(), QPoint(293, 281));
        QCOMPARE(fenster->windowHandle()->framePosition(), QPoint(293, 281));
        QVERIFY(fenster->frameGeometry().contains(fenster->geometry()));
        QCOMPARE(fenster->size(), QSize(429, 144));
    }

    void gespeicherteStelleBleibtAufDemBildschirm_data()
    {
        QTest::addColumn<QRect>("bildschirm"); // the screen's free area
        QTest::addColumn<QPoint>("stelle");
        const QSize fenster(437, 171);
        QTest::newRow("passt") << QRect(0, 0, 1024, 768) << QPoint(293, 281);
        QTest::newRow("genau-bis-zum-Rand") << QRect(0, 0, 730, 452) << QPoint(293, 281);
        QTest::newRow("zu-schmal") << QRect(0, 0, 640, 768) << QPoint(640 - fenster.width(), 281);
        QTest::newRow("zu-niedrig") << QRect(0, 0, 1024, 400) << QPoint(293, 400 - fenster.height());
        QTest::newRow("Leiste-oben") << QRect(0, 300, 1024, 468) << QPoint(293, 300);
        QTest::newRow("kleiner-als-das-Fenster") << QRect(10, 20, 300, 100) << QPoint(10, 20);
    }

    void gespeicherteStelleBleibtAufDemBildschirm()
    {
        QFETCH(QRect, bildschirm);
        QFETCH(QPoint, stelle);
        QCOMPARE(plattform::imBereich(QPoint(293, 281), QSize(437, 171), bildschirm), stelle);
    }

    void berechne_data()
    {
        QTest::addColumn<QStringList>("texte"); // the twelve texts in reading order
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("entfernung");
        QTest::addColumn<QString>("meldung"); // as the box shows it

        const auto t = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|')); };
        QTest::newRow("Speyer-Berlin") << t("49|18|21|52|31|0|8|27|11|13|24|0") << "42,27"
                                       << "498,08"
                                       << "";
        QTest::newRow("breiter-Kurs") << t("50|0|0|50|0|0|10|0|0|0|0|0") << "273,83"
                                      << "715"
                                      << "";
        QTest::newRow("Werte-ausserhalb-der-Listen") << t("95|-10|0|0|0|0|0|0|0|0|0|0") << "180"
                                                     << "10556,57"
                                                     << "";
        QTest::newRow("Kommazahl") << t("49,5|0|0|49|0|0|8|0|0|8|0|0") << "180"
                                   << "55,66"
                                   << "";
        QTest::newRow("gleiche-Positionen") << t("49|18|21|49|18|21|8|27|11|8|27|11") << ""
                                            << ""
                                            << "Ungültige Gleitkommaoperation.";
        QTest::newRow("geleerte-Auswahl") << t("49|18||52|31|0|8|27|11|13|24|0") << ""
                                          << ""
                                          << "'' ist kein gültiger Gleitkommawert.";
        QTest::newRow("Punkt-statt-Komma") << t("49.5|0|0|49|0|0|8|0|0|8|0|0") << ""
                                           << ""
                                           << "'49.5' ist kein gültiger Gleitkommawert.";
        QTest::newRow("zu-gross") << t("49|1E400|0|49|0|0|8|0|0|8|0|0") << ""
                                  << ""
                                  << "Gleitkommaüberlauf.";
    }

    void berechne()
    {
        QFETCH(QStringList, texte);
        QFETCH(QString, kurs);
        QFETCH(QString, entfernung);
        QFETCH(QString, meldung);

        // Earlier results that a failure must leave alone.
        fenster->erg_E->setText(QStringLiteral("alt-Kurs"));
        fenster->Ergebnis->setText(QStringLiteral("alt-Entfernung"));

        setzeTexte(texte);
        QTest::mouseClick(fenster->BerechneB, Qt::LeftButton);

        if (meldung.isEmpty()) {
            QCOMPARE(meldungen, QStringList());
            QCOMPARE(fenster->erg_E->text(), kurs);
            QCOMPARE(fenster->Ergebnis->text(), entfernung);
        } else {
            QCOMPARE(meldungen, QStringList{meldung});
            QCOMPARE(fenster->erg_E->text(), QStringLiteral("alt-Kurs"));
            QCOMPARE(fenster->Ergebnis->text(), QStringLiteral("alt-Entfernung"));
        }
        QVERIFY(fenster->isVisible()); // the window stays usable
    }

    // Whatever is typed, a calculation ends in a result or the exact
    // message, and a failure leaves the earlier results alone.
    void feindlicheTexte_data()
    {
        QTest::addColumn<QString>("text"); // typed into the start latitude
        QTest::addColumn<QString>("meldung");
        const auto kein = [](const QString& t) {
            return QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(t);
        };
        // A selector holds up to 32767 characters.
        const QString lang(32000, QLatin1Char('1'));
        QTest::newRow("32000-Ziffern") << lang << kein(lang);
        const QString langeKommazahl =
            QStringLiteral("1,") + QString(32000, QLatin1Char('0')) + QStringLiteral("x");
        QTest::newRow("lange-Kommazahl-mit-Muell") << langeKommazahl << kein(langeKommazahl);
        QTest::newRow("Tabulator") << "4\t9" << kein(QStringLiteral("4\t9"));
        QTest::newRow("Zeilenumbruch") << "49\n" << kein(QStringLiteral("49\n"));
        QTest::newRow("Steuerzeichen") << "\x01" << kein(QStringLiteral("\x01"));
        const QString nul = QStringLiteral("4") + QChar(0) + QStringLiteral("9");
        QTest::newRow("Nullzeichen") << nul << kein(nul);
        QTest::newRow("arabisch-indische-Ziffern") << "٤٩" << kein(QStringLiteral("٤٩"));
        QTest::newRow("Vollbreiten-Ziffern") << "４９" << kein(QStringLiteral("４９"));
        QTest::newRow("nur-Minus") << "-" << kein(QStringLiteral("-"));
        QTest::newRow("nur-Plus") << "+" << kein(QStringLiteral("+"));
        QTest::newRow("nur-Exponent") << "E5" << kein(QStringLiteral("E5"));
        QTest::newRow("zwei-Kommas") << ",," << kein(QStringLiteral(",,"));
        QTest::newRow("Leerzeichen-innen") << "4 9" << kein(QStringLiteral("4 9"));
        QTest::newRow("zu-gross-fuer-double") << "1E400"
                                              << "Gleitkommaüberlauf.";
        QTest::newRow("zu-gross-ueberhaupt") << "1E5000" << kein(QStringLiteral("1E5000"));
    }

    void feindlicheTexte()
    {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        setzeTexte(QString::fromUtf8("0|0|0|0|0|0|0|0|0|90|0|0").split(QLatin1Char('|')));
        QTest::mouseClick(fenster->BerechneB, Qt::LeftButton);
        QCOMPARE(fenster->Ergebnis->text(), QStringLiteral("10018,54"));

        fenster->vNB_CB->setEditText(text);
        QTest::mouseClick(fenster->BerechneB, Qt::LeftButton);
        QCOMPARE(meldungen, QStringList{meldung});
        QCOMPARE(fenster->erg_E->text(), QStringLiteral("90"));
        QCOMPARE(fenster->Ergebnis->text(), QStringLiteral("10018,54"));
    }

    void enterBeimStartBerechnet()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldungen, QStringList{QStringLiteral("Ungültige Gleitkommaoperation.")});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(meldungen.size(), 2);
    }

    void kursfeldNimmtEingabenUndWirdUeberschrieben()
    {
        QTest::keyClicks(fenster->erg_E, QStringLiteral("abc"));
        QCOMPARE(fenster->erg_E->text(), QStringLiteral("abc"));
        QVERIFY(fenster->Ergebnis->isReadOnly());
        setzeTexte(QString::fromUtf8("0|0|0|0|0|0|0|0|0|90|0|0").split(QLatin1Char('|')));
        QTest::mouseClick(fenster->BerechneB, Qt::LeftButton);
        QCOMPARE(fenster->erg_E->text(), QStringLiteral("90"));
        QCOMPARE(fenster->Ergebnis->text(), QStringLiteral("10018,54"));
    }

    // A wheel step over a selector, delivered as the desktop delivers it:
    // to the control under the pointer, free to pass on to its parents.
    static void drehe(QComboBox* auswahl, int schritte)
    {
        QWidget* ziel = auswahl->lineEdit();
        const QPointF stelle(ziel->width() / 2.0, ziel->height() / 2.0);
        QWheelEvent rad(stelle, ziel->mapToGlobal(stelle), QPoint(), QPoint(0, 120 * schritte), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&rad);
        qApp->notify(ziel, &rad);
    }

    void radAendertNurDieAuswahlMitFokus()
    {
        const QList<QComboBox*> auswahlen = fenster->findChildren<QComboBox*>();
        QCOMPARE(auswahlen.size(), 12);
        for (QComboBox* auswahl : auswahlen) {
            const int vorher = auswahl->currentIndex();
            drehe(auswahl, -1);
            QVERIFY2(auswahl->currentIndex() == vorher, qPrintable(auswahl->objectName()));
            QVERIFY(fenster->BerechneB->hasFocus()); // the wheel takes no focus either

            auswahl->setFocus();
            drehe(auswahl, -1);
            QVERIFY2(auswahl->currentIndex() == vorher + 1, qPrintable(auswahl->objectName()));
            drehe(auswahl, 1);
            QCOMPARE(auswahl->currentIndex(), vorher);
            fenster->BerechneB->setFocus();
        }
    }

    void endeSchliesstDasFenster()
    {
        QTest::mouseClick(fenster->EndeB, Qt::LeftButton);
        QVERIFY(!fenster->isVisible());
    }

    void punktRegel_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("Buchstabe") << "Ungültige Gleitkommaoperation"
                                   << "Ungültige Gleitkommaoperation.";
        QTest::newRow("Umlaut") << "Größe"
                                << "Größe.";
        QTest::newRow("Schrägstrich-nach-Punkt") << "a/"
                                                 << "a/.";
        QTest::newRow("schon-Punkt") << "Fertig."
                                     << "Fertig.";
        QTest::newRow("Ausrufezeichen") << "Halt!"
                                        << "Halt!";
        QTest::newRow("Bindestrich") << "a-"
                                     << "a-";
        QTest::newRow("Leerzeichen") << "a "
                                     << "a ";
        QTest::newRow("leer") << ""
                              << "";
    }

    void punktRegel()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, angezeigt);
        QCOMPARE(plattform::mitPunkt(meldung), angezeigt);
    }

    void fehlerboxHatStopSymbolOkUndProgrammnamen()
    {
        const auto box = plattform::fehlerbox(QStringLiteral("Gleitkommaüberlauf"), fenster.get());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->text(), QStringLiteral("Gleitkommaüberlauf."));
        QCOMPARE(box->windowTitle(), QStringLiteral("test_unit1"));
        QVERIFY(box->isModal());
    }

    // However long the message, the box shows it whole and stays on the
    // screen: lines break between words or, in one long word, anywhere; what
    // does not fit half the screen's height scrolls. Not one character of the
    // message changes.
    void langeMeldungPasstAufDenBildschirm_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("rollt");
        const auto kein = [](const QString& t) {
            return QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(t);
        };
        QTest::newRow("kurz") << "Ungültige Gleitkommaoperation" << false;
        QTest::newRow("400-Ziffern-ohne-Leerzeichen") << kein(QString(400, QLatin1Char('1'))) << false;
        QTest::newRow("Woerter") << kein(QStringLiteral("ein Wort nach dem anderen ").repeated(20)) << false;
        QTest::newRow("Markup-bleibt-Text") << kein(QStringLiteral("<b>49</b>&amp;<br>")) << false;
        const QString steuer = QStringLiteral("4\t9\n\x01") + QChar(0) + QStringLiteral("٤٩４９");
        QTest::newRow("Steuerzeichen-und-fremde-Ziffern") << kein(steuer) << false;
        QTest::newRow("32000-Ziffern") << kein(QString(32000, QLatin1Char('1'))) << true;
    }

    void langeMeldungPasstAufDenBildschirm()
    {
        QFETCH(QString, meldung);
        QFETCH(bool, rollt);
        const auto box = plattform::fehlerbox(meldung, fenster.get());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));

        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
        const auto* anzeige = box->findChild<QTextEdit*>();
        QVERIFY(anzeige && anzeige->isVisible());
        // The text as held for display; line breaks are kept as paragraph
        // separators there.
        QCOMPARE(anzeige->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
                 plattform::mitPunkt(meldung));
        QCOMPARE(box->text(), plattform::mitPunkt(meldung)); // what Ctrl+C copies

        const int breite = anzeige->viewport()->width();
        for (QTextBlock absatz = anzeige->document()->begin(); absatz.isValid(); absatz = absatz.next())
            for (int i = 0; i < absatz.layout()->lineCount(); ++i)
                QVERIFY(absatz.layout()->lineAt(i).naturalTextWidth() <= breite);
        QCOMPARE(anzeige->verticalScrollBar()->isVisible(), rollt);
        if (!rollt)
            QVERIFY(anzeige->document()->size().height() <= anzeige->viewport()->height());
    }

    void ausnahmenErreichenNieDieEreignisschleife()
    {
        plattform::behandle([] { throw std::runtime_error("kaputt"); });
        plattform::behandle([] { throw 42; });
        QCOMPARE(meldungen, (QStringList{QStringLiteral("kaputt."), QStringLiteral("Unbekannter Fehler.")}));
    }
};

QTEST_MAIN(TestUnit1)
#include "test_unit1.moc"
