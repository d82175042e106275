// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows are arranged under every style Debian ships for Qt 6
// widgets: no label, field or selector hides part of its text, a free pixel
// stays around every control, the selectors stay where they were stored;
// the spacing rule on its own; and where a window goes beside another.

#include "Anordnung.h"
#include "Anwendung.h"
#include "Formanpassung.h"
#include "Infou.h"
#include "Suchfenster.h"
#include "Unit1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QtTest>

#include <set>

using namespace grosskreis;
using info::Tinfof;
using rechner::TForm1;
using suche::Suchfenster;

Q_DECLARE_METATYPE(grosskreis::plattform::Nebenlage)

namespace {

// Whether `feld` shows `text` whole: with the cursor at the text's end the
// field looks the same as with the cursor at its start, so nothing has been
// scrolled out of sight at either end.
bool zeigtGanz(QLineEdit* feld, const QString& text)
{
    const QString vorher = feld->text();
    feld->setText(text);
    feld->setCursorPosition(int(text.size()));
    const QImage ende = feld->grab().toImage();
    feld->setCursorPosition(0);
    const QImage anfang = feld->grab().toImage();
    feld->setText(vorher);
    return ende == anfang;
}

// Every pair of controls that touch or overlap, and every control that
// touches its parent's border. The parents are those of the named controls
// of the stored layout.
QStringList beruehrungen(const QWidget* fenster)
{
    std::set<const QWidget*> eltern;
    for (const QWidget* w : fenster->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            eltern.insert(w->parentWidget());

    QStringList befunde;
    for (const QWidget* e : eltern) {
        QList<const QWidget*> kinder;
        for (const QWidget* k : e->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!k->isWindow() && k->isVisible())
                kinder << k;
        const QRect frei = e->contentsRect().adjusted(1, 1, -1, -1);
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            if (!frei.contains(kinder[i]->geometry()))
                befunde << kinder[i]->objectName() + QStringLiteral(" am Rand von ") + e->objectName();
            for (qsizetype j = i + 1; j < kinder.size(); ++j)
                if (kinder[i]->geometry().adjusted(-1, -1, 1, 1).intersects(kinder[j]->geometry()))
                    befunde << kinder[i]->objectName() + QStringLiteral(" an ") + kinder[j]->objectName();
        }
    }
    return befunde;
}

// A style by name; its rows are skipped where it is not installed.
bool setzeStil(const QString& name)
{
    QStyle* stil = QStyleFactory::create(name);
    if (!stil)
        return false;
    QApplication::setStyle(stil);
    return true;
}

void stileAlsZeilen()
{
    QTest::addColumn<QString>("stil");
    for (const char* name : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
                             "Adwaita-HighContrastInverse"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

class TestAnordnung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plattform::richteAnwendungEin(); }

    // --- The spacing rule -----------------------------------------------------

    void verteile_data()
    {
        // One label and one field, or a fixed selector, inside a parent whose
        // inside is x 0..99, y 0..29: room for controls from 1 to 98.
        QTest::addColumn<QRect>("links");
        QTest::addColumn<QRect>("rechts");
        QTest::addColumn<bool>("rechtsBeweglich");
        QTest::addColumn<QRect>("linksDanach");
        QTest::addColumn<QRect>("rechtsDanach");
        const QRect label(10, 10, 20, 13);
        QTest::newRow("frei") << label << QRect(40, 5, 30, 21) << true << label << QRect(40, 5, 30, 21);
        QTest::newRow("eins-frei-genuegt") << QRect(10, 10, 29, 13) << QRect(40, 5, 30, 21) << true
                                           << QRect(10, 10, 29, 13) << QRect(40, 5, 30, 21);
        QTest::newRow("Beschriftung-beruehrt-Feld") << QRect(10, 10, 30, 13) << QRect(40, 5, 30, 21) << true
                                                    << QRect(10, 10, 30, 13) << QRect(41, 5, 30, 21);
        QTest::newRow("Beschriftung-ragt-ins-Feld") << QRect(10, 10, 31, 13) << QRect(40, 5, 30, 21) << true
                                                    << QRect(10, 10, 31, 13) << QRect(42, 5, 30, 21);
        QTest::newRow("Feld-am-rechten-Rand") << QRect(40, 10, 20, 13) << QRect(61, 5, 39, 21) << true
                                              << QRect(39, 10, 20, 13) << QRect(60, 5, 39, 21);
        QTest::newRow("feste-Auswahl-bleibt") << QRect(10, 10, 32, 13) << QRect(42, 5, 41, 21) << false
                                              << QRect(9, 10, 32, 13) << QRect(42, 5, 41, 21);
        QTest::newRow("am-linken-Rand") << QRect(0, 10, 20, 13) << QRect(40, 5, 30, 21) << true
                                        << QRect(1, 10, 20, 13) << QRect(40, 5, 30, 21);
        QTest::newRow("andere-Zeile") << QRect(10, 0, 31, 13) << QRect(40, 14, 30, 10) << true
                                      << QRect(10, 0, 31, 13) << QRect(40, 14, 30, 10);
        QTest::newRow("Zeilen-beruehren-sich") << QRect(10, 0, 31, 13) << QRect(40, 13, 30, 10) << true
                                               << QRect(10, 0, 31, 13) << QRect(42, 13, 30, 10);
    }

    void verteile()
    {
        QFETCH(QRect, links);
        QFETCH(QRect, rechts);
        QFETCH(bool, rechtsBeweglich);
        QFETCH(QRect, linksDanach);
        QFETCH(QRect, rechtsDanach);
        const QRect innen(0, 0, 100, 30);
        // The order given does not matter.
        QCOMPARE(rechner::verteile({{links, true}, {rechts, rechtsBeweglich}}, innen),
                 (QList<QRect>{linksDanach, rechtsDanach}));
        QCOMPARE(rechner::verteile({{rechts, rechtsBeweglich}, {links, true}}, innen),
                 (QList<QRect>{rechtsDanach, linksDanach}));
    }

    // The check below really sees a clipped text.
    void abgeschnittenerTextFaelltAuf()
    {
        QLineEdit feld;
        feld.resize(40, 21);
        QVERIFY(!zeigtGanz(&feld, QStringLiteral("20037,51")));
        feld.resize(rechner::feldbreiteFuer(&feld, QStringLiteral("20037,51")), 21);
        QVERIFY(zeigtGanz(&feld, QStringLiteral("20037,51")));
        feld.resize(feld.width() - 1, 21);
        QVERIFY(!zeigtGanz(&feld, QStringLiteral("20037,51")));
    }

    // --- Beside another window -----------------------------------------------

    void platzNeben_data()
    {
        QTest::addColumn<plattform::Nebenlage>("lage");
        QTest::addColumn<QRect>("rechner");
        QTest::addColumn<QRect>("bildschirm");
        QTest::addColumn<QRect>("erwartet");
        const auto seitlich = plattform::Nebenlage::Seitlich;
        const auto darunter = plattform::Nebenlage::Darunter;
        const QRect bildschirm(0, 0, 1920, 1080);
        // The map window, 960 x 600 and at least 560 x 300.
        QTest::newRow("rechts") << seitlich << QRect(293, 281, 437, 171) << bildschirm
                                << QRect(738, 281, 960, 600);
        QTest::newRow("links") << seitlich << QRect(1300, 100, 437, 171) << bildschirm
                               << QRect(332, 100, 960, 600);
        QTest::newRow("unten-am-Rand-gehalten")
            << seitlich << QRect(700, 100, 437, 171) << QRect(0, 0, 1400, 1000) << QRect(440, 279, 960, 600);
        // No side takes the whole window: the largest room, shrunk.
        QTest::newRow("verkleinert") << seitlich << QRect(293, 281, 437, 171) << QRect(0, 0, 1024, 768)
                                     << QRect(64, 460, 960, 308);
        // Too little room anywhere: overlapping, but on the screen.
        QTest::newRow("ueberlappend")
            << seitlich << QRect(200, 200, 437, 171) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        // The search window, 504 x 364 and at least 364 x 244: below, else
        // above, right or left, else shrunk, the calculator's rows in sight.
        QTest::newRow("darunter") << darunter << QRect(293, 281, 437, 171) << bildschirm
                                  << QRect(293, 460, 504, 364);
        QTest::newRow("darueber") << darunter << QRect(293, 800, 437, 171) << bildschirm
                                  << QRect(293, 428, 504, 364);
        QTest::newRow("darunter-am-Rand-gehalten")
            << darunter << QRect(1700, 100, 437, 171) << bildschirm << QRect(1416, 279, 504, 364);
        QTest::newRow("daneben") << darunter << QRect(100, 300, 437, 171) << QRect(0, 0, 1280, 700)
                                 << QRect(545, 300, 504, 364);
        // No side takes the whole window: above, shrunk, not over the
        // calculator.
        QTest::newRow("darueber-verkleinert")
            << darunter << QRect(293, 300, 437, 171) << QRect(0, 0, 1024, 600) << QRect(293, 0, 504, 292);
        // Too little room anywhere: where it covers the least of it.
        QTest::newRow("darunter-ueberlappend")
            << darunter << QRect(100, 150, 437, 171) << QRect(0, 0, 600, 400) << QRect(0, 36, 504, 364);
    }

    void platzNeben()
    {
        QFETCH(plattform::Nebenlage, lage);
        QFETCH(QRect, rechner);
        QFETCH(QRect, bildschirm);
        QFETCH(QRect, erwartet);
        const bool karte = lage == plattform::Nebenlage::Seitlich;
        const QSize fenster = karte ? QSize(960, 600) : QSize(504, 364);
        const QSize mindestens = karte ? QSize(560, 300) : QSize(364, 244);
        QCOMPARE(plattform::platzNeben(rechner, fenster, mindestens, bildschirm, 8, lage), erwartet);
    }

    // --- The windows under each style -----------------------------------------

    void rechnerfenster_data() { stileAlsZeilen(); }

    void rechnerfenster()
    {
        QFETCH(QString, stil);
        if (!setzeStil(stil))
            QSKIP("Stil nicht installiert");
        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        for (const QLabel* label : fenster.findChildren<QLabel*>())
            QVERIFY2(label->size().expandedTo(label->sizeHint()) == label->size(),
                     qPrintable(label->objectName()));
        QVERIFY(zeigtGanz(fenster.erg_E, QStringLiteral("359,99")));
        QVERIFY(zeigtGanz(fenster.Ergebnis, QStringLiteral("20037,51")));
        // Four characters fit every selector: its longest entry with a sign,
        // and a number with a decimal place, as pasted positions fill them.
        for (QComboBox* auswahl : fenster.findChildren<QComboBox*>()) {
            const QString laengster = auswahl->itemText(auswahl->count() - 1);
            for (const QString& text :
                 {laengster, QLatin1Char('-') + laengster, QStringLiteral("33,4"), QStringLiteral("-7,6")})
                QVERIFY2(zeigtGanz(auswahl->lineEdit(), text),
                         qPrintable(auswahl->objectName() + QStringLiteral(": ") + text));
        }

        // Every selector shows its drop-down button: something is drawn
        // where it is (a style may leave a selector this small blank).
        for (QComboBox* auswahl : fenster.findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            option.initFrom(auswahl);
            option.editable = true;
            const QRect knopf = auswahl->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxArrow, auswahl);
            const QImage bild = auswahl->grab(knopf).toImage();
            std::set<QRgb> farben;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    farben.insert(bild.pixel(x, y));
            QVERIFY2(farben.size() > 2, qPrintable(auswahl->objectName()));
        }

        const QStringList befunde = beruehrungen(&fenster);
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral(", "))));

        // Against the stored layout: selectors, buttons and the panel stay;
        // labels and fields keep their rows and their order in them.
        QWidget gespeichert;
        rechner::Ui::TForm1 form;
        form.setupUi(&gespeichert);
        const auto vorher = [&gespeichert](const QWidget* w) {
            return gespeichert.findChild<QWidget*>(w->objectName())->geometry();
        };
        for (const QWidget* w : fenster.findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w))
                QVERIFY2(w->y() == vorher(w).y(), qPrintable(w->objectName()));
            else
                QVERIFY2(w->geometry() == vorher(w), qPrintable(w->objectName()));
            for (const QWidget* nachbar :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!nachbar->objectName().isEmpty() && vorher(w).x() < vorher(nachbar).x() &&
                    vorher(w).top() <= vorher(nachbar).bottom() &&
                    vorher(nachbar).top() <= vorher(w).bottom())
                    QVERIFY2(w->x() < nachbar->x(),
                             qPrintable(w->objectName() + QLatin1Char('/') + nachbar->objectName()));
        }
        QCOMPARE(fenster.size(), gespeichert.size());
    }

    void infoDialog_data() { stileAlsZeilen(); }

    void infoDialog()
    {
        QFETCH(QString, stil);
        if (!setzeStil(stil))
            QSKIP("Stil nicht installiert");
        Tinfof dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList befunde = beruehrungen(&dialog);
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral(", "))));
        // Every line of the text fits the memo's width: none is wrapped.
        const QTextDocument* text = dialog.infom->document();
        QCOMPARE(text->lineCount(), text->blockCount());
    }

    void suchfenster_data() { stileAlsZeilen(); }

    // The search window is laid out by Qt: its texts get the room they ask
    // for, and a long match wraps in the list instead of being cut.
    void suchfenster()
    {
        QFETCH(QString, stil);
        if (!setzeStil(stil))
            QSKIP("Stil nicht installiert");
        Suchfenster fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.resize(fenster.minimumSize());
        QTest::qWait(0);
        for (const QLabel* label : fenster.findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        for (const QPushButton* knopf : fenster.findChildren<QPushButton*>())
            QVERIFY2(knopf->width() >= knopf->sizeHint().width(), qPrintable(knopf->objectName()));
        QVERIFY(fenster.suchfeld->width() >=
                rechner::feldbreiteFuer(fenster.suchfeld, fenster.suchfeld->placeholderText()));

        // The longest labels wrap within the list.
        QTRY_VERIFY_WITH_TIMEOUT(fenster.bereit(), 20000);
        fenster.suchfeld->setText(QStringLiteral("Guarulhos"));
        QVERIFY(fenster.trefferliste->count() > 0);
        fenster.grab(); // lays the list out
        for (int i = 0; i < fenster.trefferliste->count(); ++i) {
            const QListWidgetItem* eintrag = fenster.trefferliste->item(i);
            const QRect zeile = fenster.trefferliste->visualItemRect(eintrag);
            const QRect sicht = fenster.trefferliste->viewport()->rect();
            const QRect text = fenster.trefferliste->fontMetrics().boundingRect(
                QRect(0, 0, sicht.width(), 10000), Qt::TextWordWrap, eintrag->text());
            QVERIFY2(text.width() <= sicht.width() && text.height() <= zeile.height(),
                     qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                    .arg(eintrag->text())
                                    .arg(text.width())
                                    .arg(text.height())
                                    .arg(sicht.width())
                                    .arg(zeile.height())));
        }
    }
};

QTEST_MAIN(TestAnordnung)
#include "test_anordnung.moc"
