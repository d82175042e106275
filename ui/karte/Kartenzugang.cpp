// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenzugang.h"

#include "Kartenfenster.h"
#include "Routenangaben.h"
#include "Winkeltext.h"
#include "Zugang.h"

namespace grosskreis::karte {

namespace {

// What each fact is.
struct Angabe {
    QLabel* Ui::Kartenfenster::*feld;
    const char* was;
};

constexpr Angabe kAngaben[] = {
    {&Ui::Kartenfenster::orteL, "Route"},
    {&Ui::Kartenfenster::entfernungL, "Entfernung auf der Kugel"},
    {&Ui::Kartenfenster::seemeilenL, "Entfernung auf der Kugel in Seemeilen"},
    {&Ui::Kartenfenster::landmeilenL, "Entfernung auf der Kugel in Landmeilen"},
    {&Ui::Kartenfenster::anfangskursL, "Anfangskurs auf der Kugel"},
    {&Ui::Kartenfenster::endkursL, "Endkurs auf der Kugel"},
    {&Ui::Kartenfenster::scheitelBreiteL, "Breite des Scheitels"},
    {&Ui::Kartenfenster::scheitelLaengeL, "Länge des Scheitels"},
    {&Ui::Kartenfenster::scheitelHinweisL, "Scheitel"},
    {&Ui::Kartenfenster::loxodromeL, "Loxodrome auf der Kugel"},
    {&Ui::Kartenfenster::ersparnisL, "Ersparnis des Großkreises"},
    {&Ui::Kartenfenster::missweisungL, "Missweisung heute"},
    {&Ui::Kartenfenster::missweisungHinweisL, "Hinweis zur Missweisung"},
    {&Ui::Kartenfenster::routenHinweisL, "Hinweis zur Route"},
    {&Ui::Kartenfenster::wgsEntfernungL, "Entfernung auf dem WGS84-Ellipsoid"},
    {&Ui::Kartenfenster::wgsUnterschiedL, "Unterschied zur Kugel"},
    {&Ui::Kartenfenster::wgsAnfangskursL, "Anfangskurs auf dem Ellipsoid"},
    {&Ui::Kartenfenster::wgsEndkursL, "Endkurs auf dem Ellipsoid"},
    {&Ui::Kartenfenster::wgsLoxodromeL, "Loxodrome auf dem Ellipsoid"},
    {&Ui::Kartenfenster::wgsErsparnisL, "Ersparnis der Geodäte"},
    {&Ui::Kartenfenster::wgsHinweisL, "Hinweis zum Ellipsoid"},
};

QString position(const Gelesen& p, std::string_view trenner)
{
    return QString::fromStdString(dmsText(p.breite, true, trenner, 0) + ", " +
                                  dmsText(p.laenge, false, trenner, 0));
}

QString ende(const QString& name, const Gelesen& p, std::string_view trenner)
{
    return name.isEmpty() ? position(p, trenner) : name + QStringLiteral(" (") + position(p, trenner) + u')';
}

} // namespace

QString routeInWorten(const Route& route, const Ortsnamen& orte, std::string_view trenner)
{
    const Routenangaben a = routenangaben(route, trenner);
    const QString von = ende(orte.von, route.vonGelesen(), trenner);
    const QString nach = ende(orte.nach, route.nachGelesen(), trenner);
    const QString entfernung = QString::fromStdString(a.entfernung);
    if (route.gegenpunkte())
        return QStringLiteral(
                   "Gegenpunkte %1 und %2: %3, jeder Großkreis durch beide ist eine kürzeste Route.")
            .arg(von, nach, entfernung);
    return QStringLiteral("Großkreis von %1 nach %2: %3, Anfangskurs %4, Endkurs %5.")
        .arg(von, nach, entfernung, QString::fromStdString(a.anfangskurs), QString::fromStdString(a.endkurs));
}

void benenneBedienung(Kartenfenster& f)
{
    plattform::benenne(f.karte, QStringLiteral("Karte"), QStringLiteral("Noch keine Route"));
}

void benenneAngaben(Kartenfenster& f, const QString& route)
{
    for (const Angabe& a : kAngaben) {
        QLabel* feld = f.*a.feld;
        feld->setAccessibleName(QString::fromUtf8(a.was) + QStringLiteral(": ") + feld->text());
    }
    f.karte->setAccessibleDescription(route);
}

} // namespace grosskreis::karte
