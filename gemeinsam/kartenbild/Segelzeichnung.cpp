// SPDX-License-Identifier: GPL-3.0-or-later
#include "Segelzeichnung.h"

#include "Farbmischung.h"
#include "Kartenroute.h"
#include "Loxodrome.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace grosskreis::karte {

Segelroute baueSegelroute(const Route& route, const Wegpunkte& wp, bool loxodromeZeigen)
{
    Segelroute s;
    s.loxodromeZeigen = loxodromeZeigen;
    const Punkt von = route.startpunkt(), nach = route.zielpunkt();
    const double spanne = std::max(std::abs(nach.breite - von.breite),
                                   std::abs(std::remainder(nach.laenge - von.laenge, 360.0)));
    const int anzahl = static_cast<int>(std::ceil(spanne / kLoxodromenSchrittGrad)) + 1;
    s.loxodrome = linienAus(teileAmGegenmeridian(loxodromenpunkte(von, nach, anzahl)));
    for (std::size_t i = 1; i + 1 < wp.punkte.size(); ++i)
        s.wegpunkte.push_back(wp.punkte[i].punkt);
    return s;
}

QColor loxodromenfarbe(const Kartenfarben& f)
{
    const QColor route = f.route.toHsl();
    const float ton = route.hslSaturationF() < 0.2f ? 25.0f / 360 : std::fmod(route.hslHueF() + 0.45f, 1.0f);
    // Strongly coloured, and lighter on a dark map, darker on a light one,
    // until it stands out; blending toward the text colour would take the
    // colour out of it.
    const bool dunkleKarte = leuchtdichte(f.land) < 0.18;
    QColor c;
    for (int schritt = 0; schritt <= 20; ++schritt) {
        const float hell = dunkleKarte ? 0.5f + 0.02f * schritt : 0.45f - 0.02f * schritt;
        c = QColor::fromHslF(ton, 0.8f, hell).toRgb();
        if (kontrast(c, f.land) >= 3 && kontrast(c, f.meer) >= 3)
            return c;
    }
    return abgehoben(c, f.schrift, {f.land, f.meer}, 3);
}

QPen loxodromenstift(const Kartenfarben& f)
{
    QPen stift(loxodromenfarbe(f), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::BevelJoin);
    stift.setDashPattern({5, 3});
    return stift;
}

std::vector<QPointF> wegpunktorte(const std::vector<Punkt>& wegpunkte, const QTransform& abb,
                                  const Weltkopien& kopien, const QRectF& sicht)
{
    std::vector<QPointF> orte;
    kopien.fuerJede([&](int k) {
        std::optional<QPointF> letzter;
        for (const Punkt& p : wegpunkte) {
            const QPointF ort = Weltkopien::ort(k, abb, p);
            if (!sicht.contains(ort) || (letzter && QLineF(*letzter, ort).length() < kWegpunktAbstand))
                continue;
            orte.push_back(ort);
            letzter = ort;
        }
    });
    return orte;
}

void zeichneSegelroute(QPainter& maler, const Segelroute& s, const QTransform& abb, const Weltkopien& kopien,
                       const QRectF& sicht, const Kartenfarben& f)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, true);
    if (s.loxodromeZeigen) {
        maler.setPen(loxodromenstift(f));
        maler.setBrush(Qt::NoBrush);
        for (const QPolygonF& l : kopien.sichtbareLinien(s.loxodrome, abb, sicht, 2))
            maler.drawPolyline(l);
    }
    maler.setPen(QPen(f.schrift, 1.5));
    maler.setBrush(f.saum);
    for (const QPointF& ort : wegpunktorte(s.wegpunkte, abb, kopien, sicht))
        maler.drawEllipse(ort, kWegpunktRadius, kWegpunktRadius);
    maler.restore();
}

} // namespace grosskreis::karte
