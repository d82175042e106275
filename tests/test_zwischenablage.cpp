// SPDX-License-Identifier: GPL-3.0-or-later
// Positions pasted into the calculator and results copied out of it, through
// the real clipboard: which row a pasted position fills, that the selectors
// then give the pasted angle, that a bad text changes nothing, swapping the
// rows, and where Ctrl+C copies the result and where it copies a selection.

#include "Anwendung.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <optional>

using namespace grosskreis;
using rechner::Rechnermenue;
using rechner::TForm1;
using namespace testhilfe;

namespace {

constexpr double kSekunde = 1.0 / 3600;

} // namespace

class TestZwischenablage : public QObject {
    Q_OBJECT

    QStringList meldungen; // what would have gone into the error box
    std::optional<Meldungsfang> fang;
    std::unique_ptr<TForm1> rechner;
    Rechnermenue* menue = nullptr;

    void fuegeEin(const QString& text, QWidget* fokus = nullptr)
    {
        QGuiApplication::clipboard()->setText(text);
        druecke(fokus ? fokus : rechner->BerechneB, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QString berechne()
    {
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        return rechner->Ergebnis->text();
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
        QGuiApplication::clipboard()->clear();
        rechner = zeigeRechner();
        menue = richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
    }
    void cleanup() { rechner.reset(); }

    // --- Pasting ---------------------------------------------------------------

    void zweiPositionenFuellenBeideZeilen()
    {
        // Sydney to Greenwich: southern latitude and a western zero.
        fuegeEin(QStringLiteral("33°52'S 151°12'E\n51°28'N 0°0'W"));
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        QCOMPARE(texte(zeilen(*rechner)),
                 QStringList({"-33", "-52", "0", "151", "12", "0", "51", "28", "0", "0", "0", "0"}));
        // GeodSolve -i -e 6378000 0: 17006336.131 m.
        QCOMPARE(berechne(), QStringLiteral("17006,34"));
    }

    void einePositionFuelltDieZeileDesFokus_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("nach"); // which row must change
        QTest::newRow("Knopf") << "BerechneB" << false;
        QTest::newRow("von-Laenge") << "vOLs_CB" << false;
        QTest::newRow("nach-Breite") << "nNB_CB" << true;
        QTest::newRow("nach-Laenge") << "nOLm_CB" << true;
        QTest::newRow("Ergebnisfeld") << "Ergebnis" << false;
    }

    void einePositionFuelltDieZeileDesFokus()
    {
        QFETCH(QString, fokus);
        QFETCH(bool, nach);
        QWidget* ziel = rechner->findChild<QWidget*>(fokus);
        QVERIFY(ziel);
        const QStringList vorher = texte(zeilen(*rechner));
        fuegeEin(QStringLiteral("W 74 0 21, N 40 42 46"), ziel);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        const QStringList gesetzt = {"40", "42", "46", "-74", "0", "-21"};
        const QStringList nachher = texte(zeilen(*rechner));
        QCOMPARE(nachher.mid(nach ? 6 : 0, 6), gesetzt);
        QCOMPARE(nachher.mid(nach ? 0 : 6, 6), vorher.mid(nach ? 0 : 6, 6));
    }

    void bruchteileLandenInDenSekunden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("vonBreite");
        QTest::addColumn<double>("vonLaenge");
        QTest::addColumn<double>("nachBreite");
        QTest::addColumn<double>("nachLaenge");
        QTest::addColumn<QStringList>("sekunden"); // the four seconds texts in the user's notation
        QTest::newRow("Dezimalgrad") << "49.305833, 8.453056\n-33.8688 -151.2093" << 49.305833 << 8.453056
                                     << -33.8688 << -151.2093
                                     << QStringList({"20,999", "11,002", "-7,68", "-33,48"});
        QTest::newRow("Dezimalminuten")
            << "N 49° 18.350' E 008° 27.183' S 0° 0.001' W 179° 59.999'" << 49 + 18.35 / 60 << 8 + 27.183 / 60
            << -0.001 / 60 << -(179 + 59.999 / 60) << QStringList({"21", "10,98", "-0,06", "-59,94"});
        // The same as a map or a phone shares them, and as a flight plan writes them.
        QTest::newRow("geo-URIs") << "geo:49.305833,8.453056\ngeo:-33.8688,-151.2093;crs=wgs84;u=20"
                                  << 49.305833 << 8.453056 << -33.8688 << -151.2093
                                  << QStringList({"20,999", "11,002", "-7,68", "-33,48"});
        QTest::newRow("zusammengeschrieben")
            << "4918.350N00827.183E 0000.001S17959.999W" << 49 + 18.35 / 60 << 8 + 27.183 / 60 << -0.001 / 60
            << -(179 + 59.999 / 60) << QStringList({"21", "10,98", "-0,06", "-59,94"});
    }

    void bruchteileLandenInDenSekunden()
    {
        QFETCH(QString, text);
        QFETCH(double, vonBreite);
        QFETCH(double, vonLaenge);
        QFETCH(double, nachBreite);
        QFETCH(double, nachLaenge);
        QFETCH(QStringList, sekunden);
        fuegeEin(text);
        berechne();
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        // The fractions go into the seconds, with the user's decimal comma.
        const QStringList t = texte(zeilen(*rechner));
        QCOMPARE(QStringList({t[2], t[5], t[8], t[11]}), sekunden);
        const auto& w = menue->letzteBerechnung();
        QVERIFY(w);
        // What the calculation read from the selectors is the pasted angle.
        QVERIFY(std::abs(w->vonGelesen().breite - vonBreite) < 0.001 * kSekunde);
        QVERIFY(std::abs(w->vonGelesen().laenge - vonLaenge) < 0.001 * kSekunde);
        QVERIFY(std::abs(w->nachGelesen().breite - nachBreite) < 0.001 * kSekunde);
        QVERIFY(std::abs(w->nachGelesen().laenge - nachLaenge) < 0.001 * kSekunde);
    }

    // A pasted southern or western value shows its minus in the narrow
    // selector, and its tooltip the whole value, until the user types.
    void vorzeichenBleibtSichtbar()
    {
        QWidget gespeichert;
        rechner::Ui::TForm1 form;
        form.setupUi(&gespeichert);
        fuegeEin(QStringLiteral("49.305833, 8.453056\n-33.8688 -151.2093"));
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        for (QComboBox* auswahl : zeilen(*rechner)) {
            const QString text = auswahl->currentText();
            QLineEdit* feld = auswahl->lineEdit();
            const QImage gezeigt = feld->grab().toImage();
            QCOMPARE(feld->cursorPosition(), 0);
            QCOMPARE(auswahl->toolTip(), text);
            QCOMPARE(auswahl->size(), gespeichert.findChild<QComboBox*>(auswahl->objectName())->size());
            // The same picture as with the cursor before the first
            // character; where the text is wider than the field, a
            // different one with the cursor after the last.
            feld->setCursorPosition(0);
            QCOMPARE(feld->grab().toImage(), gezeigt);
            if (text == QStringLiteral("-7,68") || text == QStringLiteral("-33,48")) {
                feld->setCursorPosition(int(text.size()));
                QVERIFY2(feld->grab().toImage() != gezeigt, qPrintable(text));
                feld->setCursorPosition(0);
            }
        }
        // Swapping the rows sets texts too.
        menue->tauschenA()->trigger();
        QCOMPARE(rechner->vNBs_CB->toolTip(), QStringLiteral("-7,68"));
        QCOMPARE(rechner->vNBs_CB->lineEdit()->cursorPosition(), 0);
        // Typed over, the field's tooltip goes.
        QTest::keyClicks(rechner->vNBs_CB->lineEdit(), QStringLiteral("5"));
        QCOMPARE(rechner->vNBs_CB->toolTip(), QString());
        QCOMPARE(rechner->nNBs_CB->toolTip(), QStringLiteral("20,999"));
    }

    void unlesbarerTextAendertNichts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("leer") << ""
                              << "Keine Position erkannt in »«";
        QTest::newRow("mehrdeutig") << "52,52 13,40"
                                    << "Die Position »52,52 13,40« ist mehrdeutig";
        // The first position is good; the second must not half-fill the window.
        QTest::newRow("zweite-falsch")
            << "N 49 18 21 E 8 27 11 N 95 0 0 E 13 24 0"
            << "Keine Position erkannt in »N 49 18 21 E 8 27 11 N 95 0 0 E 13 24 0«";
        QTest::newRow("drei") << "1 2 3 4 5 6"
                              << "Keine Position erkannt in »1 2 3 4 5 6«";
    }

    void unlesbarerTextAendertNichts()
    {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        setzeTexte(zeilen(*rechner), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
        const QStringList vorher = texte(zeilen(*rechner));
        fuegeEin(text, rechner->nNB_CB);
        QCOMPARE(texte(zeilen(*rechner)), vorher);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen.first().startsWith(meldung), qPrintable(meldungen.first()));
    }

    void tauschen()
    {
        setzeTexte(zeilen(*rechner), QStringLiteral("49 18 21 8 27 11 52 31 0 13 24 0,5"));
        const QString hin = berechne();
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        menue->tauschenA()->trigger();
        QCOMPARE(texte(zeilen(*rechner)),
                 QStringList({"52", "31", "0", "13", "24", "0,5", "49", "18", "21", "8", "27", "11"}));
        // A list entry stays selected as an entry, so the open list shows it.
        QCOMPARE(rechner->vNB_CB->currentIndex(), rechner->vNB_CB->findText(QStringLiteral("52")));
        // The way back is as long as the way there.
        QCOMPARE(berechne(), hin);
    }

    // Ctrl+T swaps wherever the focus is, in a selector's edit field too:
    // no field claims it, and no other command of the window has it.
    void tauschenMitStrgT_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::newRow("Knopf") << "BerechneB";
        QTest::newRow("Auswahlfeld") << "vNBm_CB";
        QTest::newRow("Ergebnisfeld") << "Ergebnis";
    }

    void tauschenMitStrgT()
    {
        QFETCH(QString, fokus);
        setzeTexte(zeilen(*rechner), QStringLiteral("49 18 21 8 27 11 52 31 0 13 24 0"));
        druecke(rechner->findChild<QWidget*>(fokus), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(texte(zeilen(*rechner)),
                 QStringList({"52", "31", "0", "13", "24", "0", "49", "18", "21", "8", "27", "11"}));
        QList<QKeySequence> tasten;
        for (const QAction* aktion : rechner->actions())
            for (const QKeySequence& taste : aktion->shortcuts()) {
                QVERIFY2(!tasten.contains(taste), qPrintable(taste.toString()));
                tasten << taste;
            }
        QCOMPARE(menue->tauschenA()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    }

    // --- The edit fields' menus ------------------------------------------------

    void feldmenue_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("wie"); // QContextMenuEvent::Reason
        QTest::newRow("Auswahlfeld-Maus") << "nNBm_CB" << int(QContextMenuEvent::Mouse);
        QTest::newRow("Auswahlfeld-Menütaste") << "vOLs_CB" << int(QContextMenuEvent::Keyboard);
        QTest::newRow("Ergebnisfeld") << "Ergebnis" << int(QContextMenuEvent::Mouse);
    }

    // Qt's edit entries first, then a line and the window's commands in the
    // order of its own menu, with their shortcuts.
    void feldmenue()
    {
        QFETCH(QString, feld);
        QFETCH(int, wie);
        QWidget* ziel = rechner->findChild<QWidget*>(feld);
        QVERIFY(ziel);
        // The mouse's goes to the edit field under it, the Menu key's to
        // the focus widget: the selector itself.
        auto* auswahl = qobject_cast<QComboBox*>(ziel);
        QWidget* empfaenger = auswahl && wie == QContextMenuEvent::Mouse ? auswahl->lineEdit() : ziel;
        if (auswahl)
            ziel = auswahl->lineEdit();
        QContextMenuEvent ereignis(QContextMenuEvent::Reason(wie), QPoint(3, 3),
                                   empfaenger->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(empfaenger, &ereignis);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> eintraege = menu->actions();
        const QList<QAction*> befehle = menue->menue()->actions();
        QVERIFY(eintraege.size() > befehle.size() + 1);
        const qsizetype ab = eintraege.size() - befehle.size();
        QVERIFY(eintraege[ab - 1]->isSeparator());
        for (qsizetype i = 0; i < befehle.size(); ++i)
            QCOMPARE(eintraege[ab + i], befehle[i]);
        // Qt's own entries above, as the field's standard menu has them
        // (which shows a key only while no shortcut of the window has it).
        const std::unique_ptr<QMenu> standard(qobject_cast<QLineEdit*>(ziel)->createStandardContextMenu());
        QCOMPARE(standard->actions().size(), ab - 1);
        for (qsizetype i = 0; i + 1 < ab; ++i)
            QCOMPARE(eintraege[i]->text().section(u'\t', 0, 0),
                     standard->actions()[i]->text().section(u'\t', 0, 0));
        QStringList texte;
        for (const QAction* a : befehle)
            if (!a->isSeparator())
                texte << a->text();
        QCOMPARE(texte,
                 QStringList({"Karte und Details…", "Kurs und Entfernung…", "Reise planen…", "Ort suchen…",
                              "Positionen einfügen", "Start und Ziel tauschen", "Ergebnis kopieren"}));
        menu->close();
    }

    // "Positionen einfügen" from a field's menu fills the field's row,
    // wherever the focus was before.
    void einfuegenAusDemFeldmenue()
    {
        setzeTexte(zeilen(*rechner), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("52°31'N 13°24'E"));
        druecke(rechner->BerechneB, Qt::Key_Shift);
        QLineEdit* feld = rechner->nOLs_CB->lineEdit();
        QMenu* menu = menue->feldmenue(feld);
        const QList<QAction*> eintraege = menu->actions();
        const auto einfuegen = std::find_if(eintraege.begin(), eintraege.end(), [](const QAction* a) {
            return a->text() == QStringLiteral("Positionen einfügen");
        });
        QVERIFY(einfuegen != eintraege.end());
        (*einfuegen)->trigger();
        delete menu;
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        QCOMPARE(texte(zeilen(*rechner)),
                 QStringList({"1", "2", "3", "4", "5", "6", "52", "31", "0", "13", "24", "0"}));
    }

    // --- Copying ---------------------------------------------------------------

    void kopierenVorDemErstenErgebnis()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        druecke(rechner->BerechneB, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(meldungen, QStringList({"Noch kein Ergebnis zum Kopieren."}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }

    void kopiertZeileUndCsv()
    {
        setzeTexte(zeilen(*rechner), QStringLiteral("49 18 21 8 27 11 52 31 0 13 24 0"));
        QCOMPARE(berechne(), QStringLiteral("498,08"));
        // A failed calculation afterwards leaves the last result to copy, as
        // it leaves the result fields.
        rechner->vNB_CB->setEditText(QStringLiteral("x"));
        berechne();
        meldungen.clear();
        druecke(rechner->BerechneB, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(daten);
        QCOMPARE(daten->text(),
                 QStringLiteral("von 49° 18′ 21″ N, 8° 27′ 11″ E nach 52° 31′ 0″ N, 13° 24′ 0″ E: "
                                "498,08 km, Kurs 42,27°"));
        const QStringList csv =
            QString::fromUtf8(daten->data(QStringLiteral("text/csv"))).split(QStringLiteral("\r\n"));
        QCOMPARE(csv.size(), 3); // header, record, and the empty rest after the last line end
        const QStringList kopf = csv[0].split(u','), satz = csv[1].split(u',');
        QCOMPARE(kopf.size(), satz.size());
        QCOMPARE(satz[kopf.indexOf(QStringLiteral("entfernung_km"))], QStringLiteral("498.08"));
        QCOMPARE(satz[kopf.indexOf(QStringLiteral("anfangskurs"))], QStringLiteral("42.27"));
        QCOMPARE(satz[kopf.indexOf(QStringLiteral("wgs84_entfernung_km"))], QStringLiteral("498.42"));
    }

    void strgC_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("auswahl"); // text selected in the focused field
        QTest::addColumn<QString>("erwartet");
        const QString zeile =
            QStringLiteral("von 49° 18′ 21″ N, 8° 27′ 11″ E nach 52° 31′ 0″ N, 13° 24′ 0″ E: "
                           "498,08 km, Kurs 42,27°");
        QTest::newRow("Knopf") << "BerechneB" << false << zeile;
        QTest::newRow("Auswahlfeld-ohne-Auswahl") << "nOL_CB" << false << zeile;
        QTest::newRow("Auswahlfeld-mit-Auswahl") << "nOL_CB" << true << "13";
        QTest::newRow("Ergebnisfeld-ohne-Auswahl") << "Ergebnis" << false << zeile;
        QTest::newRow("Ergebnisfeld-mit-Auswahl") << "Ergebnis" << true << "498,08";
    }

    void strgC()
    {
        QFETCH(QString, fokus);
        QFETCH(bool, auswahl);
        QFETCH(QString, erwartet);
        setzeTexte(zeilen(*rechner), QStringLiteral("49 18 21 8 27 11 52 31 0 13 24 0"));
        QCOMPARE(berechne(), QStringLiteral("498,08"));
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QWidget* ziel = rechner->findChild<QWidget*>(fokus);
        QVERIFY(ziel);
        QApplication::setActiveWindow(rechner.get());
        QVERIFY(QTest::qWaitForWindowActive(rechner.get()));
        ziel->setFocus();
        QLineEdit* feld = qobject_cast<QLineEdit*>(ziel);
        if (auto* a = qobject_cast<QComboBox*>(ziel))
            feld = a->lineEdit();
        if (feld) {
            if (auswahl)
                feld->selectAll();
            else
                feld->deselect();
        }
        QTest::keyClick(ziel, Qt::Key_C, Qt::ControlModifier);
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        QCOMPARE(QGuiApplication::clipboard()->text(), erwartet);
    }
};

QTEST_MAIN(TestZwischenablage)
#include "test_zwischenablage.moc"
