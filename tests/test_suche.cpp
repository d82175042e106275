// SPDX-License-Identifier: GPL-3.0-or-later
// The search window and what the calculator does with a place: typing,
// the arrow keys, Enter for the focused row, the buttons for either row,
// and the names on the map and in the copied line while a row holds its
// place unchanged.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Kartenfenster.h"
#include "Landkarte.h"
#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Suchfenster.h"
#include "Unit1.h"
#include "Winkeltext.h"

#include <QClipboard>
#include <QtTest>

#include <optional>

using namespace grosskreis;
using grosskreis::karte::Kartenfenster;
using rechner::Rechnermenue;
using rechner::TForm1;
using suche::Suchfenster;
using testhilfe::druecke;

namespace {

// The six texts pasting puts into a row for `ort`, von row order.
QStringList zeilentexte(const Ort& ort)
{
    QStringList t;
    for (const double grad : {ort.position.breite, ort.position.laenge})
        for (const std::string& teil : auswahltexte(grad, ","))
            t << QString::fromStdString(teil);
    return t;
}

} // namespace

class TestSuche : public QObject {
    Q_OBJECT

    QStringList meldungen;
    std::optional<testhilfe::Meldungsfang> fang;
    std::unique_ptr<TForm1> rechner;
    Rechnermenue* menue = nullptr;

    QStringList von() const { return testhilfe::texte(testhilfe::zeilen(*rechner)).mid(0, 6); }
    QStringList nach() const { return testhilfe::texte(testhilfe::zeilen(*rechner)).mid(6, 6); }

    // Ctrl+F in the calculator, with the focus on `fokus`; the search window
    // once its places are ready.
    Suchfenster* oeffneSuche(QWidget* fokus)
    {
        druecke(fokus, Qt::Key_F, Qt::ControlModifier);
        auto* suche = static_cast<Suchfenster*>(menue->suchfenster());
        if (!suche || !QTest::qWaitForWindowExposed(suche))
            return nullptr;
        return QTest::qWaitFor([suche] { return suche->bereit(); }, 20000) ? suche : nullptr;
    }
    // Key by key, as typed; QTest's own typing knows ASCII only.
    void tippe(Suchfenster* suche, const QString& text)
    {
        suche->suchfeld->clear();
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(suche->suchfeld, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, suche->suchfeld, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    void waehle(const QString& text, bool nach)
    {
        Suchfenster* suche = oeffneSuche(rechner->BerechneB);
        QVERIFY(suche);
        tippe(suche, text);
        QTest::mouseClick(nach ? suche->nachB : suche->vonB, Qt::LeftButton);
    }
    QString berechneUndKopiere()
    {
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        druecke(rechner->BerechneB, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QGuiApplication::clipboard()->text();
    }
    Kartenfenster* karte()
    {
        druecke(rechner->BerechneB, Qt::Key_K, Qt::ControlModifier);
        return static_cast<Kartenfenster*>(menue->kartenfenster());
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
        rechner = testhilfe::zeigeRechner();
        menue = richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
    }
    void cleanup()
    {
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        rechner.reset();
    }

    void tippenUndPfeiltasten()
    {
        Suchfenster* suche = oeffneSuche(rechner->BerechneB);
        QVERIFY(suche);
        QCOMPARE(suche->windowTitle(), QStringLiteral("Ort suchen"));
        QVERIFY(suche->suchfeld->hasFocus());
        tippe(suche, QStringLiteral("Sydney"));
        QVERIFY(suche->trefferliste->count() >= 2);
        QCOMPARE(suche->trefferliste->item(0)->text(), QStringLiteral("Sydney, New South Wales, Australien"));
        QCOMPARE(suche->trefferliste->item(1)->text(), QStringLiteral("Sydney, Nova Scotia, Kanada"));
        QCOMPARE(suche->trefferliste->currentRow(), 0);
        // The arrows move through the list, the text stays in the field.
        QTest::keyClick(suche->suchfeld, Qt::Key_Down);
        QCOMPARE(suche->trefferliste->currentRow(), 1);
        QTest::keyClick(suche->suchfeld, Qt::Key_Up);
        QCOMPARE(suche->trefferliste->currentRow(), 0);
        QCOMPARE(suche->suchfeld->text(), QStringLiteral("Sydney"));

        tippe(suche, QStringLiteral("Xyzzy"));
        QCOMPARE(suche->trefferliste->count(), 0);
        QCOMPARE(suche->hinweisL->text(), QStringLiteral("Kein Ort gefunden"));
        QVERIFY(!suche->vonB->isEnabled());
        QCOMPARE(suche->quelleL->text(), QStringLiteral("Orte: GeoNames, Flughäfen: OurAirports"));
    }

    // German names and the data's own match in every locale (test_suche_c
    // runs this under LC_ALL=C with LANGUAGE=fr), and typing still finds the
    // places whose words begin so, and the program's own labels.
    void deutscheNamenUndWortanfaenge()
    {
        Suchfenster* suche = oeffneSuche(rechner->BerechneB);
        QVERIFY(suche);
        const std::pair<QString, QString> faelle[] = {
            {QStringLiteral("Wien"), QStringLiteral("Wien, Wien, Österreich")},
            {QStringLiteral("Vienna"), QStringLiteral("Wien, Wien, Österreich")},
            {QStringLiteral("Wi"), QStringLiteral("Wien, Wien, Österreich")},
            {QStringLiteral("Kair"), QStringLiteral("Kairo, Cairo Governorate, Ägypten")},
            {QStringLiteral("Kairo"), QStringLiteral("Kairo, Cairo Governorate, Ägypten")},
            {QStringLiteral("Peking"), QStringLiteral("Peking, Beijing Municipality, China")},
            {QStringLiteral("Muench"), QStringLiteral("München, Bayern, Deutschland")},
            {QStringLiteral("Sydney, Kan"), QStringLiteral("Sydney, Nova Scotia, Kanada")},
            {QStringLiteral("Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland"),
             QStringLiteral("Frankfurt Airport (FRA/EDDF), Frankfurt am Main, Deutschland")},
        };
        for (const auto& [text, erwartet] : faelle) {
            tippe(suche, text);
            QVERIFY2(suche->trefferliste->count() > 0, qPrintable(text));
            QCOMPARE(suche->trefferliste->item(0)->text(), erwartet);
        }
    }

    // Enter takes the place for the row whose selector has the focus, "von"
    // otherwise, as pasting does, and closes the window.
    void enterFuelltDieZeileMitFokus_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("nach");
        QTest::newRow("Knopf") << "BerechneB" << false;
        QTest::newRow("von-Auswahl") << "vOLm_CB" << false;
        QTest::newRow("nach-Auswahl") << "nNB_CB" << true;
    }
    void enterFuelltDieZeileMitFokus()
    {
        QFETCH(QString, fokus);
        QFETCH(bool, nach);
        const QStringList vonVorher = von(), nachVorher = nach ? QStringList() : this->nach();
        Suchfenster* suche = oeffneSuche(rechner->findChild<QWidget*>(fokus));
        QVERIFY(suche);
        tippe(suche, QStringLiteral("Köln"));
        QTest::keyClick(suche->suchfeld, Qt::Key_Return);
        QVERIFY(!suche->isVisible());
        const QStringList koeln = zeilentexte(*ortsverzeichnis().bester("Köln"));
        QCOMPARE(koeln.mid(0, 3), QStringList({"50", "55", "59,988"}));
        QCOMPARE(nach ? this->nach() : von(), koeln);
        // The other row stays as it was.
        if (nach)
            QCOMPARE(von(), vonVorher);
        else
            QCOMPARE(this->nach(), nachVorher);
    }

    void kartenbeschriftungUndKopierteZeile()
    {
        waehle(QStringLiteral("Speyer"), false);
        waehle(QStringLiteral("Berlin"), true);
        // Southern and western parts are negative, as pasting writes them.
        QCOMPARE(nach(), zeilentexte(*ortsverzeichnis().bester("Berlin")));
        const QString zeile = berechneUndKopiere();
        QCOMPARE(zeile, QStringLiteral("Speyer (49° 19′ 14,988″ N, 8° 25′ 51,996″ E) → Berlin "
                                       "(52° 31′ 27,732″ N, 13° 24′ 37,908″ E): 499,03 km, Kurs 42,5°"));
        const QString csv =
            QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv")));
        QVERIFY2(csv.contains(QStringLiteral(
                     ",\"Speyer, Rheinland-Pfalz, Deutschland\",\"Berlin, Berlin, Deutschland\",")),
                 qPrintable(csv));

        Kartenfenster* k = karte();
        QVERIFY(k);
        QCOMPARE(k->karte->vonName(), QStringLiteral("Speyer"));
        QCOMPARE(k->karte->nachName(), QStringLiteral("Berlin"));
        QCOMPARE(k->orteL->text(), QStringLiteral("Speyer → Berlin"));
        // The route saved for a chart plotter names its ends the same way.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        k->speichereRoute(ordner.filePath(QStringLiteral("route.gpx")));
        QFile gpx(ordner.filePath(QStringLiteral("route.gpx")));
        QVERIFY(gpx.open(QIODevice::ReadOnly));
        const QByteArray inhalt = gpx.readAll();
        QVERIFY(inhalt.contains("<name>Speyer</name>"));
        QVERIFY(inhalt.contains("<name>Berlin</name>"));
        QVERIFY(!inhalt.contains("<name>von</name>"));

        // An airport by its code; swapping keeps each row's place.
        waehle(QStringLiteral("FRA"), true);
        menue->tauscheStartUndZiel();
        berechneUndKopiere();
        QCOMPARE(k->karte->vonName(), QStringLiteral("FRA"));
        QCOMPARE(k->karte->nachName(), QStringLiteral("Speyer"));
    }

    void vonHandGeaenderteZeileVerliertIhrenNamen()
    {
        waehle(QStringLiteral("Speyer"), false);
        waehle(QStringLiteral("Berlin"), true);
        berechneUndKopiere();
        Kartenfenster* k = karte();
        QVERIFY(k);
        QCOMPARE(k->karte->vonName(), QStringLiteral("Speyer"));

        rechner->vNBs_CB->setEditText(QStringLiteral("15"));
        const QString zeile = berechneUndKopiere();
        QVERIFY2(zeile.startsWith(QStringLiteral("49° 19′ 15″ N, 8° 25′ 51,996″ E → Berlin (")),
                 qPrintable(zeile));
        QCOMPARE(k->karte->vonName(), QString());
        QCOMPARE(k->karte->nachName(), QStringLiteral("Berlin"));
        QCOMPARE(k->orteL->text(), QStringLiteral("49° 19′ 15″ N, 8° 25′ 52″ E → Berlin"));

        // With no place left, the line and the map are as before places.
        rechner->nNBs_CB->setEditText(QStringLiteral("0"));
        QVERIFY(berechneUndKopiere().startsWith(QStringLiteral("von 49° 19′ 15″ N")));
        QVERIFY(k->orteL->isHidden());
    }
};

QTEST_MAIN(TestSuche)
#include "test_suche.moc"
