// SPDX-License-Identifier: GPL-3.0-or-later
// The map of many routes (gemeinsam/kartenbild, Routenkarte.h) and
// grosskreis-cli --karte, which draws it into a file without a display.

#include "Kartenansicht.h"
#include "Routenkarte.h"
#include "Weltkopien.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using namespace grosskreis;
using namespace grosskreis::karte;

namespace {

struct Strecke {
    Punkt von;
    Punkt nach;
};

// Frankfurt – New York, Tokio – San Francisco across the 180° meridian,
// Oslo – Bering Strait over the North Pole.
const Strecke kStrecken[] = {
    {{50.03, 8.57}, {40.64, -73.78}},
    {{35.76, 140.39}, {37.62, -122.38}},
    {{60.0, 10.0}, {55.0, -170.0}},
};

Routenkarte karteAus(std::initializer_list<Strecke> strecken)
{
    Routenkarte k;
    for (const Strecke& s : strecken)
        k.nimm(Route::ausGrad(s.von, s.nach), QStringLiteral("A"), QStringLiteral("B"));
    return k;
}

bool nahe(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue()) < 40;
}

// The share of a route's points, where the picture shows them, that have a
// pixel of the route's colour within a pixel of them.
double getroffen(const QImage& bild, const QTransform& abb, const Weltkopien& welt, const Route& route,
                 const QColor& farbe)
{
    int gesehen = 0, getroffen = 0;
    for (const auto& teil : route.routenteile(200))
        for (const Punkt& p : teil)
            welt.fuerJede([&](int k) {
                const QPoint px = Weltkopien::ort(k, abb, p).toPoint();
                if (!QRect(2, 2, bild.width() - 4, bild.height() - 4).contains(px))
                    return;
                ++gesehen;
                bool da = false;
                for (int dx = -1; dx <= 1 && !da; ++dx)
                    for (int dy = -1; dy <= 1 && !da; ++dy)
                        da = nahe(bild.pixel(px + QPoint(dx, dy)), farbe);
                getroffen += da;
            });
    return gesehen ? double(getroffen) / gesehen : 0;
}

struct Lauf {
    int code = -1;
    QString fehler;
};

Lauf cli(const QStringList& argumente, const QByteArray& eingabe = {})
{
    QProcess p;
    p.start(QStringLiteral(GROSSKREIS_CLI), argumente);
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

const QByteArray kPaare = "FRA;JFK\nNRT;SFO\nOSL;ANC\nFRA;JFK\n";

} // namespace

class TestKartenbild : public QObject {
    Q_OBJECT

private slots:
    // Every route of a picture shows along its whole length, across 180°
    // and over the pole too, in a picture of the size asked for.
    void routenImBild()
    {
        const Routenkarte k = karteAus({kStrecken[0], kStrecken[1], kStrecken[2]});
        const QSize groesse(900, 500);
        const Ansicht a = eingepassteAnsicht(k, groesse, QFont());
        const Kartenfarben f = helleKartenfarben();
        QImage bild(groesse, QImage::Format_RGB32);
        {
            QPainter maler(&bild);
            zeichneKarte(maler, groesse, a, k, f, QFont());
        }
        QCOMPARE(bild.size(), groesse);
        const QTransform abb = abbildung(a, groesse);
        const Weltkopien welt = Weltkopien::imBild(a, groesse, -180, 180);
        for (const Strecke& s : kStrecken)
            QVERIFY2(getroffen(bild, abb, welt, Route::ausGrad(s.von, s.nach), f.route) > 0.9,
                     qPrintable(QStringLiteral("%1 %2").arg(s.von.breite).arg(s.von.laenge)));
    }

    // Routes on both sides of the 180° meridian are one stretch across it,
    // not one around the rest of the world.
    void ausdehnungUeber180_data()
    {
        QTest::addColumn<double>("west");
        QTest::addColumn<double>("ost");
        QTest::newRow("Tokio – San Francisco, Sydney – Los Angeles") << 139.0 << 242.0;
    }
    void ausdehnungUeber180()
    {
        const Routenkarte k = karteAus({kStrecken[1], {{-33.95, 151.18}, {33.94, -118.41}}});
        const Ausdehnung a = k.ausdehnung();
        QFETCH(double, west);
        QFETCH(double, ost);
        QVERIFY2(std::abs(a.west - west) < 2 && std::abs(a.ost - ost) < 2,
                 qPrintable(QStringLiteral("%1 .. %2").arg(a.west).arg(a.ost)));
    }

    // A place a journey passes through is one station; the same position
    // under another name is another. The same route again is drawn once.
    void stationen()
    {
        Routenkarte k;
        k.nimm(Route::ausGrad(kStrecken[0].von, kStrecken[0].nach), QStringLiteral("FRA"),
               QStringLiteral("JFK"));
        k.nimm(Route::ausGrad(kStrecken[0].nach, {33.94, -118.41}), QStringLiteral("JFK"),
               QStringLiteral("LAX"));
        k.nimm(Route::ausGrad(kStrecken[0].nach, {33.94, -118.41}), QStringLiteral("New York"),
               QStringLiteral("LAX"));
        QCOMPARE(k.stationen().size(), std::size_t(4));
        QCOMPARE(k.routen().size(), std::size_t(2));
    }

    void pngUndSvg_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("png") << QStringLiteral("flüge.png");
        QTest::newRow("svg") << QStringLiteral("flüge.SVG");
    }
    // The picture of --paare in the size asked for; the SVG well-formed XML.
    void pngUndSvg()
    {
        QFETCH(QString, datei);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(datei);
        const Lauf l = cli({"--karte", pfad, "--groesse", "640x360", "--paare"}, kPaare);
        QCOMPARE(l.code, 0);
        QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray daten = f.readAll();
        if (datei.endsWith(QStringLiteral("png"))) {
            const QImage bild = QImage::fromData(daten, "PNG");
            QCOMPARE(bild.size(), QSize(640, 360));
            return;
        }
        QXmlStreamReader xml(daten);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(QDir(ordner.path()).entryList(QDir::Files).size() == 1); // no temporary file left
    }

    // A journey's legs are drawn like any answered route, each station
    // marked once: the map differs from the one of its first leg alone.
    void reiseAufDerKarte()
    {
        QTemporaryDir ordner;
        const QString reise = ordner.filePath(QStringLiteral("reise.png"));
        const QString etappe = ordner.filePath(QStringLiteral("etappe.png"));
        const Lauf r = cli({"--karte", reise, "--groesse", "640x360", "--reise", "FRA-JFK-LAX"}, {});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler));
        const Lauf e = cli({"--karte", etappe, "--groesse", "640x360", "--von", "FRA", "--nach", "JFK"}, {});
        QCOMPARE(e.code, 0);
        const QImage a(reise), b(etappe);
        QCOMPARE(a.size(), QSize(640, 360));
        QVERIFY(a != b);
        const Lauf fehlt =
            cli({"--karte", ordner.filePath(QStringLiteral("x.png")), "--reise", "FRA;Nirgendwoxyz"}, {});
        QCOMPARE(fehlt.code, 1);
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("x.png"))));
    }

    // Wrong usage, a file that cannot be written, no route: a message,
    // no picture, and nothing else in the folder.
    void fehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Endung") << QStringList{"--karte", "@/karte.jpg", "--paare"} << 2
                                << "auf .png oder .svg";
        QTest::newRow("Größe") << QStringList{"--karte", "@/k.png", "--groesse", "50x900", "--paare"} << 2
                               << "--groesse braucht";
        QTest::newRow("Größe ohne x")
            << QStringList{"--karte", "@/k.png", "--groesse", "1600", "--paare"} << 2 << "--groesse braucht";
        QTest::newRow("Größe ohne Karte")
            << QStringList{"--groesse", "800x600", "--paare"} << 2 << "--groesse gehört zu --karte";
        QTest::newRow("mit --orte") << QStringList{"--karte", "@/k.png", "--orte", "Wien"} << 2 << "--orte";
        QTest::newRow("mit --kurs") << QStringList{"--karte", "@/k.png", "--von",        "FRA",
                                                   "--kurs",  "90",      "--entfernung", "100km"}
                                    << 2 << "--kurs";
        QTest::newRow("Größe ohne Karte, Reise") << QStringList{"--groesse", "800x600", "--reise", "FRA-JFK"}
                                                 << 2 << "--groesse gehört zu --karte";
        QTest::newRow("Ordner fehlt")
            << QStringList{"--karte", "@/fehlt/k.png", "--paare"} << 1 << "lässt sich nicht nach";
        QTest::newRow("keine Route") << QStringList{"--karte",      "@/k.png", "--von",
                                                    "Nirgendwoxyz", "--nach",  "FRA"}
                                     << 1 << "keine Karte";
    }
    void fehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        for (QString& a : argumente)
            a.replace(QLatin1Char('@'), ordner.path());
        const Lauf l = cli(argumente, kPaare);
        QCOMPARE(l.code, code);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        if (code != 0)
            QVERIFY(QDir(ordner.path()).isEmpty());
    }
};

QTEST_MAIN(TestKartenbild)
#include "test_kartenbild.moc"
