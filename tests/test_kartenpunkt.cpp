// SPDX-License-Identifier: GPL-3.0-or-later
// A position on the map window's map: a click shows it beside the facts
// with its distance off the track (checked against the textbook formula on
// the sphere), along it and what is left to the destination; a drag is no
// click; the map's menu takes it for the calculator's rows as pasting does
// and lists the nearest airports; the "Umkreis" field draws the true circle
// round "von", across 180° and round a pole, and refuses what is no radius.

#include "Anwendung.h"
#include "Dezimaltrenner.h"
#include "Kartenfenster.h"
#include "Landkarte.h"
#include "Ortsdaten.h"
#include "Punktangaben.h"
#include "Rechnerhilfe.h"
#include "Rechnermenue.h"

#include <QAction>
#include <QClipboard>
#include <QTreeWidget>

#include <cmath>
#include <numbers>
#include <optional>

using namespace grosskreis;
using namespace testhilfe;
using karte::Kartenfenster;
using karte::Landkarte;

namespace {

constexpr double kGrad = std::numbers::pi / 180;

// The angle between two positions on the sphere, radians.
double winkel(const Punkt& a, const Punkt& b)
{
    const double x =
        std::cos(a.breite * kGrad) * std::cos(b.breite * kGrad) * std::cos((b.laenge - a.laenge) * kGrad) +
        std::sin(a.breite * kGrad) * std::sin(b.breite * kGrad);
    return std::acos(std::clamp(x, -1.0, 1.0));
}

// The initial course from a to b, radians.
double kursNach(const Punkt& a, const Punkt& b)
{
    const double dl = (b.laenge - a.laenge) * kGrad;
    return std::atan2(std::sin(dl) * std::cos(b.breite * kGrad),
                      std::cos(a.breite * kGrad) * std::sin(b.breite * kGrad) -
                          std::sin(a.breite * kGrad) * std::cos(b.breite * kGrad) * std::cos(dl));
}

// The signed number of a text such as "+12,34 km (rechts)" or "−3,10 km (links)".
double zahlIn(QString text)
{
    text.replace(QStringLiteral("−"), QStringLiteral("-")).replace(QLatin1Char(','), QLatin1Char('.'));
    return text.section(QLatin1Char(' '), 0, 0).toDouble();
}

QAction* aktion(const QWidget* w, const QString& text)
{
    for (QAction* a : w->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestKartenpunkt : public QObject {
    Q_OBJECT

    QStringList meldungen;
    std::optional<Meldungsfang> fang;
    std::unique_ptr<Kartenfenster> f;

    QPoint pixelVon(const Punkt& p) const
    {
        return karte::projiziere(f->karte->ansicht(), f->karte->size(), p.laenge, p.breite).toPoint();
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
        f = std::make_unique<Kartenfenster>();
        f->resize(1000, 700);
        f->zeige(Route::ausGrad({49.305833, 8.453056}, {52.516667, 13.4}));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    void cleanup() { f.reset(); }

    // Left and right of Speyer → Berlin, behind the start and past the
    // destination: the figures as the route gives them, the distance off the
    // track as asin(sin d13 sin(θ13 − θ12)) R gives it.
    void klickZeigtDieLage_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        QTest::newRow("links") << 52.0 << 9.0;
        QTest::newRow("rechts") << 49.5 << 12.0;
        QTest::newRow("hinter dem Start") << 47.0 << 5.0;
        QTest::newRow("hinter dem Ziel") << 54.5 << 17.0;
    }
    void klickZeigtDieLage()
    {
        QFETCH(double, breite);
        QFETCH(double, laenge);
        QVERIFY(f->kartenpunkt()->querL->isHidden());
        QTest::mouseClick(f->karte, Qt::LeftButton, {}, pixelVon({breite, laenge}));
        QVERIFY(f->karte->punkt());
        const Punkt p = *f->karte->punkt();
        // Within a pixel of the place aimed at.
        QVERIFY(std::abs(p.breite - breite) < 2 / f->karte->ansicht().massstab);
        QVERIFY(std::abs(p.laenge - laenge) < 2 / f->karte->ansicht().massstab);

        const karte::Punktangaben a = karte::punktangaben(
            Route::ausGrad({49.305833, 8.453056}, {52.516667, 13.4}), p, dezimaltrenner());
        const karte::Kartenpunkt& k = *f->kartenpunkt();
        QVERIFY(k.querL->isVisibleTo(f.get()));
        QCOMPARE(k.querL->text(), a.quer);
        QCOMPARE(k.laengsL->text(), a.laengs);
        QCOMPARE(k.restL->text(), a.rest);
        QCOMPARE(k.kursZumZielL->text(), a.kursZumZiel);
        QCOMPARE(k.punktL->text(), a.position);

        const Punkt von{49.305833, 8.453056}, nach{52.516667, 13.4};
        const double quer =
            std::asin(std::sin(winkel(von, p)) * std::sin(kursNach(von, p) - kursNach(von, nach))) * 6378;
        QVERIFY2(std::abs(zahlIn(k.querL->text()) - quer) <= 0.011,
                 qPrintable(k.querL->text() + QStringLiteral(" ≠ ") + QString::number(quer)));
        QCOMPARE(k.querL->text().endsWith(QStringLiteral("(rechts)")), quer > 0);
        const double d13 = winkel(von, p), dk = kursNach(von, p) - kursNach(von, nach);
        const double laengs = std::atan2(std::sin(d13) * std::cos(dk), std::cos(d13)) * 6378;
        QVERIFY2(std::abs(zahlIn(k.laengsL->text()) - laengs) <= 0.011, qPrintable(k.laengsL->text()));
        QVERIFY(std::abs(zahlIn(k.restL->text()) - winkel(p, nach) * 6378) <= 0.011);
    }

    // Dragging the map moves it and picks no position.
    void ziehenIstKeinKlick()
    {
        const QPoint a(300, 300);
        QTest::mousePress(f->karte, Qt::LeftButton, {}, a);
        QTest::mouseMove(f->karte, a + QPoint(40, 10));
        QTest::mouseRelease(f->karte, Qt::LeftButton, {}, a + QPoint(40, 10));
        QVERIFY(!f->karte->punkt());
        QVERIFY(f->kartenpunkt()->querL->isHidden());
        QVERIFY(!aktion(f->karte, QStringLiteral("Als Ziel übernehmen"))->isEnabled());
    }

    // The nearest airports of a click at Frankfurt Airport, nearest first,
    // as the search over all built-in airports finds them.
    void naechsteFlughaefen()
    {
        const Punkt fra{50.033333, 8.570556};
        f->zeigePunkt(fra);
        aktion(f->karte, QStringLiteral("Nächste Flughäfen…"))->trigger();
        QVERIFY(f->flughafenliste());
        QVERIFY(f->flughafenliste()->isVisible());
        const QTreeWidget* l = f->flughafenliste()->liste();
        QCOMPARE(l->topLevelItemCount(), 10);
        QVERIFY(l->topLevelItem(0)->text(0).contains(QStringLiteral("(FRA/EDDF)")));
        // Brute force: every airport's distance.
        const std::vector<Ort> alle = flughaefen(eingebauteFlughaefen());
        std::vector<double> entfernungen;
        for (const Ort& o : alle)
            entfernungen.push_back(winkel(fra, o.position) * 6378);
        std::sort(entfernungen.begin(), entfernungen.end());
        for (int i = 0; i < 10; ++i) {
            const double gezeigt = zahlIn(l->topLevelItem(i)->text(1));
            QVERIFY2(std::abs(gezeigt - entfernungen[std::size_t(i)]) <= 0.006,
                     qPrintable(l->topLevelItem(i)->text(0)));
        }
    }

    // The circle round "von": every point the radius from it; across the
    // 180° meridian in parts ending on it, round a pole from edge to edge.
    void umkreis_data()
    {
        QTest::addColumn<double>("vonBreite");
        QTest::addColumn<double>("vonLaenge");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<int>("einheit");
        QTest::addColumn<double>("km");
        QTest::addColumn<bool>("ueber180");
        QTest::addColumn<bool>("umDenPol");
        QTest::newRow("Speyer 300 km") << 49.305833 << 8.453056 << "300" << 0 << 300.0 << false << false;
        QTest::newRow("Fidschi 500 sm") << -17.75 << 178.5 << "500" << 1 << 926.0 << true << false;
        QTest::newRow("um den Nordpol") << 80.0 << 20.0 << "2000" << 0 << 2000.0 << true << true;
        QTest::newRow("um den Südpol")
            << -75.0 << -60.0 << "1500,5" << 2 << 1500.5 * 1.609344 << true << true;
    }
    void umkreis()
    {
        QFETCH(double, vonBreite);
        QFETCH(double, vonLaenge);
        QFETCH(QString, radius);
        QFETCH(int, einheit);
        QFETCH(double, km);
        QFETCH(bool, ueber180);
        QFETCH(bool, umDenPol);
        const Punkt von{vonBreite, vonLaenge};
        f->zeige(Route::ausGrad(von, {vonBreite > 0 ? vonBreite - 5 : vonBreite + 5, vonLaenge - 3}));
        f->kartenpunkt()->umkreisEinheitCB->setCurrentIndex(einheit);
        f->kartenpunkt()->umkreisE->setText(radius);
        QVERIFY(f->karte->umkreis());
        const std::vector<QPolygonF>& teile = *f->karte->umkreis();
        double west = 180, ost = -180;
        for (const QPolygonF& teil : teile)
            for (const QPointF& q : teil) {
                QVERIFY(std::abs(winkel(von, {q.y(), q.x()}) * 6378 - km) < 1e-6);
                west = std::min(west, q.x());
                ost = std::max(ost, q.x());
            }
        QCOMPARE(teile.size() > 1 || umDenPol, ueber180);
        QCOMPARE(ost == 180 && west == -180, ueber180);
        if (umDenPol) {
            // One line from one edge of the map to the other.
            QCOMPARE(teile.size(), std::size_t(1));
            QCOMPARE(std::abs(teile[0].front().x()), 180.0);
            QCOMPARE(std::abs(teile[0].back().x()), 180.0);
        }
        // A new route keeps the radius, round the new start.
        f->zeige(Route::ausGrad({0, 0}, {1, 1}));
        QVERIFY(f->karte->umkreis());
        QVERIFY(std::abs(winkel({0, 0}, {f->karte->umkreis()->front().front().y(),
                                         f->karte->umkreis()->front().front().x()}) *
                             6378 -
                         km) < 1e-6);
    }

    void umkreisFalsch_data()
    {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("negativ") << "-5"
                                 << "Die Entfernung darf nicht negativ sein.";
        QTest::newRow("Text") << "weit"
                              << "Der Umkreis »weit« ist keine Zahl.";
        QTest::newRow("mit Einheit") << "300 km"
                                     << "Der Umkreis »300 km« ist keine Zahl.";
        QTest::newRow("leer") << "  "
                              << "";
    }
    void umkreisFalsch()
    {
        QFETCH(QString, radius);
        QFETCH(QString, meldung);
        f->kartenpunkt()->umkreisE->setText(QStringLiteral("100"));
        QVERIFY(f->karte->umkreis());
        f->kartenpunkt()->umkreisE->setText(radius);
        QVERIFY(!f->karte->umkreis());
        QCOMPARE(f->kartenpunkt()->umkreisFehlerL->isVisibleTo(f.get()), !meldung.isEmpty());
        if (!meldung.isEmpty())
            QCOMPARE(f->kartenpunkt()->umkreisFehlerL->text(), meldung);
        QVERIFY(meldungen.isEmpty());
    }

    // From the calculator: "Als Start übernehmen" and "Als Ziel
    // übernehmen" fill the rows as pasting the same position does.
    void uebernahmeWieEinfuegen()
    {
        f.reset();
        auto rechner = zeigeRechner();
        rechner::Rechnermenue* menue = rechner::richteRechnermenueEin(*rechner);
        QVERIFY(QTest::qWaitForWindowExposed(rechner.get()));
        setzeTexte(zeilen(*rechner), QStringLiteral("49 18 21 8 27 11 52 31 0 13 24 0"));
        QTest::mouseClick(rechner->BerechneB, Qt::LeftButton);
        menue->zeigeKarte();
        auto* k = static_cast<Kartenfenster*>(menue->kartenfenster());
        QVERIFY(QTest::qWaitForWindowExposed(k));
        QTest::mouseClick(k->karte, Qt::LeftButton, {},
                          QPoint(k->karte->width() / 3, k->karte->height() / 2));
        QVERIFY(k->karte->punkt());
        const Punkt p = *k->karte->punkt();
        for (const bool nach : {false, true}) {
            setzeTexte(zeilen(*rechner), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
            aktion(k->karte,
                   nach ? QStringLiteral("Als Ziel übernehmen") : QStringLiteral("Als Start übernehmen"))
                ->trigger();
            const QStringList uebernommen = texte(zeilen(*rechner));
            setzeTexte(zeilen(*rechner), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
            QGuiApplication::clipboard()->setText(QString::asprintf("%.17g %.17g", p.breite, p.laenge));
            druecke(nach ? rechner->nNB_CB->lineEdit() : rechner->vNB_CB->lineEdit(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(uebernommen, texte(zeilen(*rechner)));
            // The other row stays.
            const QStringList alle{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
            QCOMPARE(uebernommen.mid(nach ? 0 : 6, 6), alle.mid(nach ? 0 : 6, 6));
        }
        QVERIFY(meldungen.isEmpty());
    }
};

QTEST_MAIN(TestKartenpunkt)
#include "test_kartenpunkt.moc"
