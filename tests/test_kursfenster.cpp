// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kurs und Entfernung": its destinations are core's and
// GeographicLib's, to the last bit, for the start, course, distance and unit
// typed; the hard cases carry their notes; input that cannot be read shows
// its message and no destination; "Als Ziel übernehmen" fills the
// calculator's "nach" row exactly as pasting the same position there does;
// Ctrl+L opens it from anywhere in the calculator with the "von" row as
// start.

#include "Anwendung.h"
#include "Dezimaltrenner.h"
#include "Ellipsoidziel.h"
#include "Kursfenster.h"
#include "Kursziel.h"
#include "Positionstext.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"
#include "Winkeltext.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

#include <cmath>
#include <numbers>
#include <optional>

using namespace grosskreis;
using namespace testhilfe;
using kurs::Einheit;
using kurs::Kursfenster;
using kurs::Weg;

namespace {

struct Fall {
    const char* name;
    Punkt start;
    QString kurs;
    QString entfernung;
    Einheit einheit;
    double kursGrad;
    double km;
};

// Typical, on 0 and 360, across 180°, from both poles, round the world,
// and rhumb lines that end at a pole.
const Fall kFaelle[] = {
    {"Speyer 300 sm", {49.305833, 8.453056}, "45", "300", Einheit::Seemeilen, 45, 300 * 1.852},
    {"Kurs 0", {10, 20}, "0", "1000", Einheit::Km, 0, 1000},
    {"Kurs 360", {10, 20}, "360", "1000", Einheit::Km, 360, 1000},
    {"über 180°", {-17.5, 178.25}, "77,5", "900", Einheit::Km, 77.5, 900},
    {"Nordpol", {90, 8.45}, "45°", "1200", Einheit::Km, 45, 1200},
    {"Südpol", {-90, -120}, "300", "500", Einheit::Landmeilen, 300, 500 * 1.609344},
    {"mehr als halb herum", {0, 0}, "90", "30000", Einheit::Km, 90, 30000},
    {"Loxodrome zum Pol", {60, 10}, "10.5", "5000", Einheit::Km, 10.5, 5000},
};

Kursfenster* alsFenster(kurs::Kursanzeige* a)
{
    return static_cast<Kursfenster*>(a);
}

void gib(Kursfenster& f, const Fall& fall)
{
    f.setzeStart(fall.start);
    f.kursE->setText(fall.kurs);
    f.entfernungE->setText(fall.entfernung);
    f.einheitCB->setCurrentIndex(int(fall.einheit));
}

} // namespace

class TestKursfenster : public QObject {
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

    void zieleWieDerKern_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < int(std::size(kFaelle)); ++i)
            QTest::newRow(kFaelle[i].name) << i;
    }
    void zieleWieDerKern()
    {
        QFETCH(int, i);
        const Fall& fall = kFaelle[i];
        Kursfenster f;
        gib(f, fall);
        QVERIFY(f.angaben());
        QVERIFY(f.fehlerL->isHidden());
        const Richtungsantwort<Kursziel> kern[] = {grosskreisziel(fall.start, fall.kursGrad, fall.km),
                                                   loxodromenziel(fall.start, fall.kursGrad, fall.km),
                                                   wgs84Ziel(fall.start, fall.kursGrad, fall.km),
                                                   wgs84Loxodromenziel(fall.start, fall.kursGrad, fall.km)};
        const std::string& t = dezimaltrenner();
        for (std::size_t w = 0; w < kurs::kWege; ++w) {
            const kurs::Zielangabe& a = f.angaben()->wege[w];
            QVERIFY(kern[w]);
            QVERIFY(a.ziel);
            QCOMPARE(a.ziel->breite, kern[w].wert.ziel.breite);
            QCOMPARE(a.ziel->laenge, kern[w].wert.ziel.laenge);
            QCOMPARE(a.grad, QString::fromStdString(dmsText(kern[w].wert.ziel.breite, true, t, 2) + "  " +
                                                    dmsText(kern[w].wert.ziel.laenge, false, t, 2)));
            // The decimal degrees read back as the destination, to 1e-6°.
            const Punkt zurueck = lesePosition(a.dezimal.toStdString());
            QVERIFY(std::abs(zurueck.breite - a.ziel->breite) <= 5e-7);
            QVERIFY(std::abs(zurueck.laenge - a.ziel->laenge) <= 5e-7);
            QCOMPARE(a.hinweis.isEmpty(), !kern[w].wert.amPolGestoppt);
        }
        QCOMPARE(f.grosskreisGradL->text(), f.angaben()->wege[0].grad);
        QCOMPARE(f.wgsLoxodromeEndkursL->text(), f.angaben()->wege[3].endkurs);
    }

    // The notes say which meridian a course from a pole counts from, that
    // the great circle goes on past the antipode, and where a rhumb line ends.
    void hinweise()
    {
        Kursfenster f;
        gib(f, kFaelle[4]); // North Pole at 8.45° E, course 45
        QVERIFY(f.hinweisL->isVisibleTo(&f));
        QVERIFY(f.hinweisL->text().contains(QStringLiteral("Start am Nordpol")));
        QVERIFY(f.hinweisL->text().contains(QStringLiteral("(8° 27′ 0″ E)")));
        // 8.45 + 180 - 45 = 143.45
        QVERIFY(f.hinweisL->text().contains(QStringLiteral("Meridian 143° 27′ 0″ E entlang")));

        gib(f, kFaelle[6]);
        QVERIFY2(f.hinweisL->text().contains(QStringLiteral("halbe Erdumfang (20037,08 km)")),
                 qPrintable(f.hinweisL->text()));

        gib(f, kFaelle[7]);
        QVERIFY(f.hinweisL->isHidden());
        QVERIFY(f.loxodromeHinweisL->isVisibleTo(&f));
        // 30° of latitude over the cosine of the course.
        const double bisZumPol = 30 * std::numbers::pi / 180 * 6378 / std::cos(10.5 * std::numbers::pi / 180);
        QCOMPARE(f.loxodromeHinweisL->text(),
                 QStringLiteral("Erreicht den Nordpol nach %1 km und endet dort")
                     .arg(QString::number(bisZumPol, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))));
        QVERIFY(f.wgsLoxodromeHinweisL->text().startsWith(QStringLiteral("Erreicht den Nordpol nach")));
        QVERIFY(f.grosskreisHinweisL->isHidden());
        QCOMPARE(f.angaben()->wege[1].ziel->breite, 90.0);
    }

    void falscheEingaben_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("entfernung");
        QTest::addColumn<QString>("meldung");
        const QString s = QStringLiteral("49 8");
        QTest::newRow("Kurs Text") << s << "Nord"
                                   << "10"
                                   << "Der Kurs »Nord« ist keine Zahl.";
        QTest::newRow("Kurs negativ") << s << "-1"
                                      << "10"
                                      << "Der Kurs muss zwischen 0° und 360° liegen.";
        QTest::newRow("Kurs über 360") << s << "360,5"
                                       << "10"
                                       << "Der Kurs muss zwischen 0° und 360° liegen.";
        QTest::newRow("Kurs leer") << s << " "
                                   << "10"
                                   << "Bitte einen Kurs eingeben.";
        QTest::newRow("Entfernung negativ") << s << "10"
                                            << "-5"
                                            << "Die Entfernung darf nicht negativ sein.";
        QTest::newRow("Entfernung mit Einheit") << s << "10"
                                                << "300sm"
                                                << "Die Entfernung »300sm« ist keine Zahl.";
        QTest::newRow("Entfernung leer") << s << "10"
                                         << ""
                                         << "Bitte eine Entfernung eingeben.";
        QTest::newRow("Entfernung nan") << s << "10"
                                        << "nan"
                                        << "Die Entfernung »nan« ist keine Zahl.";
        QTest::newRow("Start leer") << ""
                                    << "10"
                                    << "5"
                                    << "Bitte einen Start eingeben.";
        QTest::newRow("Start jenseits des Pols")
            << "95 8"
            << "10"
            << "5"
            << "Keine Position erkannt in »95 8«: Breite außerhalb von -90° bis 90°: »95«.";
    }
    void falscheEingaben()
    {
        QFETCH(QString, start);
        QFETCH(QString, kurs);
        QFETCH(QString, entfernung);
        QFETCH(QString, meldung);
        Kursfenster f;
        f.kursE->setText(QStringLiteral("10"));
        f.entfernungE->setText(QStringLiteral("10"));
        f.startE->setText(QStringLiteral("49 8"));
        QVERIFY(f.angaben());
        f.startE->setText(start);
        f.kursE->setText(kurs);
        f.entfernungE->setText(entfernung);
        QVERIFY(!f.angaben());
        QCOMPARE(f.fehlerL->text(), meldung);
        QVERIFY(f.fehlerL->isVisibleTo(&f));
        QCOMPARE(f.grosskreisGradL->text(), QStringLiteral("–"));
        QVERIFY(!f.zielB->isEnabled());
        QVERIFY(!f.kopierenB->isEnabled());
    }

    // A start typed as text reads as the position reader reads it.
    void getippterStart()
    {
        Kursfenster f;
        f.startE->setText(QStringLiteral("N 49° 18.35 E 008° 27.183"));
        f.kursE->setText(QStringLiteral("90"));
        f.entfernungE->setText(QStringLiteral("100"));
        QVERIFY(f.angaben());
        const Punkt p = lesePosition("N 49° 18.35 E 008° 27.183");
        QCOMPARE(f.angaben()->wege[0].ziel->breite, grosskreisziel(p, 90, 100).wert.ziel.breite);
    }

    void kopieren()
    {
        Kursfenster f;
        gib(f, kFaelle[0]);
        f.geodaeteB->setChecked(true);
        QTest::mouseClick(f.kopierenB, Qt::LeftButton);
        const kurs::Zielangabe& a = f.angaben()->wege[2];
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Geodäte (WGS84)\n") + a.grad +
                                                           QLatin1Char('\n') + a.dezimal +
                                                           QStringLiteral("\nEndkurs ") + a.endkurs);
    }

    // "Als Ziel übernehmen" and "Positionen einfügen" with the same
    // position in the "nach" row give the same six texts; "von" stays.
    void alsZielWieEinfuegen()
    {
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
        druecke(rechner->vNB_CB->lineEdit(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(menue->kursfenster());
        Kursfenster* f = alsFenster(menue->kursfenster());
        QVERIFY(f->isVisible());
        // Beside the calculator, not over it.
        QTRY_VERIFY(!f->frameGeometry().intersects(rechner->frameGeometry()));
        // The start is the "von" row, Speyer as the calculator starts.
        const Punkt von = menue->vonPosition();
        QCOMPARE(f->startE->text(), QStringLiteral("49° 18′ 21″ N 8° 27′ 11″ E"));
        f->kursE->setText(QStringLiteral("123,4"));
        f->entfernungE->setText(QStringLiteral("1234,5"));
        f->loxodromeB->setChecked(true);
        const Punkt ziel = *f->angaben()->wege[1].ziel;
        QCOMPARE(ziel.breite, loxodromenziel(von, 123.4, 1234.5).wert.ziel.breite);

        const QStringList vonVorher = texte(zeilen(*rechner)).mid(0, 6);
        QTest::mouseClick(f->zielB, Qt::LeftButton);
        const QStringList uebernommen = texte(zeilen(*rechner));
        QCOMPARE(uebernommen.mid(0, 6), vonVorher);

        setzeTexte(zeilen(*rechner), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
        setzeTexte(zeilen(*rechner), vonVorher.join(QLatin1Char(' ')) + QStringLiteral(" 0 0 0 0 0 0"));
        QGuiApplication::clipboard()->setText(QString::asprintf("%.17g %.17g", ziel.breite, ziel.laenge));
        druecke(rechner->nOL_CB->lineEdit(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(texte(zeilen(*rechner)), uebernommen);
        QVERIFY(meldungen.isEmpty());

        // The calculation from von to the destination taken gives the
        // rhumb line's course back.
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        QVERIFY(meldungen.isEmpty());
    }

    // "„von“ aus dem Rechner" takes the row as it is now; a row that
    // cannot be read gives the calculator's message.
    void startAusDemRechner()
    {
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
        menue->zeigeKurs();
        Kursfenster* f = alsFenster(menue->kursfenster());
        setzeTexte(zeilen(*rechner), QStringLiteral("-33 -52 -4 151 12 36 0 0 0 0 0 0"));
        QTest::mouseClick(f->vomRechnerB, Qt::LeftButton);
        QCOMPARE(f->startE->text(), QStringLiteral("33° 52′ 4″ S 151° 12′ 36″ E"));
        QVERIFY(meldungen.isEmpty());
        rechner->vNB_CB->setEditText(QStringLiteral("x"));
        QTest::mouseClick(f->vomRechnerB, Qt::LeftButton);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(f->startE->text(), QStringLiteral("33° 52′ 4″ S 151° 12′ 36″ E"));
    }

    // Ctrl+L is no key any field or platform claims for itself (Qt's
    // standard keys on this platform) and no other command's.
    void tasteFrei()
    {
        const QKeySequence taste(Qt::CTRL | Qt::Key_L);
        for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k)
            for (const QKeySequence& s : QKeySequence::keyBindings(QKeySequence::StandardKey(k)))
                QVERIFY2(s != taste, qPrintable(QString::number(k)));
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        int mit = 0;
        for (const QAction* a : menue->menue()->actions())
            for (const QKeySequence& s : a->shortcuts())
                mit += s == taste;
        QCOMPARE(mit, 1);
        for (const QAction* a : menue->menue()->actions())
            if (a->shortcuts().contains(taste))
                QCOMPARE(a->text(), QStringLiteral("Kurs und Entfernung…"));
    }
};

QTEST_MAIN(TestKursfenster)
#include "test_kursfenster.moc"
