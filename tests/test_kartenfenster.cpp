// SPDX-License-Identifier: GPL-3.0-or-later
// The map window and how the calculator reaches it: the context menu, Ctrl+K
// and the ways to close, the route following the successful calculations
// only, the facts, and saving the picture, also where that must fail.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Gpxpruefung.h"
#include "Kartenfenster.h"
#include "Landkarte.h"
#include "Missweisung.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Rechnung.h"
#include "Unit1.h"
#include "Wegpunkte.h"
#include "Winkeltext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <optional>
#include <sys/statvfs.h>

using namespace grosskreis;
using rechner::Rechnermenue;
using rechner::TForm1;
using namespace grosskreis::karte;
using testhilfe::druecke;

namespace {

// What the screen shows of a widget: its window's pixels as last painted,
// not a fresh rendering, so a widget that missed a repaint shows its old
// picture.
QImage aufDemBildschirm(const QWidget* w)
{
    const QPoint ecke = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), ecke.x(), ecke.y(), w->width(), w->height())
        .toImage();
}

// The colour on the screen at a place of the map, in its logical pixels.
QColor farbeAuf(const QImage& bild, const karte::Ansicht& ansicht, QSize groesse, const Punkt& p)
{
    const QPointF ort = karte::projiziere(ansicht, groesse, p.laenge, p.breite);
    return bild.pixelColor((ort * bild.devicePixelRatio()).toPoint());
}

} // namespace

class TestKartenfenster : public QObject {
    Q_OBJECT

    QStringList meldungen; // what would have gone into the error box
    std::optional<testhilfe::Meldungsfang> fang;
    std::unique_ptr<TForm1> rechner;
    Rechnermenue* menue = nullptr;

    void berechne(const QString& texte)
    {
        testhilfe::setzeTexte(testhilfe::auswahlen(*rechner), texte);
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
    }
    Kartenfenster* oeffneKarte()
    {
        druecke(rechner.get(), Qt::Key_K, Qt::ControlModifier);
        auto* karte = static_cast<Kartenfenster*>(menue->kartenfenster());
        if (karte) [[maybe_unused]]
            const bool sichtbar = QTest::qWaitForWindowExposed(karte);
        return karte;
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
    void cleanup() { rechner.reset(); }

    // --- Reaching the map ----------------------------------------------------

    void kontextmenue_data()
    {
        QTest::addColumn<QString>("wo"); // the control right-clicked, or the window itself
        QTest::addColumn<bool>("unserMenue");
        QTest::newRow("Hintergrund") << "Form1" << true;
        QTest::newRow("Beschriftung") << "Label4" << true;
        QTest::newRow("Beschriftung-im-Panel") << "Label6" << true;
        QTest::newRow("Panel") << "Panel1" << true;
        QTest::newRow("Knopf") << "BerechneB" << true;
        // The edit fields keep their own edit menus.
        QTest::newRow("Ergebnisfeld") << "Ergebnis" << false;
        QTest::newRow("Auswahlfeld") << "vNB_CB" << false;
    }

    void kontextmenue()
    {
        QFETCH(QString, wo);
        QFETCH(bool, unserMenue);
        QWidget* ziel = wo == rechner->objectName() ? rechner.get() : rechner->findChild<QWidget*>(wo);
        QVERIFY(ziel);
        QWidget* empfaenger = ziel;
        if (auto* auswahl = qobject_cast<QComboBox*>(ziel))
            empfaenger = auswahl->lineEdit();
        // Opened the way the desktop opens it: as an event sent to the
        // control under the pointer, passed on to its parents if it declines.
        const QPoint ort(3, 3);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, ort, empfaenger->mapToGlobal(ort));
        // Menus of edit fields run their own event loop; close them from it.
        QTimer::singleShot(200, [] {
            if (QWidget* offen = QApplication::activePopupWidget())
                offen->close();
        });
        QApplication::sendEvent(empfaenger, &ereignis);
        QMenu* menu = menue->menue();
        QCOMPARE(menu->isVisible(), unserMenue);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Karte und Details…"));
        QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        menu->close();
    }

    void strgKOeffnetHebtUndSchliesst_data()
    {
        QTest::addColumn<QString>("fokus");  // where Ctrl+K is pressed
        QTest::addColumn<int>("schliessen"); // the key that closes the map
        QTest::addColumn<int>("mit");        // its modifier
        QTest::newRow("Knopf-Escape") << "BerechneB" << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Auswahlfeld-Strg+W") << "nOL_CB" << int(Qt::Key_W) << int(Qt::ControlModifier);
        QTest::newRow("Kursfeld-Escape") << "erg_E" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }

    void strgKOeffnetHebtUndSchliesst()
    {
        QFETCH(QString, fokus);
        QFETCH(int, schliessen);
        QFETCH(int, mit);
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        QWidget* ziel = rechner->findChild<QWidget*>(fokus);
        if (auto* auswahl = qobject_cast<QComboBox*>(ziel))
            ziel = auswahl->lineEdit();
        const QString text =
            qobject_cast<QLineEdit*>(ziel) ? qobject_cast<QLineEdit*>(ziel)->text() : QString();
        if (auto* feld = qobject_cast<QLineEdit*>(ziel))
            feld->setCursorPosition(0);

        druecke(ziel, Qt::Key_K, Qt::ControlModifier);
        auto* karte = static_cast<Kartenfenster*>(menue->kartenfenster());
        QVERIFY(karte);
        QVERIFY(QTest::qWaitForWindowExposed(karte));
        QVERIFY(!karte->isModal());
        QCOMPARE(karte->windowTitle(), QStringLiteral("Großkreis – Karte und Details"));
        QVERIFY(karte->hatBerechnung());
        // The edit field did not take Ctrl+K as "delete to the end".
        if (auto* feld = qobject_cast<QLineEdit*>(ziel))
            QCOMPARE(feld->text(), text);

        // A second Ctrl+K brings the same window to the front.
        druecke(rechner.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(menue->kartenfenster(), karte);
        QTRY_VERIFY(karte->isActiveWindow());

        druecke(karte->karte, schliessen, Qt::KeyboardModifiers(mit));
        QVERIFY(!karte->isVisible());
        QVERIFY(rechner->isVisible());
        // And once more, with the route still there.
        QCOMPARE(oeffneKarte(), karte);
        QVERIFY(karte->isVisible());
        QVERIFY(karte->hatBerechnung());
        QVERIFY(meldungen.isEmpty());
    }

    void schliessfeldSchliesstNurDieKarte()
    {
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QVERIFY(karte->close());
        QVERIFY(!karte->isVisible());
        QVERIFY(rechner->isVisible());
    }

    void vorDerErstenBerechnung()
    {
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QVERIFY(!karte->hatBerechnung());
        QCOMPARE(karte->hinweisL->text(), QStringLiteral("Noch keine Berechnung – „Berechne“ drücken."));
        QVERIFY(karte->hinweisL->isVisible());
        QVERIFY(!karte->bildSpeichernA->isEnabled());
        // A failure does not change that; a success shows at once.
        berechne(QStringLiteral("49 18 21 49 18 21 8 27 11 8 27 11"));
        QCOMPARE(meldungen, QStringList{QStringLiteral("Ungültige Gleitkommaoperation.")});
        QVERIFY(!karte->hatBerechnung());
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        QVERIFY(karte->hatBerechnung());
        QCOMPARE(karte->entfernungL->text(), QStringLiteral("498,08 km"));
    }

    // --- What it shows ---------------------------------------------------------

    void zeigtDieLetzteErfolgreicheBerechnung()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        const QLabel* const felder[] = {
            karte->entfernungL,    karte->seemeilenL,      karte->landmeilenL,     karte->anfangskursL,
            karte->endkursL,       karte->scheitelBreiteL, karte->scheitelLaengeL, karte->scheitelHinweisL,
            karte->wgsEntfernungL, karte->wgsUnterschiedL, karte->wgsAnfangskursL, karte->wgsEndkursL};
        const auto texte = [&] {
            QStringList t;
            for (const QLabel* feld : felder)
                t << feld->text();
            return t;
        };
        const QStringList speyerBerlin = QString::fromUtf8("498,08 km|268,94 NM|309,49 mi|42,27°|46,11°|"
                                                           "63° 59′ 14″ N|63° 52′ 42″ E|nicht auf der Route|"
                                                           "498,42 km|+0,07 %|42,35°|46,19°")
                                             .split(QLatin1Char('|'));
        QCOMPARE(texte(), speyerBerlin);
        // The same texts as the calculator's fields, with their units.
        QCOMPARE(karte->entfernungL->text(), rechner->Ergebnis->text() + QStringLiteral(" km"));
        QCOMPARE(karte->anfangskursL->text(), rechner->erg_E->text() + QStringLiteral("°"));
        // Every fact can be selected and copied, with the mouse and the keyboard.
        for (const QLabel* feld : felder)
            QCOMPARE(feld->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

        const auto route = *karte->karte->route();
        const auto ansicht = karte->karte->ansicht();
        for (const char* falsch : {"49 18 21 49 18 21 8 27 11 8 27 11", "49 x 21 52 31 0 8 27 11 13 24 0",
                                   "49 1E400 0 52 31 0 8 27 11 13 24 0"}) {
            berechne(QString::fromLatin1(falsch));
            QCOMPARE(meldungen.size(), 1);
            meldungen.clear();
            QCOMPARE(karte->karte->route()->von, route.von);
            QCOMPARE(karte->karte->route()->nach, route.nach);
            QCOMPARE(karte->karte->ansicht(), ansicht);
            QCOMPARE(texte(), speyerBerlin);
        }

        // Tokio - San Francisco: a new route at once, and no comparison
        // missing.
        berechne(QStringLiteral("35 41 0 37 47 0 139 41 0 -122 -25 0"));
        QVERIFY(meldungen.isEmpty());
        QVERIFY(std::abs(karte->karte->route()->nach.laenge - -122.416667) < 1e-5);
        QCOMPARE(karte->endkursL->text(), QStringLiteral("123,35°"));
        QCOMPARE(karte->scheitelHinweisL->text(), QStringLiteral("auf der Route"));
        QVERIFY(karte->wgsEntfernungL->isVisible());
        QVERIFY(!karte->wgsHinweisL->isVisible());

        QVERIFY(!karte->routenHinweisL->isVisible());

        // Antipodes: the facts say why there is no course.
        berechne(QStringLiteral("0 0 0 0 0 0 0 0 0 180 0 0"));
        QCOMPARE(rechner->erg_E->text(), QStringLiteral("270"));
        QCOMPARE(karte->anfangskursL->text(), QStringLiteral("beliebig"));
        QVERIFY(karte->routenHinweisL->isVisible());
        QVERIFY(karte->routenHinweisL->text().startsWith(QStringLiteral("Start und Ziel sind Gegenpunkte")));
        QVERIFY(karte->karte->route()->gegenpunkte);

        // Nearly antipodal: the comparison, and below it why its courses
        // are so far from the sphere's.
        berechne(QStringLiteral("0 0 0 0 0 0 0 0 0 179 30 0"));
        QCOMPARE(karte->anfangskursL->text(), QStringLiteral("90,00°"));
        QCOMPARE(karte->wgsAnfangskursL->text(), QStringLiteral("55,97°"));
        QVERIFY(karte->wgsAnfangskursL->isVisible());
        QVERIFY(karte->wgsHinweisL->isVisible());
        QVERIFY(karte->wgsHinweisL->text().startsWith(QStringLiteral("Fast Gegenpunkte")));
        QVERIFY(karte->wgsHinweisL->text().contains(QStringLiteral("34,03°")));

        // Beyond 90°: there is no ellipsoid to compare with, and it says so.
        berechne(QStringLiteral("95 0 0 0 0 0 10 0 0 0 0 0"));
        QVERIFY(!karte->wgsEntfernungL->isVisible());
        QVERIFY(karte->wgsHinweisL->isVisible());
        QVERIFY(karte->wgsHinweisL->text().startsWith(QStringLiteral("Kein Vergleich")));
    }

    // Along a meridian the route turned round has the same fitted view (its
    // labels to the right of either end): the map is drawn anew all the
    // same, the filled start marker now in the north.
    void umgekehrteRouteWirdNeuGezeichnet()
    {
        berechne(QStringLiteral("10 0 0 20 0 0 5 0 0 5 0 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Landkarte* k = karte->karte;
        const QColor route = karte::kartenfarben(k->palette()).route;
        const Punkt sued{10, 5}, nord{20, 5};
        const auto ist = [&](const Punkt& p) {
            const QColor c = farbeAuf(aufDemBildschirm(k), k->ansicht(), k->size(), p);
            return std::abs(c.red() - route.red()) + std::abs(c.green() - route.green()) +
                       std::abs(c.blue() - route.blue()) <
                   60;
        };
        QTRY_VERIFY(ist(sued) && !ist(nord));
        const auto ansicht = k->ansicht();

        berechne(QStringLiteral("20 0 0 10 0 0 5 0 0 5 0 0"));
        QCOMPARE(k->ansicht(), ansicht);
        QTRY_VERIFY(ist(nord) && !ist(sued));
        QCOMPARE(karte->anfangskursL->text(), QStringLiteral("180,00°"));
    }

    void ansichtFolgtTastenUndPos1()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Landkarte* k = karte->karte;
        const auto eingepasst = k->ansicht();
        druecke(k, Qt::Key_Plus);
        QCOMPARE(k->ansicht().massstab, eingepasst.massstab * 1.5);
        druecke(k, Qt::Key_Left);
        QVERIFY(k->ansicht().mitteLaenge < eingepasst.mitteLaenge);
        druecke(k, Qt::Key_Home);
        QCOMPARE(k->ansicht(), eingepasst);
        druecke(k, Qt::Key_Minus);
        QCOMPARE(k->ansicht().massstab, eingepasst.massstab / 1.5);
        QTest::mouseDClick(k, Qt::LeftButton);
        QCOMPARE(k->ansicht(), eingepasst);
    }

    // Behind the calculator the map keeps its route's colour, also where the
    // style greys out an inactive window's accent.
    void inaktivBleibtDieRouteFarbig()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Landkarte* k = karte->karte;
        QPalette farben = k->palette();
        farben.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 0));
        farben.setColor(QPalette::Inactive, QPalette::Highlight, QColor(128, 128, 128));
        k->setPalette(farben);
        QApplication::setActiveWindow(rechner.get());
        QTRY_VERIFY(!karte->isActiveWindow());
        k->update();
        const Punkt speyer{49.305833, 8.453056};
        QTRY_COMPARE(farbeAuf(aufDemBildschirm(k), k->ansicht(), k->size(), speyer), QColor(200, 0, 0));
    }

    // Tab goes from the map through the waypoint panel and the facts shown
    // to the buttons and back; a fact arrives selected, and the map shows
    // when it has the focus.
    void tabReihenfolgeUndFokusrahmen()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Landkarte* k = karte->karte;
        QApplication::setActiveWindow(karte);
        QVERIFY(QTest::qWaitForWindowActive(karte));
        k->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(k->hasFocus());
        const QColor akzent = k->palette().color(QPalette::Highlight);
        QCOMPARE(aufDemBildschirm(k).pixelColor(1, k->height() / 2), akzent);

        const QStringList erwartet{"teilungC",         "loxodromeK",
                                   "tabelleT",         "entfernungL",
                                   "seemeilenL",       "landmeilenL",
                                   "anfangskursL",     "endkursL",
                                   "scheitelBreiteL",  "scheitelLaengeL",
                                   "scheitelHinweisL", "loxodromeL",
                                   "ersparnisL",       "missweisungL",
                                   "wgsEntfernungL",   "wgsUnterschiedL",
                                   "wgsAnfangskursL",  "wgsEndkursL",
                                   "wgsLoxodromeL",    "wgsErsparnisL",
                                   "umkreisE",         "umkreisEinheitCB",
                                   "routeSpeichernB",  "speichernB",
                                   "schliessenB",      "karte"};
        QStringList folge;
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* fokus = QApplication::focusWidget();
            folge << fokus->objectName();
            if (auto* fakt = qobject_cast<QLabel*>(fokus))
                QCOMPARE(fakt->selectedText(), fakt->text());
        }
        QCOMPARE(folge, erwartet);
        // Left behind, a fact keeps no selection; the map without the
        // focus has no frame.
        QVERIFY(!karte->entfernungL->hasSelectedText());
        QTest::keyClick(k, Qt::Key_Tab);
        QTRY_VERIFY(aufDemBildschirm(k).pixelColor(1, k->height() / 2) != akzent);
    }

    // --- Saving the picture --------------------------------------------------

    void speichern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "route.png";
        QTest::newRow("SVG") << "route.svg";
        QTest::newRow("PNG-gross-geschrieben") << "ROUTE.PNG";
    }

    // Through Ctrl+S and the file choice: the picture reads back, at the
    // map's size.
    void speichern()
    {
        QFETCH(QString, name);
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(name);
        QString vorschlag;
        const auto alt = Kartenfenster::setzeDateiwahl([&](QWidget*, const QString& v) {
            vorschlag = v;
            return datei;
        });
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier);
        Kartenfenster::setzeDateiwahl(alt);
        QCOMPARE(meldungen, QStringList());
        QCOMPARE(QFileInfo(vorschlag).fileName(), QStringLiteral("route.png"));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{name});

        const QSize groesse = karte->karte->size();
        if (bildformatFuer(name) == Bildformat::Png) {
            const QImage bild(datei);
            QCOMPARE(bild.size(), groesse * karte->devicePixelRatioF());
        } else {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            QVERIFY(xml.readNextStartElement());
            QCOMPARE(xml.name(), QStringLiteral("svg"));
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QSvgRenderer leser(datei);
            QVERIFY(leser.isValid());
            QCOMPARE(leser.viewBox().size(), groesse);
        }
    }

    void speichernScheitert_data()
    {
        QTest::addColumn<QString>("wohin"); // %1: a temporary folder holding the file "datei"
        QTest::addColumn<QString>("grund");
        // Paths no one may write, root included. The system's reasons come
        // in the user's language, as Qt words them.
        QTest::newRow("unter-einer-Datei") << "%1/datei/route.png" << qt_error_string(ENOTDIR);
        QTest::newRow("fehlender-Ordner") << "%1/fehlt/route.png" << qt_error_string(ENOENT);
        QTest::newRow("im-proc-Dateisystem") << "/proc/route.png"
                                             << "";
        QTest::newRow("falsche-Endung") << "%1/route.jpg"
                                        << "Nur PNG (.png) und SVG (.svg) sind möglich";
    }

    // A failed save reports its reason and leaves nothing behind.
    void speichernScheitert()
    {
        QFETCH(QString, wohin);
        QFETCH(QString, grund);
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(QStringLiteral("datei")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        const QString ziel = wohin.contains(QLatin1String("%1")) ? wohin.arg(ordner.path()) : wohin;

        const auto alt = Kartenfenster::setzeDateiwahl([&](QWidget*, const QString&) { return ziel; });
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier);
        Kartenfenster::setzeDateiwahl(alt);

        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].startsWith(
                     QStringLiteral("Das Bild „%1“ konnte nicht gespeichert werden: ").arg(ziel)),
                 qPrintable(meldungen[0]));
        QVERIFY2(meldungen[0].contains(grund), qPrintable(meldungen[0]));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("datei")});
        QVERIFY(!QFileInfo::exists(ziel));
        QVERIFY(karte->isVisible());
    }

    // Runs only where the test wrapper mounted a tiny tmpfs at
    // GROSSKREIS_VOLL: a full disk must not produce a truncated picture
    // nor replace an older one.
    void speichernAufVollemDatentraeger_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "route.png";
        QTest::newRow("SVG") << "route.svg";
        QTest::newRow("GPX") << "route.gpx";
    }

    void speichernAufVollemDatentraeger()
    {
        QFETCH(QString, name);
        const QString voll = qEnvironmentVariable("GROSSKREIS_VOLL");
        if (voll.isEmpty())
            QSKIP("kein kleines tmpfs (läuft über tests/dateisystem.sh)");
        berechne(QStringLiteral("35 41 0 37 47 0 139 41 0 -122 -25 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        const QString ziel = QDir(voll).filePath(name);
        {
            QFile alt(ziel);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("altes Bild");
        }
        // Fill the file system up to 4 KiB, less than any picture.
        struct statvfs fs {};
        QCOMPARE(statvfs(voll.toLocal8Bit().constData(), &fs), 0);
        const qint64 frei = static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize);
        {
            QFile fueller(QDir(voll).filePath(QStringLiteral("fueller")));
            QVERIFY(fueller.open(QIODevice::WriteOnly));
            if (frei > 4096)
                fueller.write(QByteArray(frei - 4096, 'x'));
        }

        meldungen.clear();
        plattform::behandle([&] {
            if (name.endsWith(QLatin1String(".gpx")))
                karte->speichereRoute(ziel);
            else
                karte->speichereBild(ziel);
        });
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].contains(qt_error_string(ENOSPC)), qPrintable(meldungen[0]));
        QCOMPARE(QDir(voll).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("fueller"), name}));
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), QByteArray("altes Bild"));
        QFile::remove(QDir(voll).filePath(QStringLiteral("fueller")));
        QFile::remove(ziel);
    }

    void bildformatNachEndung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("png") << "/a/route.png" << int(Bildformat::Png);
        QTest::newRow("SVG-gross") << "karte.SVG" << int(Bildformat::Svg);
        QTest::newRow("Punkt-im-Ordner") << "/a.svg/route" << -1;
        QTest::newRow("jpg") << "route.jpg" << -1;
        QTest::newRow("png-vor-gz") << "route.png.gz" << -1;
    }

    void bildformatNachEndung()
    {
        QFETCH(QString, datei);
        QFETCH(int, format);
        const auto f = bildformatFuer(datei);
        QCOMPARE(f ? int(*f) : -1, format);
    }

    // --- Sailing ---------------------------------------------------------------

    // Sydney - London: the table of every 10th meridian below the map, the
    // rhumb line's facts beside it; another division, nautical miles, the
    // check box and a route along a meridian.
    void wegpunktePanel()
    {
        berechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Wegpunkttafel* tafel = karte->wegpunkte;
        QVERIFY(tafel->isVisible());
        QCOMPARE(tafel->teilungC->currentText(), QStringLiteral("jeder 10. Meridian"));
        QVERIFY(!tafel->abstandS->isVisible());
        const QAbstractItemModel* modell = tafel->tabelleT->model();
        QCOMPARE(modell->rowCount(), 18);
        QCOMPARE(modell->headerData(3, Qt::Horizontal).toString(), QStringLiteral("ab Start\n(km)"));
        QCOMPARE(modell->index(1, 0).data().toString(), QStringLiteral("WP01"));
        QCOMPARE(modell->index(1, 1).data().toString(), QStringLiteral("32° 41,6′ S"));
        QCOMPARE(karte->loxodromeL->text(), QStringLiteral("17697,89 km, Kurs 302,48°"));
        QCOMPARE(karte->ersparnisL->text(), QStringLiteral("686,30 km (4,03 %)"));
        QCOMPARE(karte->wgsLoxodromeL->text(), QStringLiteral("17679,25 km, Kurs 302,34°"));
        QCOMPARE(karte->wgsErsparnisL->text(), QStringLiteral("690,96 km (4,07 %)"));
        QCOMPARE(karte->karte->segelroute()->wegpunkte.size(), std::size_t(16));
        QVERIFY(karte->karte->segelroute()->loxodromeZeigen);

        // Selected rows go to the clipboard as tab-separated lines under a
        // header, the decimal degrees beside each position.
        tafel->tabelleT->selectRow(1);
        tafel->tabelleT->selectionModel()->select(modell->index(2, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        tafel->tabelleT->setFocus();
        druecke(tafel->tabelleT, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "Punkt\tBreite\tBreite (°)\tLänge\tLänge (°)\tab Start (km)\tKurs (°)\tStrecke (km)\n"
                     "WP01\t32° 41,6′ S\t-32,693016\t150° 00,0′ E\t150,000000\t171,87\t322,27\t1617,63\n"
                     "WP02\t21° 11,9′ S\t-21,199119\t140° 00,0′ E\t140,000000\t1789,07\t325,81\t1915,92\n"));

        // Every 1000 NM: nine waypoints, distances in NM.
        tafel->teilungC->setCurrentIndex(tafel->teilungC->count() - 1);
        QVERIFY(tafel->abstandS->isVisible());
        tafel->abstandS->setValue(1000);
        QCOMPARE(modell->rowCount(), 11);
        QCOMPARE(modell->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Strecke\n(NM)"));
        QCOMPARE(modell->index(1, 3).data().toString(), QStringLiteral("1000,00"));
        QCOMPARE(karte->karte->segelroute()->wegpunkte.size(), std::size_t(9));
        tafel->loxodromeK->click();
        QVERIFY(!karte->karte->segelroute()->loxodromeZeigen);

        // Along a meridian there is no meridian to cross: it says so.
        tafel->teilungC->setCurrentIndex(3);
        QVERIFY(!tafel->hinweisL->isVisible());
        berechne(QStringLiteral("10 0 0 20 0 0 5 0 0 5 0 0"));
        QVERIFY(tafel->hinweisL->isVisible());
        QCOMPARE(modell->rowCount(), 2);
        QCOMPARE(karte->ersparnisL->text(), QStringLiteral("0,00 km (0,00 %)"));
    }

    // The magnetic variation for today at start and destination among the
    // facts, and each leg's magnetic course in the table after the columns
    // that are copied: the rhumb-line course less the variation at the point.
    void missweisungUndMwKurs()
    {
        berechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        const grosskreis::Missweisung mw(grosskreis::heute());
        const auto text = [](double grad) {
            return QString::fromStdString(grosskreis::missweisungText(grad, ","));
        };
        const grosskreis::Punkt sydney{-(33 + 52 / 60.0), 151.2}, london{51.5, -7 / 60.0};
        QCOMPARE(karte->missweisungL->text(),
                 QStringLiteral("Start %1, Ziel %2").arg(text(mw.bei(sydney)), text(mw.bei(london))));
        QVERIFY(karte->missweisungL->text().contains(
            QStringLiteral("° O, Ziel"))); // east of true north off Sydney
        QCOMPARE(karte->missweisungL->toolTip(),
                 QStringLiteral("WMM2025, ") +
                     QString::fromStdString(grosskreis::datumText(grosskreis::heute())));
        QVERIFY(karte->missweisungL->isVisible());
        QCOMPARE(karte->missweisungHinweisL->isVisible(), !grosskreis::imModell(grosskreis::heute()));
        QCOMPARE(karte->missweisungL->accessibleName(),
                 QStringLiteral("Missweisung heute: ") + karte->missweisungL->text());

        const QAbstractItemModel* modell = karte->wegpunkte->tabelleT->model();
        QCOMPARE(modell->columnCount(), 7);
        QCOMPARE(modell->headerData(6, Qt::Horizontal).toString(), QStringLiteral("mw. Kurs"));
        QVERIFY(modell->headerData(6, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("WMM2025")));
        for (int reihe = 0; reihe + 1 < modell->rowCount(); ++reihe) {
            const double kurs = QLocale(QLocale::German).toDouble(modell->index(reihe, 4).data().toString());
            const double mwKurs =
                QLocale(QLocale::German).toDouble(modell->index(reihe, 6).data().toString());
            const auto& p = karte->karte->segelroute()->wegpunkte;
            const grosskreis::Punkt ort = reihe == 0 ? sydney : p[static_cast<std::size_t>(reihe - 1)];
            QVERIFY2(std::abs(std::remainder(kurs - mw.bei(ort) - mwKurs, 360.0)) < 0.0051,
                     qPrintable(QString::number(reihe)));
        }
        QCOMPARE(modell->index(modell->rowCount() - 1, 6).data().toString(), QString());

        // Where the window is too narrow for it beside the other columns,
        // the magnetic course gives way; with room it comes back.
        QTableView* tabelle = karte->wegpunkte->tabelleT;
        QTRY_VERIFY(!tabelle->isColumnHidden(6));
        QVERIFY(!tabelle->horizontalScrollBar()->isVisible());
        karte->resize(karte->minimumSize());
        QTRY_VERIFY(tabelle->isColumnHidden(6));
        karte->resize(1200, 800);
        QTRY_VERIFY(!tabelle->isColumnHidden(6));
    }

    // From the map, Tab reaches the panel's controls, then the facts and
    // the buttons.
    void tabulatorDurchDieTafel()
    {
        berechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        karte->activateWindow();
        karte->karte->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(karte->karte));
        QList<QWidget*> folge{karte->karte};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (w == karte->karte)
                break;
            folge << w;
        }
        const QList<QWidget*> erwartet{karte->karte,
                                       karte->wegpunkte->teilungC,
                                       karte->wegpunkte->loxodromeK,
                                       karte->wegpunkte->tabelleT,
                                       karte->routeSpeichernB,
                                       karte->speichernB,
                                       karte->schliessenB};
        // In this order, whatever else the chain holds between them.
        qsizetype i = 0;
        for (QWidget* w : folge)
            if (i < erwartet.size() && w == erwartet[i])
                ++i;
        QVERIFY2(i == erwartet.size(), qPrintable(QStringLiteral("bis %1").arg(i)));
    }

    // Antipodes have no one route to sail: no waypoints, no rhumb line on
    // the map, nothing to save as GPX; the next route has them again.
    void gegenpunkteOhneSegelroute()
    {
        berechne(QStringLiteral("0 0 0 0 0 0 0 0 0 180 0 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Wegpunkttafel* tafel = karte->wegpunkte;
        QCOMPARE(tafel->tabelleT->model()->rowCount(), 0);
        QVERIFY(tafel->hinweisL->isVisible());
        QVERIFY(tafel->hinweisL->text().startsWith(u"Gegenpunkte"));
        QVERIFY(!karte->karte->segelroute());
        QVERIFY(!karte->routeSpeichernB->isEnabled());

        berechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        QVERIFY(tafel->tabelleT->model()->rowCount() > 2);
        QVERIFY(!tafel->hinweisL->isVisible());
        QVERIFY(karte->karte->segelroute());
        QVERIFY(karte->routeSpeichernB->isEnabled());
    }

    void routeAlsGpx_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("punkte"); // in the route, start and destination included
        QTest::newRow("Sydney-London") << "-33 -52 0 51 30 0 151 12 0 0 -7 0" << 18;
        // Across 180°: the waypoint on that meridian and the track's points
        // there are written at -180.
        QTest::newRow("Tokio-San-Francisco") << "35 41 0 37 47 0 139 41 0 -122 -25 0" << 12;
    }

    // "Route speichern…" (Ctrl+Shift+S) writes a GPX file that the schema
    // accepts and gpsbabel reads with the panel's points, and the great
    // circle as a track.
    void routeAlsGpx()
    {
        QFETCH(QString, texte);
        QFETCH(int, punkte);
        berechne(texte);
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("reise.gpx"));
        QString vorschlag;
        const auto alt = Kartenfenster::setzeDateiwahl([&](QWidget*, const QString& v) {
            vorschlag = v;
            return datei;
        });
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        Kartenfenster::setzeDateiwahl(alt);
        QCOMPARE(meldungen, QStringList());
        QCOMPARE(QFileInfo(vorschlag).fileName(), QStringLiteral("route.gpx"));

        const std::string pfad = datei.toStdString();
        const std::string schema = gpxpruefung::schemafehler(pfad);
        QVERIFY2(schema.empty(), schema.c_str());
        std::string fehler;
        const auto route = gpxpruefung::gelesenVonGpsbabel(pfad, "rte", fehler);
        QVERIFY2(fehler.empty(), fehler.c_str());
        const auto* modell = karte->wegpunkte->tabelleT->model();
        QCOMPARE(int(route.size()), punkte);
        QCOMPARE(modell->rowCount(), punkte);
        const Route gerechnet = testhilfe::gerechnet(texte.toStdString());
        const Wegpunkte wp = grosskreis::wegpunkte(gerechnet, Teilung{Teilung::Art::Meridiane, 10});
        for (int i = 0; i < punkte; ++i) {
            QCOMPARE(QString::fromStdString(route[std::size_t(i)].name),
                     modell->index(i, 0).data().toString());
            const Punkt& p = wp.punkte[std::size_t(i)].punkt;
            QVERIFY2(std::abs(route[std::size_t(i)].breite - p.breite) < 5e-7,
                     qPrintable(QStringLiteral("%1: %2 %3")
                                    .arg(i)
                                    .arg(route[std::size_t(i)].breite, 0, 'f', 7)
                                    .arg(p.breite, 0, 'f', 7)));
            QVERIFY(std::abs(std::remainder(route[std::size_t(i)].laenge - p.laenge, 360.0)) < 5e-7);
            QVERIFY(route[std::size_t(i)].laenge < 180);
        }
        const auto spur = gpxpruefung::gelesenVonGpsbabel(pfad, "trk", fehler);
        QVERIFY2(fehler.empty(), fehler.c_str());
        // A point at least every 10 km of the great circle.
        QVERIFY(spur.size() > gerechnet.entfernungRohKm() / 10);
        QVERIFY(std::abs(spur.front().breite - wp.punkte.front().punkt.breite) < 5e-7);
        QVERIFY(std::abs(spur.back().laenge - wp.punkte.back().punkt.laenge) < 5e-7);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(!inhalt.contains("lon=\"180\""));
        // The program is the file's creator; there is no link to anywhere.
        QVERIFY(inhalt.contains("creator=\"Großkreisrechner "));
        QVERIFY(!inhalt.contains("<link"));
    }

    // While the pointer is over the map its position shows in the corner,
    // in degrees and minutes; leaving the map or going beyond a pole hides
    // it. A saved picture never carries it.
    void zeigerortInDerEcke()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        Landkarte* k = karte->karte;
        QCOMPARE(k->zeigerort(), QString());
        const Punkt berlin = k->route()->nach;
        const QPoint pixel = projiziere(k->ansicht(), k->size(), berlin.laenge, berlin.breite).toPoint();
        QTest::mouseMove(k, pixel);
        const QPointF ort = ortAn(k->ansicht(), k->size(), pixel);
        QVERIFY(std::abs(ort.y() - berlin.breite) < 0.1);
        QCOMPARE(k->zeigerort(),
                 QString::fromStdString(dmText(ort.y(), true, ",") + "  " + dmText(ort.x(), false, ",")));
        QVERIFY(k->zeigerort().startsWith(u"52° 3"));
        const QLabel* ecke = k->findChild<QLabel*>(QStringLiteral("zeigerortL"));
        QVERIFY(ecke && ecke->isVisible());
        QVERIFY(ecke->geometry().right() < k->width() && ecke->geometry().top() < 20);
        const QByteArray mitZeiger = k->alsPng(1);

        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(k, &weg);
        QCOMPARE(k->zeigerort(), QString());
        QCOMPARE(k->alsPng(1), mitZeiger);
        // Beyond the north pole, with the view moved there.
        k->vergroessere(1e-9);
        const double pol = projiziere(k->ansicht(), k->size(), 0, 90).y();
        QVERIFY(pol > 2);
        QTest::mouseMove(k, QPoint(k->width() / 2, int(pol) - 2));
        QCOMPARE(k->zeigerort(), QString());
    }

    // The places chosen for the rows name the table's ends, the copied rows
    // and the files proposed; the next calculation without them drops them.
    void orteBenennenTafelUndDateien()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        karte->zeigeOrte(QStringLiteral("Speyer"), QStringLiteral("Berlin"));
        const QAbstractItemModel* modell = karte->wegpunkte->tabelleT->model();
        const int letzte = modell->rowCount() - 1;
        QCOMPARE(modell->index(0, 0).data().toString(), QStringLiteral("Speyer"));
        QCOMPARE(modell->index(1, 0).data().toString(), QStringLiteral("WP01"));
        QCOMPARE(modell->index(letzte, 0).data().toString(), QStringLiteral("Berlin"));
        const QStringList kopie = karte->wegpunkte->auswahlAlsText().split(u'\n');
        QVERIFY(kopie[1].startsWith(u"Speyer\t"));
        QVERIFY(kopie[letzte + 1].startsWith(u"Berlin\t"));

        QStringList vorschlaege;
        const auto alt = Kartenfenster::setzeDateiwahl([&](QWidget*, const QString& v) {
            vorschlaege << QFileInfo(v).fileName();
            return QString(); // cancelled
        });
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier);
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        druecke(karte->karte, Qt::Key_S, Qt::ControlModifier);
        Kartenfenster::setzeDateiwahl(alt);
        QCOMPARE(vorschlaege, QStringList({"Speyer-Berlin.gpx", "Speyer-Berlin.png", "route.png"}));
        QCOMPARE(modell->index(0, 0).data().toString(), QStringLiteral("von"));
        QCOMPARE(modell->index(letzte, 0).data().toString(), QStringLiteral("nach"));
    }

    void dateinameAusDenOrten_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("nach");
        QTest::addColumn<QString>("name");
        QTest::newRow("beide") << "Speyer"
                               << "Berlin"
                               << "Speyer-Berlin.gpx";
        QTest::newRow("Flughafen-und-Leerzeichen") << "FRA"
                                                   << "Frankfurt (Oder)"
                                                   << "FRA-Frankfurt (Oder).gpx";
        QTest::newRow("nur-das-Ziel") << ""
                                      << "Köln"
                                      << "von-Köln.gpx";
        QTest::newRow("keiner") << ""
                                << ""
                                << "route.gpx";
        QTest::newRow("Schraegstrich") << "Alba Iulia/Karlsburg"
                                       << "a:b*?"
                                       << "Alba Iulia_Karlsburg-a_b__.gpx";
    }

    void dateinameAusDenOrten()
    {
        QFETCH(QString, von);
        QFETCH(QString, nach);
        QFETCH(QString, name);
        QCOMPARE(dateiname(Ortsnamen{von, nach}, QStringLiteral("gpx")), name);
    }

    // As the picture: the reason in the box, nothing left behind.
    void routeSpeichernScheitert()
    {
        berechne(QStringLiteral("49 18 21 52 31 0 8 27 11 13 24 0"));
        Kartenfenster* karte = oeffneKarte();
        QVERIFY(karte);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("fehlt/route.gpx"));
        plattform::behandle([&] { karte->speichereRoute(datei); });
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0], QStringLiteral("Die Route „%1“ konnte nicht gespeichert werden: %2.")
                                   .arg(QDir::toNativeSeparators(datei), qt_error_string(ENOENT)));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_MAIN(TestKartenfenster)
#include "test_kartenfenster.moc"
