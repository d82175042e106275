// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenpunkt.h"

#include "Fehler.h"
#include "Fehlerbox.h"
#include "Zugang.h"

namespace grosskreis::karte {

namespace {

// Named with their values, as the facts are.
void benenne(QLabel* name, QLabel* wert)
{
    QString titel = name->text();
    titel.chop(1); // the colon
    plattform::benenne(wert, titel + QStringLiteral(": ") + wert->text());
}

} // namespace

Kartenpunkt::Kartenpunkt(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    umkreisFehlerL->hide();
    connect(umkreisE, &QLineEdit::textChanged, this, &Kartenpunkt::umkreisGeaendert);
    connect(umkreisEinheitCB, &QComboBox::currentIndexChanged, this, &Kartenpunkt::umkreisGeaendert);
    leere();
}

void Kartenpunkt::zeige(const Punktangaben& a)
{
    punktL->setText(a.position);
    querL->setText(a.quer);
    laengsL->setText(a.laengs);
    restL->setText(a.rest);
    kursZumZielL->setText(a.kursZumZiel);
    for (QWidget* w :
         {querL, laengsL, restL, kursZumZielL, querLName, laengsLName, restLName, kursZumZielLName})
        w->show();
    plattform::benenne(punktL, QStringLiteral("Punkt auf der Karte: ") + a.position);
    benenne(querLName, querL);
    benenne(laengsLName, laengsL);
    benenne(restLName, restL);
    benenne(kursZumZielLName, kursZumZielL);
}

void Kartenpunkt::leere()
{
    punktL->setText(QStringLiteral("Klick auf die Karte: Position und Lage zur Route"));
    plattform::benenne(punktL, QStringLiteral("Punkt auf der Karte: keiner"), punktL->text());
    for (QWidget* w :
         {querL, laengsL, restL, kursZumZielL, querLName, laengsLName, restLName, kursZumZielLName})
        w->hide();
}

std::optional<double> Kartenpunkt::radiusKm()
{
    try {
        const std::optional<double> km = umkreisKm(umkreisE->text(), umkreisEinheitCB->currentIndex());
        umkreisFehlerL->hide();
        return km;
    } catch (const Fehler& f) {
        umkreisFehlerL->setText(plattform::mitPunkt(QString::fromStdString(f.meldung())));
        umkreisFehlerL->show();
        return std::nullopt;
    }
}

} // namespace grosskreis::karte
