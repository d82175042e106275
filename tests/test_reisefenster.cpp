// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Reise planen": its legs are core's berechneReise for the
// stations typed; opened with Ctrl+R from the calculator, its first leg is
// the calculator's answer; a station that cannot be read is marked and the
// other legs answered; stations are added, inserted, removed and moved from
// the keyboard; a journey saved as GPX opens again, and a file that cannot
// be read leaves the journey as it was.

#include "Anwendung.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Gpx.h"
#include "Missweisung.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Reisefenster.h"
#include "Reisekarte.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

using namespace grosskreis;
using namespace testhilfe;
using reise::Reisefenster;
namespace spalte = reise::spalte;

namespace {

Reisefenster* alsFenster(reise::Reiseanzeige* a)
{
    return static_cast<Reisefenster*>(a);
}

void setzeTexte(Reisefenster& f, const QStringList& texte)
{
    std::vector<reise::Stationsvorgabe> v;
    for (const QString& t : texte)
        v.push_back({t, std::nullopt, nullptr});
    f.setzeStationen(v);
}

QString zelle(const Reisefenster& f, int zeile, int s)
{
    return f.tabelle->item(zeile, s)->text();
}

QString km(double x)
{
    return QString::number(x, 'f', 2).replace(QLatin1Char('.'), QString::fromStdString(dezimaltrenner()));
}

Station station(const Punkt& p, const char* name)
{
    return {p, name, {}, {}};
}

} // namespace

class TestReisefenster : public QObject {
    Q_OBJECT

    QStringList meldungen;
    std::optional<Meldungsfang> fang;

private slots:
    void initTestCase()
    {
        plattform::richteAnwendungEin();
        fang.emplace(meldungen);
    }
    void cleanupTestCase() { fang.reset(); }
    void init() { meldungen.clear(); }

    // Every leg, with positions across 180° and over a pole, as core
    // computes it; the map holds every leg.
    void etappenWieDerKern()
    {
        Reisefenster f;
        setzeTexte(f, {"38.7 -9.14", "32.65 -16.91", "28.1 -15.42", "17.0 -61.77", "-17.5 178.25",
                       "-16.9 -179.5", "89 0", "80 180"});
        QVERIFY(f.reise());
        std::vector<Station> s{station({38.7, -9.14}, ""),   station({32.65, -16.91}, ""),
                               station({28.1, -15.42}, ""),  station({17.0, -61.77}, ""),
                               station({-17.5, 178.25}, ""), station({-16.9, -179.5}, ""),
                               station({89, 0}, ""),         station({80, 180}, "")};
        const Reise kern = berechneReise(s);
        QCOMPARE(f.reise()->etappen.size(), kern.etappen.size());
        for (std::size_t i = 0; i < kern.etappen.size(); ++i) {
            const int zeile = int(i) + 1;
            QCOMPARE(zelle(f, zeile, spalte::Etappe), km(kern.etappen[i].entfernungKm));
            QCOMPARE(zelle(f, zeile, spalte::Kurs), km(kern.etappen[i].route->fakten().anfangskurs));
            const Missweisung mw(heute());
            QCOMPARE(zelle(f, zeile, spalte::MwKurs),
                     km(mw.magnetischerKurs(kern.etappen[i].route->fakten().anfangskurs,
                                            kern.etappen[i].route->startpunkt())));
            QCOMPARE(zelle(f, zeile, spalte::Bisher), km(kern.etappen[i].bisherKm));
        }
        QVERIFY(f.gesamtL->text().contains(km(kern.gesamtKm) + QStringLiteral(" km")));
        QCOMPARE(f.karte->karte().routen().size(), kern.etappen.size());
        QVERIFY(zelle(f, 0, spalte::Etappe).isEmpty());
    }

    // An unknown station is marked with its message; the legs between the
    // others are still answered; at 10 km/h the arrivals follow.
    void unbekannteStation()
    {
        Reisefenster f;
        setzeTexte(f, {"0 0", "Xyzzyqq", "0 1", "0 2"});
        QVERIFY(!zelle(f, 1, spalte::Meldung).isEmpty());
        QCOMPARE(f.stationsindex(), (std::vector<int>{0, -1, 1, 2}));
        QVERIFY(!zelle(f, 2, spalte::Etappe).isEmpty());
        QVERIFY(!zelle(f, 3, spalte::Etappe).isEmpty());
        f.geschwindigkeitE->setText(QStringLiteral("10"));
        f.einheitCB->setCurrentIndex(1);
        const double km2 = f.reise()->etappen[0].entfernungKm + f.reise()->etappen[1].entfernungKm;
        const auto minuten = std::llround(km2 / 10 * 60);
        QCOMPARE(zelle(f, 3, spalte::Ankunft),
                 QStringLiteral("%1 h %2 min").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0')));
        f.abfahrtE->setText(QStringLiteral("2026-12-20T10:00"));
        QCOMPARE(zelle(f, 0, spalte::Ankunft), QStringLiteral("2026-12-20T10:00:00+00:00 (Zonenzeit 0)"));
        QVERIFY(meldungen.isEmpty());
    }

    // Append, insert, remove and move, from the keyboard.
    void stationenBearbeiten()
    {
        Reisefenster f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        setzeTexte(f, {"0 0", "0 1", "0 2"});
        f.tabelle->setCurrentCell(1, spalte::Station);
        druecke(f.tabelle, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(f.stationstexte(), QStringList({"0 0", "0 2", "0 1"}));
        QCOMPARE(f.tabelle->currentRow(), 2);
        druecke(f.tabelle, Qt::Key_Up, Qt::AltModifier);
        druecke(f.tabelle, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.stationstexte(), QStringList({"0 1", "0 0", "0 2"}));
        druecke(f.tabelle, Qt::Key_Up, Qt::AltModifier); // at the top: stays
        QCOMPARE(f.stationstexte(), QStringList({"0 1", "0 0", "0 2"}));
        f.tabelle->setCurrentCell(1, spalte::Station);
        druecke(f.tabelle, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.stationstexte(), QStringList({"0 1", "0 2"}));
        QCOMPARE(f.reise()->etappen.size(), std::size_t(1));
        f.tabelle->setCurrentCell(1, spalte::Station);
        druecke(f.tabelle, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.stationstexte(), QStringList({"0 1", "", "0 2"}));
        // The new row is being edited: a station typed there joins the journey.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0 5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(f.stationstexte(), QStringList({"0 1", "0 5", "0 2"}));
        QCOMPARE(f.reise()->etappen.size(), std::size_t(2));
        druecke(f.tabelle, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.stationstexte().size(), 4);
        QCOMPARE(f.tabelle->currentRow(), 3);
        QVERIFY(meldungen.isEmpty());
    }

    // Saved as GPX and opened again: the same legs. A broken, an empty and
    // a hostile file give their message and leave the journey.
    void speichernUndOeffnen()
    {
        QTemporaryDir ordner;
        Reisefenster f;
        setzeTexte(f, {"38.7 -9.14", "32.65 -16.91", "17.0 -61.77"});
        const Reise vorher = *f.reise();
        const QString pfad = ordner.filePath(f.vorgeschlagenerName());
        QCOMPARE(f.vorgeschlagenerName(), QStringLiteral("38.7 -9.14 – 17.0 -61.77.gpx"));
        f.speichereNach(pfad);

        Reisefenster g;
        g.oeffne(pfad);
        QCOMPARE(g.stationstexte().size(), 3);
        for (std::size_t i = 0; i < vorher.etappen.size(); ++i)
            QCOMPARE(g.reise()->etappen[i].entfernungKm, vorher.etappen[i].entfernungKm);

        const auto schreibe = [&](const char* name, const QByteArray& inhalt) {
            QFile d(ordner.filePath(QString::fromUtf8(name)));
            if (!d.open(QIODevice::WriteOnly) || d.write(inhalt) != inhalt.size())
                qFatal("cannot write %s", name);
            return d.fileName();
        };
        const QByteArray feindlich =
            "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"><name>&x;</name></wpt></gpx>";
        const QStringList kaputt = {schreibe("kaputt.gpx", "<gpx version=\"1.1\"><rte><rtept lat=\"1\""),
                                    schreibe("leer.gpx", ""), schreibe("feindlich.gpx", feindlich),
                                    ordner.filePath(QStringLiteral("fehlt.gpx"))};
        for (const QString& datei : kaputt) {
            const QStringList texte = g.stationstexte();
            bool geworfen = false;
            try {
                g.oeffne(datei);
            } catch (const Fehler& e) {
                geworfen = !e.meldung().empty();
            }
            QVERIFY2(geworfen, qPrintable(datei));
            QCOMPARE(g.stationstexte(), texte);
            QCOMPARE(g.reise()->etappen.size(), vorher.etappen.size());
        }
    }

    // A sailor's first journey: places by name, a position at sea, 6 kn
    // from Lisbon on a winter morning; saved and opened again, the same legs
    // and times.
    void ersteReise()
    {
        QTemporaryDir ordner;
        Reisefenster f;
        setzeTexte(f, {"Lissabon", "Funchal", "Las Palmas", "17.0 -61.77"});
        f.geschwindigkeitE->setText(QStringLiteral("6"));
        f.abfahrtE->setText(QStringLiteral("2026-12-20T10:00"));
        QVERIFY(f.reise() && f.reise()->vollstaendig());
        QCOMPARE(zelle(f, 0, spalte::Ankunft), QStringLiteral("2026-12-20T10:00:00+00:00 (Europe/Lisbon)"));
        QVERIFY2(zelle(f, 3, spalte::Ankunft).endsWith(QStringLiteral("−04:00 (Zonenzeit −4)")) ||
                     zelle(f, 3, spalte::Ankunft).endsWith(QStringLiteral("-04:00 (Zonenzeit −4)")),
                 qPrintable(zelle(f, 3, spalte::Ankunft)));
        // 6 kn over the whole way, by hand.
        const auto minuten = std::llround(f.reise()->gesamtKm / (6 * 1.852) * 60);
        QVERIFY(f.gesamtL->text().contains(QStringLiteral("Dauer %1 h %2 min")
                                               .arg(minuten / 60)
                                               .arg(minuten % 60, 2, 10, QLatin1Char('0'))));
        QCOMPARE(f.vorgeschlagenerName(), QStringLiteral("Lissabon – 17.0 -61.77.gpx"));
        const QString pfad = ordner.filePath(f.vorgeschlagenerName());
        f.speichereNach(pfad);

        Reisefenster g;
        g.oeffne(pfad);
        g.geschwindigkeitE->setText(QStringLiteral("6"));
        g.abfahrtE->setText(QStringLiteral("2026-12-20T10:00"));
        QCOMPARE(g.stationstexte().mid(0, 3),
                 QStringList({"Lissabon", "Funchal", "Las Palmas de Gran Canaria"}));
        for (int zeile = 1; zeile < 4; ++zeile)
            for (int s : {spalte::Etappe, spalte::Kurs, spalte::Bisher})
                QCOMPARE(zelle(g, zeile, s), zelle(f, zeile, s));
        QVERIFY(meldungen.isEmpty());
    }

    // The table copied as tab-separated text.
    void kopieren()
    {
        Reisefenster f;
        setzeTexte(f, {"0 0", "0 1"});
        const QStringList zeilen = f.tabellentext().split(QLatin1Char('\n'));
        QVERIFY(zeilen[0].startsWith(QStringLiteral("Station\tEtappe km\t")));
        QCOMPARE(zeilen[2].section(QLatin1Char('\t'), 1, 1), zelle(f, 1, spalte::Etappe));
    }

    // Ctrl+R in the calculator opens the window beside it with "von" and
    // "nach" as its stations, their leg the calculator's answer.
    void ausDemRechner()
    {
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
        setzeTexte(zeilen(*rechner), QStringLiteral("38 42 0 -9 8 24 17 0 36 -61 46 12"));
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        QVERIFY(menue->letzteBerechnung());
        druecke(rechner->vNB_CB->lineEdit(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(menue->reisefenster());
        Reisefenster* f = alsFenster(menue->reisefenster());
        QVERIFY(f->isVisible());
        QTRY_VERIFY(!f->frameGeometry().intersects(rechner->frameGeometry()));
        QCOMPARE(f->stationstexte().size(), 2);
        const Routenfakten rechnerFakten = menue->letzteBerechnung()->fakten();
        const Routenfakten fakten = f->reise()->etappen[0].route->fakten();
        QCOMPARE(fakten.entfernungKm, rechnerFakten.entfernungKm);
        QCOMPARE(fakten.anfangskurs, rechnerFakten.anfangskurs);
        QCOMPARE(fakten.endkurs, rechnerFakten.endkurs);
        QVERIFY(meldungen.isEmpty());
    }

    // Ctrl+R is no key a field or the platform claims for itself and no
    // other command's.
    void tasteFrei()
    {
        const QKeySequence taste(Qt::CTRL | Qt::Key_R);
        for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
            for (const QKeySequence& s : QKeySequence::keyBindings(QKeySequence::StandardKey(k)))
                QVERIFY2(s != taste, qPrintable(QString::number(k)));
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        int mit = 0;
        for (const QAction* a : menue->menue()->actions())
            if (a->shortcuts().contains(taste)) {
                ++mit;
                QCOMPARE(a->text(), QStringLiteral("Reise planen…"));
            }
        QCOMPARE(mit, 1);
    }
};

QTEST_MAIN(TestReisefenster)
#include "test_reisefenster.moc"
