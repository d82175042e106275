// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, as Qt's accessibility gives it to AT-SPI:
// in every window every control a user can reach has a name of its own and
// the fields that need one a description; the facts are named with their
// values, the map described by the route. tests/zugang.sh checks the same
// through AT-SPI itself.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Infou.h"
#include "Kartenanzeige.h"
#include "Kursanzeige.h"
#include "Ortssuche.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <optional>

using namespace grosskreis;
using rechner::Rechnermenue;
using rechner::TForm1;

namespace {

QString zugangstext(QWidget* w, QAccessible::Text art)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(art) : QString();
}

// The parts of a combo box (its edit field and list) belong to it.
bool teilEinerAuswahl(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// The controls of a window a user reaches: shown, taking the focus.
QList<QWidget*> bedienelemente(QWidget* fenster)
{
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisibleTo(fenster) && w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
            !teilEinerAuswahl(w) && w->window() == fenster)
            liste << w;
    return liste;
}

// Every control's accessible name non-empty and its own.
void alleBenannt(QWidget* fenster)
{
    QHash<QString, QWidget*> namen;
    const QList<QWidget*> liste = bedienelemente(fenster);
    QVERIFY(!liste.isEmpty());
    for (QWidget* w : liste) {
        const QString name = zugangstext(w, QAccessible::Name).trimmed();
        QVERIFY2(!name.isEmpty(),
                 qPrintable(fenster->windowTitle() + QStringLiteral(": ") + w->objectName()));
        QVERIFY2(!namen.contains(name),
                 qPrintable(QStringLiteral("%1: %2 und %3 heißen „%4“")
                                .arg(fenster->windowTitle(), namen.value(name, w)->objectName(),
                                     w->objectName(), name)));
        namen.insert(name, w);
    }
}

} // namespace

class TestZugang : public QObject {
    Q_OBJECT

    QStringList meldungen;
    std::optional<testhilfe::Meldungsfang> fang;
    std::unique_ptr<TForm1> rechner;
    Rechnermenue* menue = nullptr;

private slots:
    void initTestCase()
    {
        plattform::richteAnwendungEin();
        fang.emplace(meldungen);
    }
    void cleanupTestCase() { fang.reset(); }

    void init()
    {
        rechner = testhilfe::zeigeRechner();
        menue = richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
    }
    void cleanup() { rechner.reset(); }

    // The twelve selectors by what they hold, not by their values, each
    // with a description; the results with theirs.
    void rechnerfenster()
    {
        alleBenannt(rechner.get());
        const testhilfe::Auswahlen zeilen = testhilfe::zeilen(*rechner);
        QStringList namen;
        for (QComboBox* a : zeilen) {
            namen << zugangstext(a, QAccessible::Name);
            QVERIFY(!zugangstext(a, QAccessible::Description).isEmpty());
        }
        QCOMPARE(namen, QStringList({"von: Breite, Grad", "von: Breite, Minuten", "von: Breite, Sekunden",
                                     "von: Länge, Grad", "von: Länge, Minuten", "von: Länge, Sekunden",
                                     "nach: Breite, Grad", "nach: Breite, Minuten", "nach: Breite, Sekunden",
                                     "nach: Länge, Grad", "nach: Länge, Minuten", "nach: Länge, Sekunden"}));
        // The value is what the field holds.
        QCOMPARE(zugangstext(rechner->vNB_CB, QAccessible::Value), QStringLiteral("49"));
        for (QLineEdit* ergebnis : {rechner->Ergebnis, rechner->erg_E})
            QVERIFY(!zugangstext(ergebnis, QAccessible::Description).isEmpty());
        // A combo box keeps its list and edit field as Qt's own has them.
        QAccessibleInterface* auswahl = QAccessible::queryAccessibleInterface(rechner->vNB_CB);
        QCOMPARE(auswahl->role(), QAccessible::ComboBox);
        QCOMPARE(auswahl->childCount(), 2);
        QCOMPARE(auswahl->child(1)->object(), rechner->vNB_CB->lineEdit());
        QCOMPARE(auswahl->indexOfChild(auswahl->child(0)), 0);
    }

    // The map window after Speyer - Berlin: its facts named with their
    // values, the map described by the route, the table by its columns.
    void kartenfenster()
    {
        testhilfe::setzeTexte(testhilfe::auswahlen(*rechner),
                              QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        menue->zeigeKarte();
        Kartenanzeige* karte = menue->kartenfenster();
        QVERIFY(QTest::qWaitForWindowExposed(karte));
        alleBenannt(karte);
        // The position clicked and the nearest airports.
        QWidget* flaeche = karte->findChild<QWidget*>(QStringLiteral("karte"));
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, flaeche->rect().center());
        for (QAction* a : flaeche->actions())
            if (a->text() == QStringLiteral("Nächste Flughäfen…"))
                a->trigger();
        QWidget* flughaefen = karte->findChild<QWidget*>(QStringLiteral("Flughafenliste"));
        QVERIFY(flughaefen);
        QVERIFY(QTest::qWaitForWindowExposed(flughaefen));
        alleBenannt(flughaefen);
        alleBenannt(karte);
        const QStringList namen = [&] {
            QStringList n;
            for (QWidget* w : bedienelemente(karte))
                n << zugangstext(w, QAccessible::Name);
            return n;
        }();
        QVERIFY(namen.contains(QStringLiteral("Entfernung auf der Kugel: 498,08 km")));
        QVERIFY(namen.contains(QStringLiteral("Endkurs auf dem Ellipsoid: 46,19°")));
        QWidget* bild = karte->findChild<QWidget*>(QStringLiteral("karte"));
        QCOMPARE(zugangstext(bild, QAccessible::Name), QStringLiteral("Karte"));
        QCOMPARE(zugangstext(bild, QAccessible::Description),
                 QStringLiteral("Großkreis von 49° 18′ 21″ N, 8° 27′ 11″ E nach 52° 31′ 0″ N, 13° 24′ 0″ E: "
                                "498,08 km, Anfangskurs 42,27°, Endkurs 46,11°."));
        // Named places name the ends.
        karte->zeigeOrte(QStringLiteral("Speyer"), QStringLiteral("Berlin"));
        QVERIFY(zugangstext(bild, QAccessible::Description)
                    .startsWith(
                        QStringLiteral("Großkreis von Speyer (49° 18′ 21″ N, 8° 27′ 11″ E) nach Berlin (")));
        QVERIFY(zugangstext(karte->findChild<QWidget*>(QStringLiteral("tabelleT")), QAccessible::Description)
                    .startsWith(QStringLiteral("Spalten: Punkt, Breite, Länge, ab Start (km)")));
        // Antipodes in words.
        testhilfe::setzeTexte(testhilfe::auswahlen(*rechner), QStringLiteral("0 0 0 0 0 0 0 0 0 180 0 0"));
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        QVERIFY(zugangstext(bild, QAccessible::Description).startsWith(QStringLiteral("Gegenpunkte ")));
        alleBenannt(karte);
    }

    // "Kurs und Entfernung": its fields, choices and buttons, the
    // destinations named with their values, with an answer and without.
    void kursfenster()
    {
        menue->zeigeKurs();
        QWidget* kurs = menue->kursfenster();
        QVERIFY(QTest::qWaitForWindowExposed(kurs));
        alleBenannt(kurs);
        kurs->findChild<QLineEdit*>(QStringLiteral("kursE"))->setText(QStringLiteral("45"));
        kurs->findChild<QLineEdit*>(QStringLiteral("entfernungE"))->setText(QStringLiteral("100"));
        alleBenannt(kurs);
        QVERIFY(
            zugangstext(kurs->findChild<QWidget*>(QStringLiteral("grosskreisEndkursL")), QAccessible::Name)
                .startsWith(QStringLiteral("Großkreis (Kugel), Endkurs: 45,")));
    }

    void suchfenster()
    {
        menue->sucheOrt();
        QWidget* suche = menue->suchfenster();
        QVERIFY(QTest::qWaitForWindowExposed(suche));
        alleBenannt(suche);
    }

    void infodialog()
    {
        info::Tinfof dialog(rechner.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        alleBenannt(&dialog);
    }

    void fehlerbox()
    {
        const auto box = plattform::fehlerbox(QStringLiteral("Ungültige Gleitkommaoperation"), rechner.get());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        alleBenannt(box.get());
    }
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
