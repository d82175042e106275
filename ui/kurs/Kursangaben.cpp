// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kursangaben.h"

#include "Ellipsoidziel.h"
#include "Fehler.h"
#include "Konventionen.h"
#include "Winkeltext.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace grosskreis::kurs {

namespace {

// A number as typed, with a decimal point or comma; nothing for a text
// that is not one.
std::optional<double> zahl(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

QString festkomma(double wert, int stellen, std::string_view trenner)
{
    const double faktor = std::pow(10.0, stellen);
    if (std::round(wert * faktor) == 0)
        wert = 0; // never "-0,00"
    return QString::number(wert, 'f', stellen).replace(QLatin1Char('.'), QString::fromUtf8(trenner));
}

QString grad(double breite, double laenge, std::string_view trenner)
{
    return QString::fromStdString(dmsText(breite, true, trenner, 2) + "  " +
                                  dmsText(laenge, false, trenner, 2));
}

QString polname(double breite)
{
    return breite > 0 ? QStringLiteral("Nordpol") : QStringLiteral("Südpol");
}

Zielangabe angabe(const Richtungsantwort<Kursziel>& antwort, std::string_view trenner)
{
    Zielangabe a;
    if (!antwort) {
        a.hinweis = QString::fromUtf8(meldungZu(*antwort.fehler));
        return a;
    }
    const Kursziel& k = antwort.wert;
    a.ziel = k.ziel;
    a.grad = grad(k.ziel.breite, k.ziel.laenge, trenner);
    a.dezimal =
        festkomma(k.ziel.breite, 6, trenner) + QLatin1Char(' ') + festkomma(k.ziel.laenge, 6, trenner);
    a.endkurs = festkomma(kursGerundet(k.endkurs), 2, trenner) + QStringLiteral("°");
    if (k.amPolGestoppt)
        a.hinweis = QStringLiteral("Erreicht den %1 nach %2 km und endet dort")
                        .arg(polname(k.ziel.breite), festkomma(k.gefahrenKm, 2, trenner));
    return a;
}

QString polhinweis(const Punkt& start, double kurs, std::string_view trenner)
{
    const bool nord = start.breite > 0;
    const QString meridian = QString::fromStdString(dmsText(start.laenge, false, trenner, 0));
    const QString hinab = QString::fromStdString(
        dmsText(meridianVomPol({nord ? 90.0 : -90.0, start.laenge}, kurs), false, trenner, 0));
    return QStringLiteral(
               "Start am %1: der Kurs zählt vom Meridian der Startlänge (%2) – Kurs %3 führt an ihm "
               "entlang nach %4. Dieser Kurs führt den Meridian %5 entlang.")
        .arg(polname(start.breite), meridian, nord ? QStringLiteral("180°") : QStringLiteral("360°"),
             nord ? QStringLiteral("Süden") : QStringLiteral("Norden"), hinab);
}

} // namespace

double inKm(double wert, Einheit einheit)
{
    switch (einheit) {
    case Einheit::Seemeilen:
        return wert * static_cast<double>(KmJeSeemeile);
    case Einheit::Landmeilen:
        return wert * static_cast<double>(KmJeLandmeile);
    case Einheit::Km:
        break;
    }
    return wert;
}

double leseKurs(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QStringLiteral("°")))
        t.chop(1);
    t = t.trimmed();
    if (t.isEmpty())
        throw Fehler("Bitte einen Kurs eingeben");
    const std::optional<double> kurs = zahl(t);
    if (!kurs)
        throw Fehler(QStringLiteral("Der Kurs »%1« ist keine Zahl").arg(text.trimmed()).toStdString());
    if (*kurs < 0 || *kurs > 360)
        throw Fehler("Der Kurs muss zwischen 0° und 360° liegen");
    return *kurs;
}

double leseEntfernung(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        throw Fehler("Bitte eine Entfernung eingeben");
    const std::optional<double> wert = zahl(t);
    if (!wert)
        throw Fehler(QStringLiteral("Die Entfernung »%1« ist keine Zahl").arg(t).toStdString());
    if (*wert < 0)
        throw Fehler(std::string(meldungZu(Richtungsfehler::NegativeEntfernung)));
    return *wert;
}

Kursangaben kursangaben(const Punkt& start, double kurs, double km, std::string_view trenner)
{
    Kursangaben k;
    k.wege = {angabe(grosskreisziel(start, kurs, km), trenner),
              angabe(loxodromenziel(start, kurs, km), trenner), angabe(wgs84Ziel(start, kurs, km), trenner),
              angabe(wgs84Loxodromenziel(start, kurs, km), trenner)};
    QStringList hinweise;
    if (std::isfinite(start.breite) && std::abs(start.breite) <= 90 && amPol(start.breite))
        hinweise << polhinweis(start, kurs, trenner);
    const double halberUmfang = std::numbers::pi * static_cast<double>(Erdradius);
    if (km > halberUmfang)
        hinweise << QStringLiteral("Mehr als der halbe Erdumfang (%1 km): der Großkreis führt über den "
                                   "Gegenpunkt des Starts hinaus weiter um die Erde.")
                        .arg(festkomma(halberUmfang, 2, trenner));
    k.hinweis = hinweise.join(QLatin1Char('\n'));
    return k;
}

QString wegname(Weg weg)
{
    switch (weg) {
    case Weg::LoxodromeKugel:
        return QStringLiteral("Loxodrome (Kugel)");
    case Weg::GeodaeteWgs84:
        return QStringLiteral("Geodäte (WGS84)");
    case Weg::LoxodromeWgs84:
        return QStringLiteral("Loxodrome (WGS84)");
    case Weg::GrosskreisKugel:
        break;
    }
    return QStringLiteral("Großkreis (Kugel)");
}

QString kopiertext(Weg weg, const Zielangabe& angabe)
{
    QStringList zeilen{wegname(weg)};
    if (angabe.ziel)
        zeilen << angabe.grad << angabe.dezimal << QStringLiteral("Endkurs ") + angabe.endkurs;
    if (!angabe.hinweis.isEmpty())
        zeilen << angabe.hinweis;
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace grosskreis::kurs
