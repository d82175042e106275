// SPDX-License-Identifier: GPL-3.0-or-later
// The map: the view arithmetic (fit, zoom about a point, pan, the repeated
// world), the built-in land data, the picture with its markers and route,
// and the facts as texts.

#include "Beschriftung.h"
#include "Einpassung.h"
#include "Farbmischung.h"
#include "Fehler.h"
#include "Grosskreis.h"
#include "Kartenansicht.h"
#include "Kartendetail.h"
#include "Kartennetz.h"
#include "Kartenvermerke.h"
#include "Landdaten.h"
#include "Landkarte.h"
#include "Loxodrome.h"
#include "Rechnung.h"
#include "Route.h"
#include "Routenangaben.h"
#include "Routenmarken.h"
#include "Segelangaben.h"
#include "Segelzeichnung.h"
#include "Wegpunkte.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace grosskreis;
using namespace grosskreis::karte;

Q_DECLARE_METATYPE(grosskreis::karte::Ansicht)
Q_DECLARE_METATYPE(grosskreis::karte::Ausdehnung)
Q_DECLARE_METATYPE(std::vector<grosskreis::karte::Marke>)

namespace {

// Whether the land covers `p`: inside an odd number of rings, as the map
// fills them.
bool aufLand(const Land& l, QPointF p)
{
    bool innen = false;
    for (const QPainterPath& ring : l.ringflaechen)
        innen ^= ring.contains(p);
    return innen;
}

Route rechne(const QString& texte)
{
    return testhilfe::gerechnet(texte.toStdString());
}

// Twelve texts in the calculator's order: start lat d m s, destination lat
// d m s, start lon d m s, destination lon d m s.
const char* const kSpeyerBerlin = "49 18 21 52 31 0 8 27 11 13 24 0";
const char* const kTokioSanFrancisco = "35 41 0 37 47 0 139 41 0 -122 -25 0";
const char* const kSydneySantiago = "-33 -52 0 -33 -27 0 151 12 0 -70 -40 0";
const char* const kAequator = "0 0 0 0 0 0 0 0 0 90 0 0";
const char* const kNachNorden = "10 0 0 20 0 0 5 0 0 5 0 0";

bool nahe(QPointF a, QPointF b, double toleranz = 1e-6)
{
    return std::abs(a.x() - b.x()) <= toleranz && std::abs(a.y() - b.y()) <= toleranz;
}

// Where a place appears on the surface: in whichever copy of the world lies
// on it.
std::optional<QPointF> imBild(const Ansicht& a, QSizeF f, const Punkt& p)
{
    for (int k = -1; k <= 1; ++k) {
        const QPointF q = projiziere(a, f, p.laenge + 360.0 * k, p.breite);
        if (QRectF(QPointF(0, 0), f).contains(q))
            return q;
    }
    return std::nullopt;
}

int abstand(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether some pixel within `radius` of a point (in logical pixels) has
// nearly the given colour.
bool farbeNahe(const QImage& bild, QPointF ort, QColor farbe, int radius = 1)
{
    const qreal v = bild.devicePixelRatio();
    const QPoint mitte = (ort * v).toPoint();
    const int r = static_cast<int>(std::ceil(radius * v));
    for (int y = mitte.y() - r; y <= mitte.y() + r; ++y)
        for (int x = mitte.x() - r; x <= mitte.x() + r; ++x)
            if (bild.valid(x, y) && abstand(bild.pixelColor(x, y), farbe) < 60)
                return true;
    return false;
}

QPalette palette(QColor grund, QColor fenster, QColor text, QColor akzent)
{
    QPalette p;
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, akzent);
    return p;
}

const QColor kRot(200, 0, 0);

// The picture of `karte` showing the route of `texte` at a size, in a light
// palette with a red accent, zoomed by `zoom` from the fitted view.
QImage male(Landkarte& karte, const QString& texte, QSize groesse, double zoom = 1)
{
    karte.setPalette(palette(Qt::white, QColor(239, 239, 239), Qt::black, kRot));
    karte.resize(groesse);
    karte.setzeRoute(rechne(texte));
    if (zoom != 1)
        karte.vergroessere(zoom);
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    karte.zeichne(maler, QSizeF(groesse));
    return bild;
}

} // namespace

class TestKarte : public QObject {
    Q_OBJECT

private slots:
    // --- The view ------------------------------------------------------------

    void ausdehnungEntrollt_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Ausdehnung>("erwartet");
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << Ausdehnung{8.453056, 13.4, 49.305833, 52.516667};
        // Across 180°: east of Tokio on to beyond 180°, never the long way.
        QTest::newRow("Tokio-San-Francisco")
            << kTokioSanFrancisco << Ausdehnung{139.683333, 237.583333, 35.683333, 48.683296};
        QTest::newRow("Sydney-Santiago")
            << kSydneySantiago << Ausdehnung{151.2, 289.333333, -61.784078, -33.45};
    }

    void ausdehnungEntrollt()
    {
        QFETCH(QString, texte);
        QFETCH(Ausdehnung, erwartet);
        const Ausdehnung a = ausdehnung(rechne(texte).routenpunkte(2001));
        QVERIFY2(std::abs(a.west - erwartet.west) < 1e-5, qPrintable(QString::number(a.west)));
        QVERIFY2(std::abs(a.ost - erwartet.ost) < 1e-5, qPrintable(QString::number(a.ost)));
        QVERIFY2(std::abs(a.sued - erwartet.sued) < 1e-3, qPrintable(QString::number(a.sued)));
        QVERIFY2(std::abs(a.nord - erwartet.nord) < 1e-3, qPrintable(QString::number(a.nord)));
    }

    void einpassen_data()
    {
        QTest::addColumn<Ausdehnung>("strecke");
        QTest::addColumn<QSizeF>("flaeche");
        QTest::addColumn<Ansicht>("erwartet");
        QTest::addColumn<bool>("mitRand"); // the margin is kept on every side
        // Speyer-Berlin widened to 10° each way; standard parallel at 50.9°.
        const double q = std::cos(50.911 * M_PI / 180);
        QTest::newRow("kurze-Route-mit-Umgebung") << Ausdehnung{8.45, 13.4, 49.3, 52.52} << QSizeF(1000, 700)
                                                  << Ansicht{10.925, 50.91, 60.4, q} << true;
        // Wide route: the width decides; across 180° the centre is beyond it
        // and comes back as its counterpart west of 180°.
        QTest::newRow("ueber-180-Grad")
            << Ausdehnung{140, 240, 20, 40} << QSizeF(1000, 700)
            << Ansicht{-170, 30, 904.0 / (100 * std::cos(30 * M_PI / 180)), std::cos(30 * M_PI / 180)}
            << true;
        // Far south: the standard parallel stops at 60°, and the view keeps
        // the south pole at its lower edge, margin or not.
        QTest::newRow("polnah") << Ausdehnung{0, 20, -89, -70} << QSizeF(400, 400)
                                << Ansicht{10, -77.5, 304.0 / 19, 0.5} << false;
        // A single point: the closest the minimum span allows.
        QTest::newRow("ein-Punkt") << Ausdehnung{5, 5, 45, 45} << QSizeF(500, 300)
                                   << Ansicht{5, 45, 20.4, std::cos(45 * M_PI / 180)} << true;
    }

    void einpassen()
    {
        QFETCH(Ausdehnung, strecke);
        QFETCH(QSizeF, flaeche);
        QFETCH(Ansicht, erwartet);
        QFETCH(bool, mitRand);
        const Ansicht a = eingepasst({{strecke.west, strecke.sued, {}}, {strecke.ost, strecke.nord, {}}},
                                     flaeche, QMarginsF(48, 48, 48, 48));
        QVERIFY2(std::abs(a.mitteLaenge - erwartet.mitteLaenge) < 0.01,
                 qPrintable(QString::number(a.mitteLaenge)));
        QVERIFY2(std::abs(a.mitteBreite - erwartet.mitteBreite) < 0.01,
                 qPrintable(QString::number(a.mitteBreite)));
        QVERIFY2(std::abs(a.massstab - erwartet.massstab) < 0.05, qPrintable(QString::number(a.massstab)));
        QVERIFY2(std::abs(a.querfaktor - erwartet.querfaktor) < 1e-3,
                 qPrintable(QString::number(a.querfaktor)));
        // The stretch lies inside, with the margin to spare.
        const double rand = mitRand ? 47.9 : 0;
        const QRectF innen = QRectF(QPointF(0, 0), flaeche).adjusted(rand, rand, -rand, -rand);
        for (const double laenge : {strecke.west, strecke.ost})
            for (const double breite : {strecke.sued, strecke.nord})
                QVERIFY(innen.contains(projiziere(a, flaeche, laenge, breite)) ||
                        innen.contains(projiziere(a, flaeche, laenge - 360, breite)));
    }

    // Markers and labels fit with the route, within the margins; beyond a
    // pole as far as allowed.
    void einpassenMitMarkenUndBeschriftung_data()
    {
        QTest::addColumn<double>("ueberPol");
        QTest::addColumn<bool>("ganz"); // everything lies within the margins
        QTest::newRow("mit-Platz-jenseits-des-Pols") << 48.0 << true;
        QTest::newRow("ohne") << 0.0 << false;
    }

    void einpassenMitMarkenUndBeschriftung()
    {
        QFETCH(double, ueberPol);
        QFETCH(bool, ganz);
        // From Speyer over a vertex just short of the North Pole to its
        // near antipode, as a GIS user tried it: the vertex marker with its
        // label above, a long label left of the start.
        const QRectF marke(-7, -7, 14, 14);
        const std::vector<Inhalt> inhalt{{8.45, 49.3, {}},       {188.45, 89.999, {}},
                                         {8.45, 49.3, marke},    {8.45, 49.3, QRectF(-150, -20, 140, 16)},
                                         {98.45, 89.999, marke}, {98.45, 89.999, QRectF(-30, -30, 60, 16)},
                                         {188.45, -49.3, marke}};
        const QSizeF f(700, 540);
        const QMarginsF rand(16, 16, 16, 16);
        const Ansicht a = eingepasst(inhalt, f, rand, ueberPol);
        const QRectF innen = QRectF(QPointF(0, 0), f) - rand;
        bool alle = true;
        QRectF alles;
        for (const Inhalt& i : inhalt) {
            const QPointF p = projiziere(a, f, i.laenge, i.breite);
            const QRectF r = i.pixel.isNull() ? QRectF(p, QSizeF(0, 0)) : i.pixel.translated(p);
            alle = alle && r.left() >= innen.left() - 0.01 && r.right() <= innen.right() + 0.01 &&
                   r.top() >= innen.top() - 0.01 && r.bottom() <= innen.bottom() + 0.01;
            alles |= i.pixel.translated(p);
        }
        QCOMPARE(alle, ganz);
        // As close as that allows: the content touches the margins on one
        // axis at least.
        if (ganz)
            QVERIFY(std::abs(alles.width() - innen.width()) < 0.01 ||
                    std::abs(alles.height() - innen.height()) < 0.01);
        // The view never shows more than ueberPol beyond the pole.
        QVERIFY(projiziere(a, f, 0, 90).y() <= ueberPol + 1e-9);
    }

    void zoomenUmEinenPunkt_data()
    {
        QTest::addColumn<QPointF>("um");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<double>("massstab"); // afterwards
        QTest::newRow("naeher-am-Rand") << QPointF(100, 600) << 2.0 << 40.0;
        QTest::newRow("weiter-in-der-Mitte") << QPointF(500, 350) << 0.8 << 16.0;
        QTest::newRow("naechste-Ansicht-begrenzt")
            << QPointF(900, 100) << 1000.0 << 700 / kKleinsterAusschnitt;
    }

    void zoomenUmEinenPunkt()
    {
        QFETCH(QPointF, um);
        QFETCH(double, faktor);
        QFETCH(double, massstab);
        const QSizeF f(1000, 700);
        const Ansicht vorher{10, 50, 20, 0.6};
        const Ansicht nachher = gezoomt(vorher, f, um, faktor);
        QCOMPARE(nachher.massstab, massstab);
        QCOMPARE(nachher.querfaktor, vorher.querfaktor);
        // The place under the pointer stays there.
        QVERIFY(nahe(ortAn(nachher, f, um), ortAn(vorher, f, um)));
    }

    void weitestesZoomenZeigtDieGanzeWelt()
    {
        const QSizeF f(1000, 700);
        const Ansicht a = gezoomt(Ansicht{170, 80, 20, 0.6}, f, QPointF(900, 100), 1e-6);
        // The height decides here: pole to pole fills it.
        QCOMPARE(a.massstab, 700 / 180.0);
        QVERIFY(std::abs(a.mitteBreite) < 1e-9);
        QVERIFY(360 * a.massstab * a.querfaktor <= 1000);
    }

    void verschieben_data()
    {
        QTest::addColumn<QPointF>("schritt");
        QTest::addColumn<Ansicht>("erwartet");
        QTest::newRow("nach-rechts-ziehen-zeigt-Westen") << QPointF(120, 0) << Ansicht{4, 50, 20, 1};
        QTest::newRow("nach-oben-ziehen-zeigt-Sueden") << QPointF(0, -200) << Ansicht{10, 40, 20, 1};
        // Past 180° the centre wraps round, the picture stays continuous.
        QTest::newRow("ueber-180-Grad") << QPointF(-3500, 0) << Ansicht{-175, 50, 20, 1};
        // Not beyond the pole while the world fills the height.
        QTest::newRow("am-Nordpol-halt") << QPointF(0, 5000) << Ansicht{10, 90 - 17.5, 20, 1};
    }

    void verschieben()
    {
        QFETCH(QPointF, schritt);
        QFETCH(Ansicht, erwartet);
        const Ansicht a = verschoben(Ansicht{10, 50, 20, 1}, QSizeF(1000, 700), schritt);
        QVERIFY2(std::abs(a.mitteLaenge - erwartet.mitteLaenge) < 1e-9,
                 qPrintable(QString::number(a.mitteLaenge)));
        QVERIFY2(std::abs(a.mitteBreite - erwartet.mitteBreite) < 1e-9,
                 qPrintable(QString::number(a.mitteBreite)));
        QCOMPARE(a.massstab, erwartet.massstab);
    }

    void kopienDerWelt_data()
    {
        QTest::addColumn<Ansicht>("ansicht");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        // 1000 px at 10 px per degree: 100° wide.
        QTest::newRow("Mitte") << Ansicht{0, 0, 10, 1} << 0 << 0;
        QTest::newRow("an-180-Grad") << Ansicht{170, 0, 10, 1} << 0 << 1;
        QTest::newRow("an-minus-180-Grad") << Ansicht{-170, 0, 10, 1} << -1 << 0;
        // 1000 px at 1 px per degree: more than the whole world.
        QTest::newRow("weit") << Ansicht{0, 0, 1, 1} << -1 << 1;
    }

    void kopienDerWelt()
    {
        QFETCH(Ansicht, ansicht);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        QCOMPARE(kopien(ansicht, QSizeF(1000, 700), -180, 180), std::make_pair(erste, letzte));
    }

    // --- Land ----------------------------------------------------------------

    void eingebauteLanddaten()
    {
        const Land& l = land();
        QVERIFY(!l.ringflaechen.empty());
        // Rings across 180° run on beyond it (Chukotka, Fiji), none further
        // than one turn.
        QVERIFY(l.west >= -180 && l.west < -170);
        QVERIFY(l.ost > 180 && l.ost < 200);
        const auto anLand = [&](double laenge, double breite) {
            for (int k = -1; k <= 1; ++k)
                if (aufLand(l, QPointF(laenge + 360 * k, breite)))
                    return true;
            return false;
        };
        QVERIFY(anLand(8.45, 49.3)); // Speyer
        QVERIFY(anLand(-175, 66));   // Chukotka, east of 180°
        QVERIFY(anLand(0, -89));     // Antarctica, closed along the pole
        QVERIFY(anLand(-100, 40));   // North America
        QVERIFY(!anLand(-30, 40));   // Atlantic
        QVERIFY(!anLand(-150, 0));   // Pacific
        QVERIFY(!anLand(0, 89));     // Arctic Ocean
        QVERIFY(!anLand(51, 41));    // the Caspian Sea, a hole in the land
    }

    void unbrauchbareLanddaten_data()
    {
        QTest::addColumn<QByteArray>("daten");
        const QByteArray kopf("GKLAND1\n", 8);
        const auto ring = [](std::initializer_list<int> werte) {
            QByteArray b;
            for (int w : werte)
                b.append(static_cast<char>(w & 0xff));
            return b;
        };
        // One ring: kind, count, then (0, 0), (1°, 0), (0, 1°).
        const QByteArray dreieck = ring({0, 3, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 100, 0});
        const QByteArray einRing = ring({1, 0});
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("falsche-Kennung") << QByteArray("GKLAND2\n", 8) + einRing + dreieck;
        QTest::newRow("abgeschnitten") << kopf + einRing + dreieck.left(9);
        QTest::newRow("Ringart-unbekannt") << kopf + einRing + ring({4}) + dreieck.mid(1);
        QTest::newRow("Linie-mit-einem-Punkt") << kopf + einRing + ring({3, 1, 0, 0, 0, 0, 0});
        QTest::newRow("zwei-Punkte") << kopf + einRing + ring({0, 2, 0, 0, 0, 0, 0, 100, 0, 0, 0});
        QTest::newRow("Breite-ueber-90")
            << kopf + einRing + ring({0, 3, 0, 0, 0, 0x29, 0x23}) + dreieck.mid(7);
        QTest::newRow("Rest-danach") << kopf + einRing + dreieck + "x";
    }

    void unbrauchbareLanddaten()
    {
        QFETCH(QByteArray, daten);
        QVERIFY_THROWS_EXCEPTION(Fehler, leseRinge(daten));
    }

    void brauchbareLanddaten()
    {
        const QByteArray daten =
            QByteArray("GKLAND1\n\1\0\0\3\0", 13) + QByteArray("\0\0\0\0\x64\0\0\0\0\0\x64\0", 12);
        const auto ringe = leseRinge(daten);
        QCOMPARE(ringe.size(), std::size_t(1));
        QCOMPARE(ringe[0].punkte, (std::vector<QPointF>{{0, 0}, {1, 0}, {0, 1}}));
    }

    void ringUmDenPolWirdAmPolGeschlossen()
    {
        Ring r{Ring::Art::Suedpol, {{-180, -70}, {0, -75}, {180, -70}}};
        const Land l = baueLand({r});
        QVERIFY(aufLand(l, QPointF(0, -85)));
        QVERIFY(!aufLand(l, QPointF(0, -72)));
        // The coast runs along the ring only, not down to the pole.
        QCOMPARE(l.kuesten.size(), std::size_t(1));
        QCOMPARE(l.kuesten[0], QPolygonF(QList<QPointF>(r.punkte.begin(), r.punkte.end())));
    }

    // --- The picture ---------------------------------------------------------

    void bild_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<qreal>("pixelverhaeltnis");
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << qreal(1) << false;
        QTest::newRow("Speyer-Berlin-doppelt-dicht") << kSpeyerBerlin << qreal(2) << false;
        QTest::newRow("Speyer-Berlin-dunkel") << kSpeyerBerlin << qreal(1) << true;
        QTest::newRow("Tokio-San-Francisco-ueber-180") << kTokioSanFrancisco << qreal(1) << false;
        QTest::newRow("Sydney-Santiago-ueber-180") << kSydneySantiago << qreal(1.5) << true;
        QTest::newRow("genau-nach-Norden") << kNachNorden << qreal(1) << false;
    }

    // The markers and a point of the route are drawn where the projection
    // puts them, in the palette's colours, at any pixel ratio.
    void bild()
    {
        QFETCH(QString, texte);
        QFETCH(qreal, pixelverhaeltnis);
        QFETCH(bool, dunkel);
        // Accents that stand out on either map as they are.
        const QColor rot = dunkel ? QColor(255, 90, 90) : QColor(200, 0, 0);
        Landkarte karte;
        karte.setPalette(dunkel ? palette(QColor(25, 25, 25), QColor(45, 45, 45), Qt::white, rot)
                                : palette(Qt::white, QColor(239, 239, 239), Qt::black, rot));
        QCOMPARE(kartenfarben(karte.palette()).route, rot);
        karte.resize(1000, 700);
        const Route w = rechne(texte);
        karte.setzeRoute(w);

        QImage bild(QSize(1000, 700) * pixelverhaeltnis, QImage::Format_RGB32);
        bild.setDevicePixelRatio(pixelverhaeltnis);
        {
            QPainter maler(&bild);
            karte.zeichne(maler, QSizeF(1000, 700));
        }
        const QSizeF f(1000, 700);
        const Routenfakten fakt = w.fakten();
        const auto von = imBild(karte.ansicht(), f, fakt.von);
        const auto nach = imBild(karte.ansicht(), f, fakt.nach);
        // A quarter of the way: clear of the markers, the vertex included.
        const auto viertel = imBild(karte.ansicht(), f, w.routenpunkte(5)[1]);
        QVERIFY(von && nach && viertel);
        // The start is a filled dot, the destination a ring.
        QVERIFY(farbeNahe(bild, *von, rot));
        QVERIFY(farbeNahe(bild, *nach + QPointF(5.5, 0), rot));
        QVERIFY(!farbeNahe(bild, *nach, rot, 0));
        QVERIFY(farbeNahe(bild, *viertel, rot));
        // Away from the route there is no route colour, and the map takes
        // its light or dark from the palette.
        const QPointF ecke(3, 3);
        QVERIFY(!farbeNahe(bild, ecke, rot));
        const int hell = bild.pixelColor((ecke * pixelverhaeltnis).toPoint()).lightness();
        QVERIFY2(dunkel ? hell < 90 : hell > 180, qPrintable(QString::number(hell)));
    }

    void ueberDenPol_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QList<QPointF>>("aufDerRoute"); // (longitude, latitude) drawn in the route's colour
        QTest::addColumn<QList<QPointF>>("nichtAufDerRoute");
        // Up the 10° meridian to the pole, down the 170° W one: no line
        // along the pole's edge between them.
        QTest::newRow("durch-den-Nordpol")
            << "80 0 0 80 0 0 10 0 0 -170 0 0" << QList<QPointF>{{10, 87}, {-170, 87}}
            << QList<QPointF>{{-80, 89.9}, {100, 89.9}};
        // Just short of the pole: the vertex close to the pole's edge.
        QTest::newRow("knapp-am-Nordpol") << "49 18 21 -49 -18 -20 8 27 11 -171 -32 -49"
                                          << QList<QPointF>{{8.45, 80}, {-171.55, 80}} << QList<QPointF>{};
        QTest::newRow("durch-den-Suedpol")
            << "-70 0 0 -70 0 0 -60 0 0 120 0 0" << QList<QPointF>{{-60, -87}, {120, -87}}
            << QList<QPointF>{{30, -89.9}};
    }

    // A route over a pole is drawn up to the pole's edge and on from there;
    // the fitted view shows a margin beyond the pole, so the vertex marker
    // there is whole.
    void ueberDenPol()
    {
        QFETCH(QString, texte);
        QFETCH(QList<QPointF>, aufDerRoute);
        QFETCH(QList<QPointF>, nichtAufDerRoute);
        Landkarte karte;
        const QSizeF f(700, 540);
        const QImage bild = male(karte, texte, f.toSize());
        const Ansicht a = karte.ansicht();
        for (const QPointF& p : aufDerRoute)
            QVERIFY2(farbeNahe(bild, *imBild(a, f, {p.y(), p.x()}), kRot),
                     qPrintable(QString::number(p.x())));
        for (const QPointF& p : nichtAufDerRoute)
            QVERIFY2(!farbeNahe(bild, *imBild(a, f, {p.y(), p.x()}), kRot, 0),
                     qPrintable(QString::number(p.x())));
        const auto scheitel = karte.route()->scheitel;
        QVERIFY(scheitel);
        const QPointF s = *imBild(a, f, *scheitel);
        QVERIFY2(s.y() >= 7 && s.y() <= f.height() - 7, qPrintable(QString::number(s.y())));
        QVERIFY(farbeNahe(bild, s, Qt::black, 0)); // the diamond's middle
    }

    void routeHebtSichAb_data()
    {
        QTest::addColumn<QPalette>("farben");
        QTest::addColumn<bool>("akzentBleibt"); // the accent already stands out
        QTest::newRow("hell-rot") << palette(Qt::white, QColor(239, 239, 239), Qt::black, QColor(200, 0, 0))
                                  << true;
        QTest::newRow("hell-blau") << palette(Qt::white, QColor(239, 239, 239), Qt::black,
                                              QColor(48, 140, 198))
                                   << false;
        QTest::newRow("dunkel-blau") << palette(QColor(45, 45, 45), QColor(53, 53, 53), QColor(238, 238, 236),
                                                QColor(33, 93, 156))
                                     << false;
        QTest::newRow("dunkel-hell") << palette(QColor(25, 25, 25), QColor(45, 45, 45), Qt::white,
                                                QColor(120, 200, 255))
                                     << true;
    }

    // The route stands out against land and sea at 3:1 or better, in the
    // palette's accent where that suffices.
    void routeHebtSichAb()
    {
        QFETCH(QPalette, farben);
        QFETCH(bool, akzentBleibt);
        const Kartenfarben f = kartenfarben(farben);
        const auto kontrast = [](QColor a, QColor b) {
            const auto l = [](QColor c) {
                const auto k = [](float x) {
                    return x <= 0.04045f ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
            };
            return (std::max(l(a), l(b)) + 0.05) / (std::min(l(a), l(b)) + 0.05);
        };
        QVERIFY(kontrast(f.route, f.land) >= 3);
        QVERIFY(kontrast(f.route, f.meer) >= 3);
        QCOMPARE(f.route == farben.color(QPalette::Highlight), akzentBleibt);
    }

    // Lines keep their width in logical pixels: twice the pixel ratio,
    // four times the pixels of route colour.
    void linienbreiteFolgtDemPixelverhaeltnis()
    {
        const QColor rot(255, 0, 0);
        Landkarte karte;
        karte.setPalette(palette(Qt::white, QColor(239, 239, 239), Qt::black, rot));
        karte.resize(600, 400);
        karte.setzeRoute(rechne(kTokioSanFrancisco));
        const auto routenpixel = [&](qreal verhaeltnis) {
            QImage bild(QSize(600, 400) * verhaeltnis, QImage::Format_RGB32);
            bild.setDevicePixelRatio(verhaeltnis);
            {
                QPainter maler(&bild);
                karte.zeichne(maler, QSizeF(600, 400));
            }
            int n = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    n += abstand(bild.pixelColor(x, y), rot) < 60;
            return n;
        };
        const double verhaeltnis = double(routenpixel(2)) / routenpixel(1);
        QVERIFY2(verhaeltnis > 3.2 && verhaeltnis < 5.2, qPrintable(QString::number(verhaeltnis)));
    }

    // --- Labels ----------------------------------------------------------------

    void beschriftungenWeichenAus_data()
    {
        QTest::addColumn<std::vector<Marke>>("marken");
        const QSizeF von(24, 16), nach(32, 16), lang(140, 16);
        const QPointF o(200, 150);
        // The route leaves a start to the north-east, reaches a destination
        // from the west, passes a vertex from west to east bending down.
        QTest::newRow("Start") << std::vector<Marke>{{o, 7, von, {{1, -1}}}};
        QTest::newRow("Ziel") << std::vector<Marke>{{o, 7, nach, {{-1, 0}}}};
        QTest::newRow("Scheitel") << std::vector<Marke>{{o, 7, lang, {{-40, 3}, {40, 3}}}};
        // A short route seen from afar: both markers 3 pixels apart or on
        // top of each other, and a vertex between.
        QTest::newRow("dicht-beieinander")
            << std::vector<Marke>{{o, 7, von, {{3, 0}}}, {o + QPointF(3, 0), 7, nach, {{-3, 0}}}};
        QTest::newRow("aufeinander") << std::vector<Marke>{{o, 7, von, {}}, {o, 7, nach, {}}};
        // Without a route the first choice, upper right, holds the other
        // marker.
        QTest::newRow("Nachbar-oben-rechts")
            << std::vector<Marke>{{o, 7, von, {}}, {o + QPointF(18, -14), 7, nach, {}}};
        QTest::newRow("drei-dicht") << std::vector<Marke>{{o, 7, von, {{10, -2}}},
                                                          {o + QPointF(10, 0), 7, nach, {{-10, 2}}},
                                                          {o + QPointF(5, -1), 7, lang, {{-5, 1}, {5, 1}}}};
        // At the view's right edge, the route leaving west: the label goes
        // inside rather than the other way from the route.
        QTest::newRow("am-Rand") << std::vector<Marke>{{QPointF(395, 150), 7, lang, {{-1, 0}}}};
        // A place's long name at a start in the corner.
        QTest::newRow("Ecke") << std::vector<Marke>{{QPointF(8, 292), 7, lang, {{1, -1}}}};
    }

    // No label covers a marker or another label, each stays in the view,
    // and off the route's first 60 pixels from any marker.
    void beschriftungenWeichenAus()
    {
        QFETCH(std::vector<Marke>, marken);
        const QRectF sicht(0, 0, 400, 300);
        const std::vector<QRectF> orte = beschriftungsorte(marken, sicht);
        QCOMPARE(orte.size(), marken.size());
        for (std::size_t i = 0; i < orte.size(); ++i) {
            const QRectF& r = orte[i];
            QVERIFY2(!r.isNull(), qPrintable(QString::number(i)));
            QCOMPARE(r.size(), marken[i].text);
            QVERIFY(sicht.contains(r));
            for (const Marke& m : marken) {
                const double dx = std::max({r.left() - m.ort.x(), 0.0, m.ort.x() - r.right()});
                const double dy = std::max({r.top() - m.ort.y(), 0.0, m.ort.y() - r.bottom()});
                QVERIFY(std::hypot(dx, dy) >= m.radius);
                for (const QPointF& w : m.wege) {
                    const QPointF e = w / std::hypot(w.x(), w.y());
                    for (double t = m.radius; t <= 60; t += 1)
                        QVERIFY(!r.contains(m.ort + e * t));
                }
            }
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!r.intersects(orte[j]));
        }
    }

    // With the room it likes, a label sits on the side away from where the
    // route leaves its marker.
    void beschriftungAbgewandt()
    {
        const QPointF o(200, 150);
        for (const QPointF w : {QPointF(1, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(3, 1)}) {
            const auto orte = beschriftungsorte({{o, 7, QSizeF(30, 16), {w}}}, QRectF(0, 0, 400, 300));
            QVERIFY(QPointF::dotProduct(orte[0].center() - o, w) < 0);
        }
    }

    // Where every place is taken the label is left out, never laid over.
    void ohnePlatzKeineBeschriftung()
    {
        const QPointF o(200, 150);
        const std::vector<QRectF> frei{QRectF(0, 0, 400, 140), QRectF(0, 160, 400, 140),
                                       QRectF(0, 0, 190, 300), QRectF(210, 0, 190, 300)};
        const auto orte = beschriftungsorte({{o, 7, QSizeF(30, 16), {}}}, QRectF(0, 0, 400, 300), frei);
        QVERIFY(orte[0].isNull());
        QVERIFY(beschriftungsorte({{o, 7, QSizeF(), {}}}, QRectF(0, 0, 400, 300))[0].isNull());
    }

    void wegeAnDerLinie_data()
    {
        QTest::addColumn<QPointF>("ort");
        QTest::addColumn<QList<QPointF>>("wege"); // as unit vectors, rounded
        QTest::newRow("Anfang") << QPointF(0, 0) << QList<QPointF>{{1, 0}};
        QTest::newRow("Ende") << QPointF(100, 50) << QList<QPointF>{{0, -1}};
        QTest::newRow("unterwegs") << QPointF(40, 1) << QList<QPointF>{{1, 0}, {-1, 0}};
        // At the bend the line goes on round the corner.
        QTest::newRow("Ecke") << QPointF(100, 0) << QList<QPointF>{{0, 1}, {-1, 0}};
        QTest::newRow("daneben") << QPointF(40, 10) << QList<QPointF>{};
    }

    void wegeAnDerLinie()
    {
        QFETCH(QPointF, ort);
        QFETCH(QList<QPointF>, wege);
        // East to (100, 0), then south to (100, 50), sampled every 10 pixels.
        QPolygonF l;
        for (int x = 0; x <= 100; x += 10)
            l << QPointF(x, 0);
        for (int y = 10; y <= 50; y += 10)
            l << QPointF(100, y);
        QList<QPointF> gefunden;
        for (const QPointF& w : wegeAn(ort, {l}, 30)) {
            const QPointF e = w / std::hypot(w.x(), w.y());
            gefunden << QPointF(std::round(e.x()), std::round(e.y()));
        }
        QCOMPARE(gefunden, wege);
    }

    // A vertex on the route gets a marker; Speyer-Berlin's lies beyond it.
    void scheitelNurAufDerRoute()
    {
        QVERIFY(!baueKartenroute(rechne(kSpeyerBerlin)).scheitel);
        const auto r = baueKartenroute(rechne(kTokioSanFrancisco));
        QVERIFY(r.scheitel);
        QVERIFY(std::abs(r.scheitel->breite - 48.683296) < 1e-4);
    }

    // Fully zoomed out a short route's markers lie a few pixels apart: they
    // are drawn apart from their middle, each whole, no label over it.
    void kurzeRouteGanzWeitDraussen()
    {
        Landkarte karte;
        const QImage bild = male(karte, kSpeyerBerlin, QSize(700, 400), 1e-9);
        const Ansicht a = karte.ansicht();
        const QPointF vonOrt = *imBild(a, QSizeF(700, 400), karte.route()->von);
        const QPointF nachOrt = *imBild(a, QSizeF(700, 400), karte.route()->nach);
        QVERIFY(QLineF(vonOrt, nachOrt).length() < kMarkenabstand);
        const QPointF mitte = (vonOrt + nachOrt) / 2;
        const QPointF halb = (nachOrt - vonOrt) / QLineF(vonOrt, nachOrt).length() * kMarkenabstand / 2;
        const QPointF von = mitte - halb, nach = mitte + halb;
        // The filled start, the destination's ring whole, on its far side
        // and towards the start; no black of a label's letters within
        // either marker.
        QVERIFY(farbeNahe(bild, von, kRot, 0));
        const QPointF weg = (nach - von) / QLineF(von, nach).length();
        QVERIFY(farbeNahe(bild, nach + 5.5 * weg, kRot, 0));
        QVERIFY(farbeNahe(bild, nach - 5.5 * weg, kRot, 0));
        QVERIFY(!farbeNahe(bild, nach, kRot, 0));
        for (const QPointF& marke : {von, nach})
            for (int dy = -5; dy <= 5; ++dy)
                for (int dx = -5; dx <= 5; ++dx)
                    QVERIFY(bild.pixelColor((marke + QPointF(dx, dy)).toPoint()).lightness() > 40);
    }

    // The fitted view of a short route keeps its surroundings only while
    // its markers stay apart; closer, down to the closest view, it brings
    // them kMarkenluft pixels apart; where even that view cannot, they are
    // drawn apart, both whole and both labelled.
    void kurzeRouteEingepasst_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>(
            "pixel"); // between the places in the fitted view; 0: less than kMarkenabstand
        QTest::addColumn<bool>("naechste"); // the closest view
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << 0.0 << false;
        QTest::newRow("vier-Kilometer") << "49 18 21 49 20 0 8 27 11 8 30 0" << kMarkenluft << false;
        QTest::newRow("vier-Meter") << "0 0 0 0 0 0.136 8 0 0 8 0 0" << 0.0 << true;
    }

    void kurzeRouteEingepasst()
    {
        QFETCH(QString, texte);
        QFETCH(double, pixel);
        QFETCH(bool, naechste);
        const QSize groesse(700, 400);
        Landkarte karte;
        const QImage bild = male(karte, texte, groesse);
        const Ansicht a = karte.ansicht();
        const Kartenroute& r = *karte.route();
        const QPointF von = *imBild(a, groesse, r.von), nach = *imBild(a, groesse, r.nach);
        const double abstand = QLineF(von, nach).length();
        // Degrees shown across the shorter side.
        const double spanne = std::min(groesse.width() / a.querfaktor, double(groesse.height())) / a.massstab;
        QCOMPARE(std::abs(spanne - kKleinsterAusschnitt) < 1e-9, naechste);
        if (pixel > 0)
            QVERIFY2(std::abs(abstand - pixel) < 0.5, qPrintable(QString::number(abstand)));
        else if (!naechste)
            QVERIFY(std::abs(spanne - kMindestspanne) < 1e-9 || spanne > kMindestspanne);
        if (!naechste)
            return;
        QVERIFY(abstand < 1);
        // Drawn apart: the filled start, the ring of the destination whole.
        std::vector<Markenort> orte =
            markenorte(r, {}, [&](const Punkt& p) { return *imBild(a, groesse, p); });
        rueckeAuseinander(orte);
        QVERIFY(std::abs(QLineF(orte[0].ort, orte[1].ort).length() - kMarkenabstand) < 1e-9);
        QVERIFY(farbeNahe(bild, orte[0].ort, kRot, 0));
        const QPointF weg = (orte[1].ort - orte[0].ort) / kMarkenabstand;
        QVERIFY(farbeNahe(bild, orte[1].ort + 5.5 * weg, kRot, 0));
        QVERIFY(farbeNahe(bild, orte[1].ort - 5.5 * weg, kRot, 0));
        // Both labels find a place.
        platziere(orte, {}, QRectF(QPointF(0, 0), groesse), {}, karte.font());
        QVERIFY(!orte[0].beschriftung.isNull() && !orte[1].beschriftung.isNull());
    }

    // --- The map as a chart -----------------------------------------------

    void netzschritt_data()
    {
        QTest::addColumn<double>("pixelJeGrad");
        QTest::addColumn<int>("schritt"); // minutes
        QTest::newRow("ganze-Welt") << 1.9 << 1800;
        QTest::newRow("Europa") << 60.0 << 120;
        QTest::newRow("genau-ein-Grad") << 90.0 << 60;
        QTest::newRow("naechste-Ansicht") << 1400.0 << 5;
        QTest::newRow("ganz-nah") << 1e6 << 1;
    }

    void netzschritt()
    {
        QFETCH(double, pixelJeGrad);
        QFETCH(int, schritt);
        QCOMPARE(grosskreis::karte::netzschritt(pixelJeGrad), schritt);
    }

    void netzbeschriftung_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("breite");
        QTest::addColumn<QString>("text");
        QTest::newRow("Norden") << 3000 << true << "50° N";
        QTest::newRow("Sueden-mit-Minuten") << -2970 << true << "49° 30′ S";
        QTest::newRow("Aequator") << 0 << true << "0°";
        QTest::newRow("Osten") << 495 << false << "8° 15′ E";
        QTest::newRow("Westen") << -7200 << false << "120° W";
        QTest::newRow("Datumsgrenze") << -10800 << false << "180°";
        // A copy of the world east of 180°.
        QTest::newRow("jenseits-180") << 11400 << false << "170° W";
        QTest::newRow("Greenwich-eine-Welt-weiter") << 21600 << false << "0°";
    }

    void netzbeschriftung()
    {
        QFETCH(int, minuten);
        QFETCH(bool, breite);
        QFETCH(QString, text);
        QCOMPARE(grosskreis::karte::netzbeschriftung(minuten, breite), text);
    }

    // Every view has its lines, far enough apart for their labels, which
    // lie on the map and clear of each other.
    void netzUndBeschriftungen_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << 1.0;
        QTest::newRow("ganz-weit") << kSpeyerBerlin << 1e-9;
        QTest::newRow("ganz-nah") << kSpeyerBerlin << 1e9;
        QTest::newRow("ueber-180") << kTokioSanFrancisco << 1.0;
    }

    void netzUndBeschriftungen()
    {
        QFETCH(QString, texte);
        QFETCH(double, zoom);
        const QSize groesse(700, 400);
        Landkarte karte;
        male(karte, texte, groesse, zoom);
        const Netz n = netz(karte.ansicht(), groesse);
        QVERIFY(n.meridiane.size() >= 2 && n.breiten.size() >= 2);
        // At least kNetzabstand apart, or 30° where even those are closer.
        const auto abstaende = [](const std::vector<Netzlinie>& linien, double grad30) {
            for (std::size_t i = 1; i < linien.size(); ++i)
                if (std::abs(linien[i].pixel - linien[i - 1].pixel) < std::min(kNetzabstand, grad30) - 1e-9)
                    return false;
            return true;
        };
        const Ansicht& a = karte.ansicht();
        QVERIFY(abstaende(n.meridiane, 30 * a.massstab * a.querfaktor));
        QVERIFY(abstaende(n.breiten, 30 * a.massstab));
        const QFont schrift = netzschrift(karte.font());
        const auto b = netzbeschriftungen(n, groesse, schrift);
        QVERIFY(b.size() >= 2);
        for (std::size_t i = 0; i < b.size(); ++i) {
            QVERIFY(QRectF(QPointF(0, 0), groesse).contains(b[i].ort));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!b[i].ort.intersects(b[j].ort));
        }
        // None under what the map draws over them (the scale bar, say);
        // the others stay.
        const QRectF verdeckt = b.front().ort.adjusted(-4, -2, 4, 2);
        const auto frei = netzbeschriftungen(n, groesse, schrift, {verdeckt});
        QCOMPARE(frei.size(), b.size() - 1);
        for (const Netzbeschriftung& x : frei)
            QVERIFY(!x.ort.intersects(verdeckt));
        // The labels name their lines: a parallel's latitude where its
        // label sits, a meridian's longitude.
        for (const Netzbeschriftung& x : b) {
            const QPointF ort = ortAn(karte.ansicht(), groesse, x.ort.center());
            const bool breite = x.ort.left() == 4;
            const double grad = breite ? ort.y() : std::remainder(ort.x(), 360.0);
            const QString gelesen = grosskreis::karte::netzbeschriftung(int(std::lround(grad * 60)), breite);
            QCOMPARE(gelesen, x.text);
        }
    }

    void rundeLaenge_data()
    {
        QTest::addColumn<double>("hoechstens");
        QTest::addColumn<double>("laenge");
        QTest::newRow("fuenf") << 7.3 << 5.0;
        QTest::newRow("zwei-hundert") << 499.0 << 200.0;
        QTest::newRow("genau") << 1000.0 << 1000.0;
        QTest::newRow("halber-km") << 0.9 << 0.5;
    }

    void rundeLaenge()
    {
        QFETCH(double, hoechstens);
        QFETCH(double, laenge);
        QCOMPARE(grosskreis::karte::rundeLaenge(hoechstens), laenge);
    }

    // The scale bar: km and NM bars as long as the view shows those
    // distances along a meridian, in the lower left corner, above the
    // note over antipodes.
    void massstab_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("sm");
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << 1.0 << "200 km"
                                       << "200 NM";
        QTest::newRow("ganz-weit") << kSpeyerBerlin << 1e-9 << "5000 km"
                                   << "2000 NM";
        QTest::newRow("Gegenpunkte") << "0 0 0 0 0 0 0 0 0 180 0 0" << 1.0 << "2000 km"
                                     << "2000 NM";
    }

    void massstab()
    {
        QFETCH(QString, texte);
        QFETCH(double, zoom);
        QFETCH(QString, km);
        QFETCH(QString, sm);
        const QSize groesse(700, 400);
        Landkarte karte;
        male(karte, texte, groesse, zoom);
        const Ansicht& a = karte.ansicht();
        const bool hinweis = karte.route()->gegenpunkte;
        const double unten = hinweis ? hinweisRechteck(groesse, karte.font()).top() : groesse.height();
        const Massstabsleiste m = massstabsleiste(a, groesse, unten, karte.font());
        QCOMPARE(m.km, km);
        QCOMPARE(m.sm, sm);
        // Measured on the map: from a place, that far north.
        const auto laenge = [&](double kmWeit) {
            const QPointF p = projiziere(a, groesse, 10, 0);
            const QPointF q = projiziere(a, groesse, 10, kmWeit / (M_PI * 6378 / 180));
            return QLineF(p, q).length();
        };
        QVERIFY(std::abs(m.kmPixel - laenge(km.section(u' ', 0, 0).toDouble())) < 0.01);
        QVERIFY(std::abs(m.smPixel - laenge(1.852 * sm.section(u' ', 0, 0).toDouble())) < 0.01);
        QVERIFY(m.kmPixel <= kMassstabHoechstens && m.smPixel <= kMassstabHoechstens);
        QVERIFY(m.kmPixel > kMassstabHoechstens / 2.5 && m.smPixel > kMassstabHoechstens / 2.5);
        QVERIFY(QRectF(QPointF(0, 0), groesse).contains(m.ort));
        QVERIFY(m.ort.left() < 10 && std::abs(m.ort.bottom() - (unten - 4)) < 1e-9);
    }

    // Scale bar and graticule labels go with the picture into PNG and SVG.
    void kartenbildMitMassstabUndNetz()
    {
        Landkarte karte;
        karte.resize(700, 400);
        karte.setzeRoute(rechne(kSpeyerBerlin));
        const QByteArray svg = karte.alsSvg();
        QVERIFY(svg.contains("200 km"));
        QVERIFY(svg.contains("200 NM"));
        const auto b = netzbeschriftungen(netz(karte.ansicht(), QSizeF(700, 400)), QSizeF(700, 400),
                                          netzschrift(karte.font()));
        QVERIFY(!b.empty());
        for (const Netzbeschriftung& x : b)
            QVERIFY2(svg.contains(x.text.toUtf8()), qPrintable(x.text));
        // On the PNG, the label's letters darken its box.
        const QImage png = QImage::fromData(karte.alsPng(1));
        int dunkel = 0;
        const QRect kasten = b.front().ort.toAlignedRect();
        for (int y = kasten.top(); y <= kasten.bottom(); ++y)
            for (int x = kasten.left(); x <= kasten.right(); ++x)
                dunkel += png.pixelColor(x, y).lightness() < 128;
        QVERIFY(dunkel > 5);
    }

    // Antipodes: both markers, but no route, no circle and no vertex.
    void gegenpunkteOhneRoute()
    {
        const Route w = rechne(QStringLiteral("0 0 0 0 0 0 0 0 0 180 0 0"));
        const Kartenroute r = baueKartenroute(w);
        QVERIFY(r.gegenpunkte);
        QVERIFY(r.strecke.empty() && r.kreis.empty() && !r.scheitel);
        Landkarte karte;
        const QImage bild = male(karte, QStringLiteral("0 0 0 0 0 0 0 0 0 180 0 0"), QSize(700, 400));
        const Ansicht a = karte.ansicht();
        QVERIFY(farbeNahe(bild, *imBild(a, QSizeF(700, 400), r.von), kRot));
        for (const double laenge : {45.0, 90.0, -90.0})
            QVERIFY(!farbeNahe(bild, *imBild(a, QSizeF(700, 400), {0, laenge}), kRot));
        QVERIFY(!baueKartenroute(rechne(kSpeyerBerlin)).gegenpunkte);
    }

    // Smooth: no step of the drawn route spans more than the sampling step.
    void routeIstFeinGenug()
    {
        const auto r = baueKartenroute(rechne(kTokioSanFrancisco));
        QCOMPARE(r.strecke.size(), std::size_t(2)); // split at 180°
        for (const QPolygonF& teil : r.strecke)
            for (int i = 1; i < teil.size(); ++i)
                QVERIFY(QLineF(teil[i - 1], teil[i]).length() < 2 * kSchrittGrad);
    }

    // --- The facts -----------------------------------------------------------

    void zweiStellen_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<QString>("text");
        QTest::newRow("Endkurs") << 123.3 << ","
                                 << "°"
                                 << "123,30°";
        QTest::newRow("Meilen") << 5145.9 << ","
                                << " mi"
                                << "5145,90 mi";
        QTest::newRow("ganz") << 20003.0 << "."
                              << " km"
                              << "20003.00 km";
        QTest::newRow("halb-zur-geraden") << 0.125 << ","
                                          << ""
                                          << "0,12";
        QTest::newRow("negativ") << -0.6 << ","
                                 << " %"
                                 << "-0,60 %";
        QTest::newRow("keine-negative-Null") << -0.004 << ","
                                             << " %"
                                             << "0,00 %";
        QTest::newRow("mehrbyte-Trenner") << 1.5 << "·"
                                          << ""
                                          << "1·50";
    }

    void zweiStellen()
    {
        QFETCH(double, wert);
        QFETCH(QString, trenner);
        QFETCH(QString, einheit);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(
                     grosskreis::zweiStellen(wert, trenner.toStdString(), einheit.toStdString())),
                 text);
    }

    void angaben_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QStringList>("erwartet"); // every text, in declared order
        const auto zeilen = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|')); };
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << ","
                                       << zeilen("498,08 km|268,94 NM|309,49 mi|42,27°|46,11°|63° 59′ 14″ N|"
                                                 "63° 52′ 42″ E|nicht auf der Route|498,42 km|+0,07 %|42,35°|"
                                                 "46,19°|");
        QTest::newRow("Speyer-Berlin-mit-Punkt")
            << kSpeyerBerlin << "."
            << zeilen("498.08 km|268.94 NM|309.49 mi|42.27°|46.11°|63° 59′ 14″ N|63° 52′ 42″ E|"
                      "nicht auf der Route|498.42 km|+0.07 %|42.35°|46.19°|");
        QTest::newRow("suedlich-und-westlich")
            << kSydneySantiago << ","
            << zeilen("11359,90 km|6133,86 NM|7058,71 mi|145,29°|34,52°|61° 47′ 3″ S|139° 54′ 22″ W|"
                      "auf der Route|11369,71 km|+0,09 %|145,34°|34,47°|");
        QTest::newRow("entlang-des-Aequators")
            << kAequator << ","
            << zeilen(
                   "10018,54 km|5409,58 NM|6225,23 mi|90,00°|90,00°|–|–|keiner: die Route folgt dem Äquator|"
                   "10018,75 km|0,00 %|90,00°|90,00°|");
        QTest::newRow("auf-einem-Meridian")
            << kNachNorden << ","
            << zeilen("1113,17 km|601,06 NM|691,69 mi|360,00°|360,00°|90° 0′ 0″ N|–|"
                      "Nordpol (Route auf einem Meridian), nicht auf der Route|1106,51 km|-0,60 "
                      "%|360,00°|360,00°|");
        // 11 cm: the distances round to nothing, their metres and the
        // difference come from the unrounded ones.
        QTest::newRow("elf-Zentimeter")
            << "0 0 0 0.000001 0 0 0 0 0 0 0 0"
            << ","
            << zeilen("0,00 km (0,1 m)|0,00 NM|0,00 mi|360,00°|360,00°|90° 0′ 0″ N|–|"
                      "Nordpol (Route auf einem Meridian), nicht auf der Route|"
                      "0,00 km (0,1 m)|-0,67 %|360,00°|360,00°|");
        // Antipodes: no course or vertex is determined, on either model.
        QTest::newRow("Gegenpunkte") << "0 0 0 0 0 0 0 0 0 180 0 0"
                                     << ","
                                     << zeilen("20037,08 km|10819,16 NM|12450,46 mi|beliebig|beliebig|–|–|"
                                               "keiner: die Route ist nicht eindeutig|20003,93 km|-0,17 %|"
                                               "nicht eindeutig|nicht eindeutig|");
        QTest::newRow("Breite-jenseits-90")
            << "95 0 0 0 0 0 10 0 0 0 0 0"
            << ","
            << zeilen("10566,65 km|5705,53 NM|6565,81 mi|190,04°|179,13°|89° 7′ 47″ N|90° 0′ 0″ W|"
                      "auf der Route||||");
    }

    void angaben()
    {
        QFETCH(QString, texte);
        QFETCH(QString, trenner);
        QFETCH(QStringList, erwartet);
        const Routenangaben a = routenangaben(rechne(texte), trenner.toStdString());
        const std::string* const felder[] = {&a.entfernung,     &a.seemeilen,       &a.landmeilen,
                                             &a.anfangskurs,    &a.endkurs,         &a.scheitelBreite,
                                             &a.scheitelLaenge, &a.scheitelHinweis, &a.wgsEntfernung,
                                             &a.wgsUnterschied, &a.wgsAnfangskurs,  &a.wgsEndkurs};
        QStringList gefunden;
        for (const std::string* feld : felder)
            gefunden << QString::fromStdString(*feld);
        QCOMPARE(gefunden, erwartet.mid(0, 12));
        QCOMPARE(a.wgsHinweis.empty(), !a.wgsEntfernung.empty());
        QCOMPARE(a.routenHinweis.empty(), !QString::fromStdString(a.anfangskurs).startsWith(u"beliebig"));
    }

    // Where the sphere's and the ellipsoid's courses part by more than a
    // degree, the facts say why; elsewhere they say nothing more.
    void kursHinweis_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("fast-Gegenpunkte")
            << "0 0 0 0 0 0 0 0 0 179 30 0"
            << "Fast Gegenpunkte: Das Ziel liegt 55,66 km vom Gegenpunkt des Starts. So nahe daran ist die "
               "kürzeste Route kaum bestimmt; schon die Abplattung der Erde führt sie auf einen anderen Weg, "
               "darum weichen die Kurse auf Kugel und Ellipsoid um bis zu 34,03° voneinander ab.";
        QTest::newRow("Speyer-Berlin") << kSpeyerBerlin << "";
        // Nearly antipodal, but the courses agree within a degree.
        QTest::newRow("knapp") << "10 0 0 -10 0 0 0 0 0 179 0 0"
                               << "";
        // Antipodes have their own note.
        QTest::newRow("Gegenpunkte") << "0 0 0 0 0 0 0 0 0 180 0 0"
                                     << "";
        // From a pole both models take the course the same way.
        QTest::newRow("vom-Pol") << "90 0 0 10 0 0 0 0 0 20 0 0"
                                 << "";
    }

    void kursHinweis()
    {
        QFETCH(QString, texte);
        QFETCH(QString, hinweis);
        QCOMPARE(QString::fromStdString(routenangaben(rechne(texte), ",").kursHinweis), hinweis);
    }

    // --- Sailing and the finer map -----------------------------------------

    // 1:50m shows what 1:110m leaves out; the borders run between the
    // countries; the finer land comes into views narrower than 60°.
    void feineLanddatenUndGrenzen()
    {
        const Land& grob = land();
        const Land& fein = land50();
        QVERIFY(fein.ringflaechen.size() > 10 * grob.ringflaechen.size());
        QVERIFY(aufLand(fein, QPointF(2.95, 39.6))); // Mallorca
        QVERIFY(!aufLand(grob, QPointF(2.95, 39.6)));
        QVERIFY(aufLand(fein, QPointF(13.4, 54.45))); // Rügen
        QVERIFY(!aufLand(fein, QPointF(10.5, 54.6))); // the Bay of Kiel
        const Linien& g = grenzen();
        QVERIFY(g.linien.size() > 300);
        const auto naechste = [&](QPointF p) {
            double d = 1e9;
            for (const QPolygonF& l : g.linien)
                for (const QPointF& q : l)
                    d = std::min(d, std::hypot(q.x() - p.x(), q.y() - p.y()));
            return d;
        };
        QVERIFY(naechste(QPointF(14.63, 52.57)) < 0.1); // the Oder between Germany and Poland
        QVERIFY(naechste(QPointF(-30, 40)) > 10);       // nothing in the Atlantic
        // The coasts are no borders: none runs along Australia's south.
        QVERIFY(naechste(QPointF(135, -34.8)) > 2);

        const QSizeF f(1000, 700);
        Ansicht weit;
        weit.massstab = 1000.0 / 61;
        Ansicht eng = weit;
        eng.massstab = 1000.0 / 59;
        QCOMPARE(&landFuer(weit, f), &grob);
        QCOMPARE(&landFuer(eng, f), &fein);
    }

    void linienInDenLanddaten()
    {
        const QByteArray daten = QByteArray("GKLAND1\n\2\0\3\2\0", 13) + QByteArray("\0\0\0\0\x64\0\0\0", 8) +
                                 QByteArray("\0\3\0", 3) + QByteArray("\0\0\0\0\x64\0\0\0\0\0\x64\0", 12);
        const auto ringe = leseRinge(daten);
        QCOMPARE(ringe.size(), std::size_t(2));
        QCOMPARE(ringe[0].art, Ring::Art::Linie);
        // Lines and rings each go where they belong.
        const Linien l = baueLinien(ringe);
        QCOMPARE(l.linien.size(), std::size_t(1));
        QCOMPARE(l.linien[0], QPolygonF({{0, 0}, {1, 0}}));
        QCOMPARE(baueLand(ringe).kuesten.size(), std::size_t(1));
    }

    void wegpunkteUndLoxodromeImBild_data()
    {
        QTest::addColumn<qreal>("pixelverhaeltnis");
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("hell") << qreal(1) << false;
        QTest::newRow("doppelt-dicht") << qreal(2) << false;
        QTest::newRow("dunkel") << qreal(1) << true;
    }

    // Sydney - London with every 10th meridian: each waypoint is a ring on
    // the route, with the route's line through it; the rhumb line runs
    // dashed in its own colour, and goes when it is switched off.
    void wegpunkteUndLoxodromeImBild()
    {
        QFETCH(qreal, pixelverhaeltnis);
        QFETCH(bool, dunkel);
        Landkarte karte;
        karte.setPalette(dunkel ? palette(QColor(45, 45, 45), QColor(53, 53, 53), QColor(238, 238, 236),
                                          QColor(33, 93, 156))
                                : palette(Qt::white, QColor(239, 239, 239), Qt::black, QColor(48, 140, 198)));
        const Kartenfarben f = kartenfarben(karte.palette());
        karte.resize(1000, 700);
        const Route w = rechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        karte.setzeRoute(w);
        const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10});
        const QSizeF groesse(1000, 700);
        const auto male = [&](bool loxodrome) {
            karte.setzeSegelroute(baueSegelroute(w, wp, loxodrome));
            QImage bild(groesse.toSize() * pixelverhaeltnis, QImage::Format_RGB32);
            bild.setDevicePixelRatio(pixelverhaeltnis);
            QPainter maler(&bild);
            karte.zeichne(maler, groesse);
            return bild;
        };
        const QImage bild = male(true);
        QCOMPARE(karte.segelroute()->wegpunkte.size(), wp.punkte.size() - 2);

        // WP08 at 80° E, well away from the markers: its ring in the text
        // colour where the route does not cover it, the route through it.
        const auto ort = imBild(karte.ansicht(), groesse, wp.punkte[8].punkt);
        QVERIFY(ort);
        int ring = 0;
        for (const QPointF d : {QPointF(kWegpunktRadius, 0), QPointF(-kWegpunktRadius, 0),
                                QPointF(0, kWegpunktRadius), QPointF(0, -kWegpunktRadius)})
            ring += farbeNahe(bild, *ort + d, f.schrift);
        QVERIFY2(ring >= 3, qPrintable(QString::number(ring)));
        QVERIFY(farbeNahe(bild, *ort, f.route, 0));

        // Halfway along the rhumb line, far from the great circle: along 60
        // pixels of it, dashes and gaps in the rhumb line's colour.
        const QColor lox = loxodromenfarbe(f);
        QVERIFY(abstand(lox, f.route) > 150);
        const auto linie = loxodromenpunkte(w.startpunkt(), w.zielpunkt(), 4001);
        const auto zaehle = [&](const QImage& b) {
            int an = 0, aus = 0;
            for (std::size_t i = 1900; i <= 2100; ++i)
                if (const auto p = imBild(karte.ansicht(), groesse, linie[i]))
                    (farbeNahe(b, *p, lox, 0) ? an : aus) += 1;
            return std::pair{an, aus};
        };
        const auto [an, aus] = zaehle(bild);
        QVERIFY2(an > 40 && aus > 20, qPrintable(QStringLiteral("%1 an, %2 aus").arg(an).arg(aus)));
        const auto [ohne, rest] = zaehle(male(false));
        QCOMPARE(ohne, 0);
        Q_UNUSED(rest);
    }

    // Dense waypoints keep their rings apart on the map: every 1st meridian
    // of Sydney - London in the whole world's view.
    void wegpunkteDraengenSichNicht()
    {
        const Route w = rechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Meridiane, 1});
        const Segelroute s = baueSegelroute(w, wp, true);
        const QSizeF f(1000, 700);
        Ansicht welt;
        welt.massstab = 1000.0 / 360;
        const QTransform abb = abbildung(welt, f);
        const auto orte = wegpunktorte(s.wegpunkte, abb, {0, 0}, QRectF(QPointF(0, 0), f));
        QVERIFY(orte.size() > 10 && orte.size() < s.wegpunkte.size());
        for (std::size_t i = 1; i < orte.size(); ++i)
            QVERIFY(QLineF(orte[i - 1], orte[i]).length() >= kWegpunktAbstand);
        // The first waypoint is always drawn; a closer view draws them all.
        QCOMPARE(orte.front(), abb.map(QPointF(s.wegpunkte.front().laenge, s.wegpunkte.front().breite)));
        Ansicht nah = welt;
        nah.massstab *= 20;
        QCOMPARE(wegpunktorte(s.wegpunkte, abbildung(nah, f), {-1, 1}, QRectF(-1e7, -1e7, 2e7, 2e7)).size(),
                 3 * s.wegpunkte.size());
    }

    void loxodromeHebtSichAb_data() { routeHebtSichAb_data(); }

    // The rhumb line stands out against land and sea at 3:1 too, and away
    // from the route's colour.
    void loxodromeHebtSichAb()
    {
        QFETCH(QPalette, farben);
        const Kartenfarben f = kartenfarben(farben);
        const QColor lox = loxodromenfarbe(f);
        QVERIFY(kontrast(lox, f.land) >= 3);
        QVERIFY(kontrast(lox, f.meer) >= 3);
        QVERIFY2(abstand(lox, f.route) > 150, qPrintable(lox.name() + QLatin1Char(' ') + f.route.name()));
    }

    // A route shorter than a kilometre tells its distances in metres too:
    // the facts, the rhumb line and the waypoint table; one a little longer
    // does not.
    void meterBeiKurzenRouten_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("erwartet"); // sphere, WGS84, rhumb line, WGS84's rhumb line, table
        const auto zeilen = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|')); };
        // 0.136″ of latitude.
        QTest::newRow("vier-Meter") << "0 0 0 0 0 0.136 8 0 0 8 0 0"
                                    << zeilen("0,00 km (4,2 m)|0,00 km (4,2 m)|0,00 km (4,2 m), Kurs 360,00°|"
                                              "0,00 km (4,2 m), Kurs 360,00°|0,00 (4,2 m)|0,00 (4,2 m)");
        // Diagonally, some 470 m: the ellipsoid's metres are its own (as
        // GeodSolve and RhumbSolve give them: 473.932 m).
        QTest::newRow("knapp-500-Meter")
            << "49 18 21 49 18 30 8 27 11 8 27 30"
            << zeilen("0,47 km (473,5 m)|0,47 km (473,9 m)|0,47 km (473,5 m), Kurs 54,00°|"
                      "0,47 km (473,9 m), Kurs 54,08°|0,47 (473,5 m)|0,47 (473,5 m)");
        QTest::newRow("gut-ein-Kilometer") << "0 0 0 0 0 33 8 0 0 8 0 0"
                                           << zeilen("1,02 km|1,01 km|1,02 km, Kurs 360,00°|"
                                                     "1,01 km, Kurs 360,00°|1,02|1,02");
    }

    void meterBeiKurzenRouten()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, erwartet);
        const Route w = rechne(texte);
        const Routenangaben a = routenangaben(w, ",");
        const Loxodromenangaben l = loxodromenangaben(w, ",");
        // Every 10th meridian: start and destination, one leg.
        const auto zeilen = wegpunktzeilen(wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10}), false, ",");
        QCOMPARE(zeilen.size(), std::size_t(2));
        const std::string gefunden[] = {a.entfernung, a.wgsEntfernung,    l.kugel,
                                        l.wgs84,      zeilen[1][AbStart], zeilen[0][Strecke]};
        QStringList g;
        for (const std::string& s : gefunden)
            g << QString::fromStdString(s);
        QCOMPARE(g, erwartet);
        QCOMPARE(zeilen[0][AbStart], "0,00"); // no metres at the start
    }

    void festkomma_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("text");
        QTest::newRow("Meter") << 4.2049 << 1 << ","
                               << "4,2";
        QTest::newRow("Grad") << -33.8666667 << 6 << ","
                              << "-33,866667";
        QTest::newRow("keine-negative-Null") << -0.00004 << 1 << ","
                                             << "0,0";
        QTest::newRow("ganz") << 180.0 << 6 << "."
                              << "180.000000";
        QTest::newRow("mehrbyte-Trenner") << 1.25 << 1 << "·"
                                          << "1·2";
        QTest::newRow("ohne-Stellen") << 7.6 << 0 << ","
                                      << "8";
    }

    void festkomma()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, trenner);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(grosskreis::festkomma(wert, stellen, trenner.toStdString())), text);
    }

    // Copied rows: the header, and the decimal degrees beside the degrees
    // and minutes, longitudes west of Greenwich negative.
    void kopierzeilen()
    {
        const Route w = rechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10});
        using K = Kopierzeile;
        QCOMPARE(kopierkopf(false), (K{"Punkt", "Breite", "Breite (°)", "Länge", "Länge (°)", "ab Start (km)",
                                       "Kurs (°)", "Strecke (km)"}));
        QCOMPARE(kopierkopf(true)[kKopierspalten - 1], "Strecke (NM)");
        const auto zeilen = grosskreis::kopierzeilen(wp, false, ",");
        QCOMPARE(zeilen.size(), std::size_t(18));
        QCOMPARE(zeilen[0], (K{"von", "33° 52,0′ S", "-33,866667", "151° 12,0′ E", "151,200000", "0,00",
                               "319,48", "171,87"}));
        QCOMPARE(zeilen[17],
                 (K{"nach", "51° 30,0′ N", "51,500000", "0° 07,0′ W", "-0,116667", "17011,59", "", ""}));
        // Copied numbers stay numbers on a short route: no metres.
        const auto kurz = grosskreis::kopierzeilen(
            wegpunkte(rechne(QStringLiteral("0 0 0 0 0 0.136 8 0 0 8 0 0")), std::nullopt), false, ".");
        QCOMPARE(kurz[1][kKopierspalten - 3], "0.00");
    }

    // The variation on a fixed day (values from GeographicLib's
    // MagneticField with data/magnetfeld: Sydney 12.8158699°, London 1.1608606°
    // on 2026-06-21), and each leg's magnetic course; outside the model's
    // years a note.
    void missweisungsangaben()
    {
        const Route w = rechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        const Datum tag{2026, 6, 21};
        const Missweisungsangaben m = grosskreis::missweisungsangaben(w, tag, ",");
        QCOMPARE(m.text, "Start 12,82° O, Ziel 1,16° O");
        QCOMPARE(m.stand, "WMM2025, 2026-06-21");
        QVERIFY(m.hinweis.empty());
        QVERIFY(grosskreis::missweisungsangaben(w, Datum{2030, 1, 1}, ",")
                    .hinweis.starts_with("Das Datum 2030-01-01 liegt außerhalb"));

        const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10});
        const auto kurse = mwKurse(wp, Missweisung(tag), ",");
        QCOMPARE(kurse.size(), wp.punkte.size());
        QCOMPARE(kurse[0], "306,66"); // 319.48 - 12.8158699
        QCOMPARE(kurse.back(), "");
    }

    void segelangaben()
    {
        const Route w = rechne(QStringLiteral("-33 -52 0 51 30 0 151 12 0 0 -7 0"));
        const Loxodromenangaben l = loxodromenangaben(w, ",");
        QCOMPARE(l.kugel, "17697,89 km, Kurs 302,48°");
        QCOMPARE(l.kugelErsparnis, "686,30 km (4,03 %)");
        QCOMPARE(l.wgs84, "17679,25 km, Kurs 302,34°");
        QCOMPARE(l.wgs84Ersparnis, "690,96 km (4,07 %)");
        QVERIFY(loxodromenangaben(rechne(QStringLiteral("95 0 0 0 0 0 10 0 0 0 0 0")), ",").wgs84.empty());

        const Wegpunkte wp = wegpunkte(w, Teilung{Teilung::Art::Meridiane, 10});
        const auto zeilen = wegpunktzeilen(wp, false, ",");
        QCOMPARE(zeilen.size(), std::size_t(18));
        using Z = std::array<std::string, AnzahlSpalten>;
        QCOMPARE(zeilen[0], (Z{"von", "33° 52,0′ S", "151° 12,0′ E", "0,00", "319,48", "171,87"}));
        QCOMPARE(zeilen[1], (Z{"WP01", "32° 41,6′ S", "150° 00,0′ E", "171,87", "322,27", "1617,63"}));
        QCOMPARE(zeilen[17], (Z{"nach", "51° 30,0′ N", "0° 07,0′ W", "17011,59", "", ""}));
        // In nautical miles when the route is divided in them.
        const Wegpunkte sm = wegpunkte(w, Teilung{Teilung::Art::Seemeilen, 1000});
        QVERIFY(inSeemeilen(Teilung{Teilung::Art::Seemeilen, 1000}));
        QCOMPARE(wegpunktkopf(true)[AbStart], "ab Start (NM)");
        const auto smZeilen = wegpunktzeilen(sm, true, ".");
        QCOMPARE(smZeilen.size(), std::size_t(11)); // 9185.52 NM: nine waypoints
        QCOMPARE(smZeilen[1][AbStart], "1000.00");
        QCOMPARE(smZeilen[10][AbStart], "9185.52");
    }
};

QTEST_MAIN(TestKarte)
#include "test_karte.moc"
