// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt window with the calculator's controls: labels, twelve editable
// selectors with their items, two fields and three buttons. No layout file,
// no styles, no calculation: the start-up cost any such window has.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Minimal"));
    fenster.resize(429, 144);
    fenster.setFont(QFont(QStringLiteral("Liberation Sans"), 8)); // the calculator's font

    const int spalten[6] = {44, 86, 128, 236, 280, 324};
    const int letzte[6] = {89, 59, 59, 179, 59, 59};
    for (int zeile = 0; zeile < 2; ++zeile) {
        for (int i = 0; i < 6; ++i) {
            auto* auswahl = new QComboBox(&fenster);
            auswahl->setEditable(true);
            for (int n = 0; n <= letzte[i]; ++n)
                auswahl->addItem(QString::number(n));
            auswahl->setGeometry(spalten[i], 8 + 24 * zeile, 41, 21);
        }
        (new QLabel(zeile ? QStringLiteral("nach:") : QStringLiteral("von:"), &fenster))
            ->move(12, 12 + 24 * zeile);
        (new QLabel(QStringLiteral("N Breite"), &fenster))->move(172, 12 + 24 * zeile);
        (new QLabel(QStringLiteral("E Länge"), &fenster))->move(368, 12 + 24 * zeile);
    }
    auto* panel = new QFrame(&fenster);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(68, 64, 273, 41);
    (new QLabel(QStringLiteral("Entfernung:"), panel))->move(12, 16);
    (new QLineEdit(panel))->setGeometry(68, 12, 73, 21);
    (new QLabel(QStringLiteral("km"), panel))->move(144, 16);
    (new QLabel(QStringLiteral("Kurs:"), panel))->move(200, 16);
    (new QLineEdit(panel))->setGeometry(228, 12, 43, 21);
    (new QPushButton(QStringLiteral("Berechne"), &fenster))->setGeometry(4, 112, 130, 25);
    (new QPushButton(QStringLiteral("Info"), &fenster))->setGeometry(144, 112, 141, 25);
    (new QPushButton(QStringLiteral("Ende"), &fenster))->setGeometry(296, 112, 130, 25);

    fenster.show();
    return QApplication::exec();
}
