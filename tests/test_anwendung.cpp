// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide set-up the program and these tests share: one font
// for windows, error box and tooltips, Qt's own texts in the user's
// language, the window icon.

#include "Anwendung.h"
#include "Fehlerbox.h"
#include "Infou.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

using namespace grosskreis;
using info::Tinfof;
using rechner::TForm1;

namespace {

// Family and size as the user sees them: the font actually found on the
// system, not just the one asked for.
QString schriftVon(const QWidget* w)
{
    const QFontInfo info(w->font());
    return QStringLiteral("%1 %2").arg(info.family()).arg(w->font().pointSizeF());
}

} // namespace

class TestAnwendung : public QObject {
    Q_OBJECT

    const QString erwartet = QStringLiteral("Liberation Sans 8");

private slots:
    void initTestCase() { plattform::richteAnwendungEin(); }

    void eineSchriftFuerAlles()
    {
        QCOMPARE(QStringLiteral("%1 %2").arg(QFontInfo(plattform::schrift()).family()).arg(8.0), erwartet);

        TForm1 fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(schriftVon(&fenster), erwartet);
        QCOMPARE(schriftVon(fenster.Label6), erwartet);
        QCOMPARE(schriftVon(fenster.BerechneB), erwartet);

        const auto box = plattform::fehlerbox(QStringLiteral("Ungültige Gleitkommaoperation"), &fenster);
        box->show();
        QCOMPARE(schriftVon(box.get()), erwartet);
        for (const QWidget* teil : box->findChildren<QWidget*>())
            QVERIFY2(schriftVon(teil) == erwartet, qPrintable(teil->metaObject()->className()));
        box->hide();

        QToolTip::showText(fenster.mapToGlobal(QPoint(20, 120)), fenster.BerechneB->toolTip(),
                           fenster.BerechneB);
        QWidget* hinweis = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                hinweis = w;
        QVERIFY(hinweis);
        QCOMPARE(schriftVon(hinweis), erwartet);
        QToolTip::hideText();
    }

    // Qt's own texts follow the user's language; the program's stay German.
    void qtTexteInDerSpracheDesBenutzers_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("kopieren"); // the context menu's copy entry
        QTest::addColumn<QString>("allesAuswaehlen");
        QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << true << "&Kopieren"
                               << "Alles auswählen";
        QTest::newRow("de_AT") << QLocale(QStringLiteral("de_AT")) << true << "&Kopieren"
                               << "Alles auswählen";
        QTest::newRow("fr_FR") << QLocale(QStringLiteral("fr_FR")) << true << "Cop&ier"
                               << "Tout sélectionner";
        QTest::newRow("C") << QLocale::c() << false << "&Copy"
                           << "Select All";
    }

    void qtTexteInDerSpracheDesBenutzers()
    {
        QFETCH(QLocale, sprache);
        QFETCH(bool, geladen);
        QFETCH(QString, kopieren);
        QFETCH(QString, allesAuswaehlen);

        QCOMPARE(plattform::installiereQtUebersetzung(sprache), geladen);
        TForm1 fenster;
        const std::unique_ptr<QMenu> menue(fenster.erg_E->createStandardContextMenu());
        QStringList texte;
        for (const QAction* a : menue->actions())
            texte << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        QVERIFY2(texte.contains(kopieren), qPrintable(texte.join(QLatin1Char('|'))));
        QVERIFY2(texte.contains(allesAuswaehlen), qPrintable(texte.join(QLatin1Char('|'))));

        QCOMPARE(fenster.windowTitle(), QStringLiteral("Zentavo Großkreis-Koordinatenrechner 1.1"));
        QCOMPARE(fenster.BerechneB->text(), QStringLiteral("Berechne"));
        QCOMPARE(fenster.EndeB->toolTip(), QStringLiteral("........und tschüß"));
        QCOMPARE(fenster.Label3->text(), QStringLiteral("E Länge"));
        Tinfof dialog;
        QCOMPARE(dialog.zurueckb->text(), QStringLiteral("&Zurück"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    }

    // The tests run under de_DE.UTF-8, as a German user would.
    void dieSpracheDesBenutzersZaehlt()
    {
        plattform::richteAnwendungEin();
        QCOMPARE(QLocale::system().language(), QLocale::German);
        QLineEdit feld;
        const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        QVERIFY(std::any_of(menue->actions().cbegin(), menue->actions().cend(), [](const QAction* a) {
            return a->text().startsWith(QStringLiteral("&Kopieren"));
        }));
    }

    void fenstersymbolAusDerAnwendung()
    {
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), 5);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("grosskreis"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(GROSSKREIS_VERSION));
    }
};

QTEST_MAIN(TestAnwendung)
#include "test_anwendung.moc"
