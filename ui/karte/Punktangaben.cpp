// SPDX-License-Identifier: GPL-3.0-or-later
#include "Punktangaben.h"

#include "Fehler.h"
#include "Konventionen.h"
#include "Kursziel.h"
#include "Winkeltext.h"

#include <QLocale>

#include <cmath>

namespace grosskreis::karte {

namespace {

QString festkomma(double wert, std::string_view trenner)
{
    if (std::round(wert * 100) == 0)
        wert = 0; // never "-0,00"
    // The minus sign as the distance off the track writes it.
    return QString::number(wert, 'f', 2)
        .replace(QLatin1Char('.'), QString::fromUtf8(trenner))
        .replace(QLatin1Char('-'), QStringLiteral("−"));
}

QString quertext(double km, std::string_view trenner)
{
    const QString betrag = festkomma(std::abs(km), trenner) + QStringLiteral(" km");
    if (std::round(km * 100) == 0)
        return betrag;
    return km > 0 ? QStringLiteral("+") + betrag + QStringLiteral(" (rechts)")
                  : QStringLiteral("−") + betrag + QStringLiteral(" (links)");
}

} // namespace

Punktangaben punktangaben(const Route& route, const Punkt& position, std::string_view trenner)
{
    const Standort s = route.standort(position);
    Punktangaben a;
    a.position = QString::fromStdString(dmText(position.breite, true, trenner) + "  " +
                                        dmText(position.laenge, false, trenner));
    a.quer = quertext(s.querKm, trenner);
    a.laengs = s.laengsKm ? festkomma(*s.laengsKm, trenner) + QStringLiteral(" km") : QStringLiteral("–");
    a.rest = festkomma(s.restKm, trenner) + QStringLiteral(" km");
    a.kursZumZiel =
        s.kursZumZiel ? festkomma(*s.kursZumZiel, trenner) + QStringLiteral("°") : QStringLiteral("–");
    return a;
}

std::optional<double> umkreisKm(const QString& text, int einheit)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(wert))
        throw Fehler(QStringLiteral("Der Umkreis »%1« ist keine Zahl").arg(text.trimmed()).toStdString());
    if (wert < 0)
        throw Fehler(std::string(meldungZu(Richtungsfehler::NegativeEntfernung)));
    const double faktor = einheit == 1   ? static_cast<double>(KmJeSeemeile)
                          : einheit == 2 ? static_cast<double>(KmJeLandmeile)
                                         : 1.0;
    return wert * faktor;
}

} // namespace grosskreis::karte
