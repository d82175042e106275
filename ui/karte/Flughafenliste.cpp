// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flughafenliste.h"

#include "Dezimaltrenner.h"
#include "Ortsdaten.h"
#include "Winkeltext.h"
#include "Zugang.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace grosskreis::karte {

namespace {

// The built-in airports and their search, made once per program.
const Umkreissuche& flughafensuche()
{
    static const std::vector<Ort> orte = flughaefen(eingebauteFlughaefen());
    static const Umkreissuche suche(orte);
    return suche;
}

QString festkomma(double wert, std::string_view trenner)
{
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QString::fromUtf8(trenner));
}

} // namespace

std::vector<Nachbar> naechsteFlughaefen(const Punkt& position, std::size_t anzahl)
{
    return flughafensuche().naechste(position, anzahl, Ort::Art::Flughafen);
}

Flughafenzeile flughafenzeile(const Nachbar& n, std::string_view trenner)
{
    return {QString::fromStdString(bezeichnung(*n.ort)),
            festkomma(std::round(n.entfernungKm * 100) / 100, trenner) + QStringLiteral(" km"),
            n.kurs ? festkomma(kursGerundet(*n.kurs), trenner) + QStringLiteral("°") : QStringLiteral("–")};
}

Flughafenliste::Flughafenliste(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nächste Flughäfen"));
    setObjectName(QStringLiteral("Flughafenliste"));
    auto* layout = new QVBoxLayout(this);
    kopf_ = new QLabel(this);
    kopf_->setObjectName(QStringLiteral("kopfL"));
    kopf_->setWordWrap(true);
    layout->addWidget(kopf_);
    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("flughafenliste"));
    liste_->setRootIsDecorated(false);
    liste_->setHeaderLabels(
        {QStringLiteral("Flughafen"), QStringLiteral("Entfernung"), QStringLiteral("Kurs")});
    liste_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    liste_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    liste_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    liste_->header()->setStretchLastSection(false);
    plattform::benenne(
        liste_, QStringLiteral("Nächste Flughäfen"),
        QStringLiteral("Die nächsten Flughäfen mit Entfernung und Anfangskurs, der nächste zuerst"));
    layout->addWidget(liste_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    resize(620, 360);
}

void Flughafenliste::zeigeFuer(const Punkt& position)
{
    const std::string& trenner = dezimaltrenner();
    kopf_->setText(QStringLiteral("Von %1  %2 (Kugel, Anfangskurs rechtweisend):")
                       .arg(QString::fromStdString(dmText(position.breite, true, trenner)),
                            QString::fromStdString(dmText(position.laenge, false, trenner))));
    liste_->clear();
    for (const Nachbar& n : naechsteFlughaefen(position, kAnzahl)) {
        const Flughafenzeile z = flughafenzeile(n, trenner);
        auto* eintrag = new QTreeWidgetItem(liste_, {z.name, z.entfernung, z.kurs});
        eintrag->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        eintrag->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (liste_->topLevelItemCount() > 0)
        liste_->setCurrentItem(liste_->topLevelItem(0));
    show();
    raise();
    activateWindow();
}

} // namespace grosskreis::karte
