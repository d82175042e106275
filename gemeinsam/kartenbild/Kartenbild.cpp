// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenbild.h"

#include "Beschriftung.h"
#include "Beschriftungsbild.h"
#include "Farbmischung.h"
#include "Kartendetail.h"
#include "Kartennetz.h"
#include "Kartenvermerke.h"
#include "Landdaten.h"
#include "Routenkarte.h"
#include "Routenmarken.h"
#include "Weltkopien.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace grosskreis::karte {

namespace {

// One device pixel wide whatever the view's transform: Qt draws these
// hairlines on a fast path, even for the whole world's coasts.
QPen haarlinie(const QColor& farbe)
{
    QPen stift(farbe, 1);
    stift.setCosmetic(true);
    return stift;
}

// A pen for lines already in pixels. The joins of a finely sampled curve
// bend by a fraction of a degree: bevels look the same as round joins there
// and cost a fraction.
QPen linie(const QColor& farbe, double breite)
{
    return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

void zeichneLinien(QPainter& maler, const std::vector<QPolygonF>& linien, const QPen& stift)
{
    maler.setPen(stift);
    for (const QPolygonF& l : linien)
        maler.drawPolyline(l);
}

// Where the picture is drawn: the view on a surface of a size.
struct Flaeche {
    Ansicht ansicht;
    QSizeF groesse;
    QTransform abb;   // degrees to pixels
    QRectF rechteck;  // pixels
    double oben = 0;  // the row of the north pole, at least 0
    double unten = 0; // the row of the south pole, at most the height

    Flaeche(const Ansicht& a, QSizeF g)
        : ansicht(a), groesse(g), abb(abbildung(a, g)), rechteck(QPointF(0, 0), g),
          oben(std::max(abb.map(QPointF(0, 90)).y(), 0.0)),
          unten(std::min(abb.map(QPointF(0, -90)).y(), g.height()))
    {
    }
    Weltkopien kopien(double west, double ost) const
    {
        return Weltkopien::imBild(ansicht, groesse, west, ost);
    }
};

// The sea between the poles, the window's colour beyond them.
void zeichneMeer(QPainter& maler, const Flaeche& b, const Kartenfarben& f)
{
    const double breite = b.groesse.width(), hoehe = b.groesse.height();
    maler.fillRect(QRectF(0, b.oben, breite, b.unten - b.oben), f.meer);
    if (b.oben > 0)
        maler.fillRect(QRectF(0, 0, breite, b.oben), f.aussen);
    if (b.unten < hoehe)
        maler.fillRect(QRectF(0, b.unten, breite, hoehe - b.unten), f.aussen);
}

// Land fills without antialiasing: neighbouring copies then meet without a
// seam, and the antialiased coastline covers the edge.
void zeichneLand(QPainter& maler, const Flaeche& b, const Land& l, const Kartenfarben& f)
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    maler.setBrush(f.land);
    const QRectF gezeigt = b.abb.inverted().mapRect(b.rechteck); // degrees
    b.kopien(l.west, l.ost).fuerJede([&](int k) {
        maler.setTransform(Weltkopien::abbildung(k, b.abb));
        // Only the rings this copy shows: in a view of the whole world
        // each copy shows about half of them.
        QPainterPath sichtbar;
        sichtbar.setFillRule(Qt::OddEvenFill);
        const QRectF hier = gezeigt.translated(-360.0 * k, 0);
        for (std::size_t i = 0; i < l.ringflaechen.size(); ++i)
            if (l.ringgrenzen[i].intersects(hier))
                sichtbar.addPath(l.ringflaechen[i]);
        maler.drawPath(sichtbar);
    });
    maler.resetTransform();
}

// The graticule (Kartennetz.h): straight lines in this projection, put on
// whole pixels and drawn without antialiasing, which keeps them sharp and
// quick.
void zeichneNetz(QPainter& maler, const Netz& n, QSizeF groesse, const Kartenfarben& f)
{
    maler.setBrush(Qt::NoBrush);
    maler.setPen(haarlinie(f.netz));
    const auto auf = [](double p) { return std::floor(p) + 0.5; };
    for (const Netzlinie& l : n.meridiane)
        if (l.pixel >= 0 && l.pixel <= groesse.width())
            maler.drawLine(QLineF(auf(l.pixel), n.oben, auf(l.pixel), n.unten));
    for (const Netzlinie& l : n.breiten)
        if (l.pixel >= 0 && l.pixel <= groesse.height())
            maler.drawLine(QLineF(0, auf(l.pixel), groesse.width(), auf(l.pixel)));
}

// Coasts mapped to pixels, cut to the view and thinned to a point per
// pixel: in a view of the whole world that halves the segments drawn.
void zeichneKuesten(QPainter& maler, const Flaeche& b, const Land& l, const Kartenfarben& f)
{
    maler.setRenderHint(QPainter::Antialiasing, true);
    zeichneLinien(maler,
                  b.kopien(l.west, l.ost).sichtbareLinien(l.kuesten, l.ringgrenzen, b.abb, b.rechteck, 1),
                  haarlinie(f.kueste));
}

// The route's markers in every copy of the world shown that is near enough
// to put a label on the map, start markers first, then destinations, then
// vertices: the order in which they choose their labels' places.
std::vector<Markenort> markenImBild(const Flaeche& b, const Kartenroute& r, const Ortsnamen& namen)
{
    std::vector<Markenort> orte;
    const QRectF nahe = b.rechteck.adjusted(-200, -50, 200, 50);
    b.kopien(-180, 180).fuerJede([&](int k) {
        std::vector<Markenort> kopie =
            markenorte(r, namen, [&](const Punkt& p) { return Weltkopien::ort(k, b.abb, p); });
        rueckeAuseinander(kopie);
        for (const Markenort& m : kopie)
            if (nahe.contains(m.ort))
                orte.push_back(m);
    });
    std::stable_sort(orte.begin(), orte.end(),
                     [](const Markenort& a, const Markenort& c) { return a.art < c.art; });
    return orte;
}

// What the labels keep clear of besides the markers: the route, the rhumb
// line where it leaves a marker, the waypoints' rings and the notes.
struct Freiraum {
    std::vector<QPolygonF> wege; // pixels
    std::vector<QRectF> flaechen;
};

Freiraum freiraum(const Flaeche& b, const Kartenroute& r, const Segelroute* segel, const QRectF& sicht,
                  std::vector<QPolygonF> strecke, const std::vector<QRectF>& vermerke, const QFont& schrift)
{
    Freiraum frei{std::move(strecke), vermerke};
    if (segel) {
        const Weltkopien welt = b.kopien(-180, 180);
        if (segel->loxodromeZeigen)
            for (QPolygonF& l : welt.sichtbareLinien(segel->loxodrome, b.abb, sicht, 2))
                frei.wege.push_back(std::move(l));
        const QPointF halb(kWegpunktRadius + 1, kWegpunktRadius + 1);
        for (const QPointF& ring : wegpunktorte(segel->wegpunkte, b.abb, welt, sicht))
            frei.flaechen.emplace_back(ring - halb, ring + halb);
    }
    if (r.gegenpunkte)
        frei.flaechen.push_back(hinweisRechteck(b.groesse, schrift));
    return frei;
}

// The route's lines in every copy shown, with room for the widest pen; the
// faint rest of the circle as a hairline. The route stands out by its colour
// alone (see kartenfarben): a seam around it would double the cost of the
// widest line. Then the markers and their labels, the start on top.
void zeichneRoute(QPainter& maler, const Flaeche& b, const Karteninhalt& inhalt,
                  const std::vector<QRectF>& vermerke, const Kartenfarben& f, const QFont& schrift)
{
    const Kartenroute& r = *inhalt.route;
    const QRectF sicht = b.rechteck.adjusted(-8, -8, 8, 8);
    const Weltkopien welt = b.kopien(-180, 180);
    const std::vector<QPolygonF> kreis = welt.sichtbareLinien(r.kreis, b.abb, sicht, 2);
    std::vector<QPolygonF> strecke = welt.sichtbareLinien(r.strecke, b.abb, sicht, 2);
    // For antipodes there is no one route to sail.
    const Segelroute* segel = r.gegenpunkte ? nullptr : inhalt.segel;
    if (segel)
        zeichneSegelroute(maler, *segel, b.abb, welt, sicht, f);
    zeichneLinien(maler, kreis, haarlinie(f.kreis));
    zeichneLinien(maler, strecke, linie(f.route, 3));

    std::vector<Markenort> orte = markenImBild(b, r, inhalt.namen);
    const Freiraum frei = freiraum(b, r, segel, sicht, std::move(strecke), vermerke, schrift);
    platziere(orte, frei.wege, b.rechteck.adjusted(2, 2, -2, -2), frei.flaechen, schrift);
    for (auto m = orte.rbegin(); m != orte.rend(); ++m)
        zeichneMarke(maler, *m, f);
    for (const Markenort& m : orte)
        if (!m.beschriftung.isNull())
            beschrifte(maler, m.beschriftung, m.text, f);
    if (r.gegenpunkte)
        zeichneHinweis(maler, frei.flaechen.back(), f);
}

// The circle round the start, dashed in the route's colour, in every copy
// of the world shown; and the position clicked, a cross in each copy.
void zeichneUmkreisUndPunkt(QPainter& maler, const Flaeche& b, const Karteninhalt& inhalt,
                            const Kartenfarben& f)
{
    maler.setRenderHint(QPainter::Antialiasing, true);
    const QRectF sicht = b.rechteck.adjusted(-8, -8, 8, 8);
    const Weltkopien welt = b.kopien(-180, 180);
    if (inhalt.umkreis) {
        QPen stift = linie(f.route, 2);
        stift.setStyle(Qt::DashLine);
        zeichneLinien(maler, welt.sichtbareLinien(*inhalt.umkreis, b.abb, sicht, 2), stift);
    }
    if (inhalt.punkt) {
        maler.setPen(linie(f.schrift, 2));
        welt.fuerJede([&](int k) {
            const QPointF o = Weltkopien::ort(k, b.abb, *inhalt.punkt);
            if (!sicht.contains(o))
                return;
            maler.drawLine(o + QPointF(-6, -6), o + QPointF(6, 6));
            maler.drawLine(o + QPointF(-6, 6), o + QPointF(6, -6));
        });
    }
}

// Everything below the routes: sea, land, graticule, borders, coasts, the
// graticule's labels (not under `verdeckt`) and the scale bar.
void zeichneGrund(QPainter& maler, const Flaeche& b, const Massstabsleiste& leiste,
                  const std::vector<QRectF>& verdeckt, const Kartenfarben& f, const QFont& schrift)
{
    const Netz n = netz(b.ansicht, b.groesse);
    const QFont netzfont = netzschrift(schrift);
    maler.setFont(schrift);
    zeichneMeer(maler, b, f);
    const Land& l = landFuer(b.ansicht, b.groesse);
    zeichneLand(maler, b, l, f);
    zeichneNetz(maler, n, b.groesse, f);
    zeichneGrenzen(maler, b.ansicht, b.groesse, f);
    zeichneKuesten(maler, b, l, f);
    zeichneNetzbeschriftungen(maler, netzbeschriftungen(n, b.groesse, netzfont, verdeckt), netzfont, f);
    zeichneMassstab(maler, leiste, f);
}

// The lines of many routes: a few as strongly as the one route of the
// map window, more as hairlines, which Qt draws on its fast path (a wide
// pen costs by its area, ten times as much for a thousand routes).
void zeichneStrecken(QPainter& maler, const std::vector<QPolygonF>& linien, std::size_t routen,
                     const Kartenfarben& f)
{
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    if (routen <= kStarkHoechstens) {
        zeichneLinien(maler, linien, linie(f.route, 3));
        return;
    }
    // Translucent the more there are, so that where many routes run
    // together the map is darker than under one.
    const double deckung = std::clamp(std::sqrt(200.0 / static_cast<double>(routen)), 0.1, 1.0);
    zeichneLinien(maler, linien, haarlinie(mitDeckung(f.route, deckung)));
}

// The directions in which the lines leave a station: only lines whose
// bounds come near it are followed.
std::vector<QPointF> wegeBei(QPointF ort, const std::vector<QPolygonF>& linien,
                             const std::vector<QRectF>& grenzen)
{
    std::vector<QPolygonF> nahe;
    for (std::size_t i = 0; i < linien.size(); ++i)
        if (grenzen[i].contains(ort))
            nahe.push_back(linien[i]);
    return wegeAn(ort, nahe, kRoutenblick);
}

// The stations in every copy of the world shown, with their labels where
// there are few enough, else as small dots.
void zeichneStationen(QPainter& maler, const Flaeche& b, const std::vector<Kartenstation>& stationen,
                      const std::vector<QPolygonF>& linien, const std::vector<QRectF>& vermerke,
                      const Kartenfarben& f, const QFont& schrift)
{
    const bool beschriftet = stationen.size() <= kBeschriftetHoechstens;
    const QRectF nahe =
        beschriftet ? b.rechteck.adjusted(-200, -50, 200, 50) : b.rechteck.adjusted(-4, -4, 4, 4);
    std::vector<Markenort> orte;
    b.kopien(-180, 180).fuerJede([&](int k) {
        for (const Kartenstation& s : stationen)
            if (const QPointF p = Weltkopien::ort(k, b.abb, s.ort); nahe.contains(p))
                orte.push_back({Markenart::Nach, p, s.name, {}});
    });
    if (!beschriftet) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(f.route);
        for (const Markenort& m : orte)
            maler.drawEllipse(m.ort, 1.5, 1.5);
        return;
    }
    std::vector<QRectF> grenzen;
    for (const QPolygonF& l : linien)
        grenzen.push_back(l.boundingRect().adjusted(-4, -4, 4, 4));
    std::vector<Marke> marken;
    for (const Markenort& m : orte)
        marken.push_back({m.ort, kMarkenradius,
                          m.text.isEmpty() ? QSizeF() : beschriftungsgroesse(m.text, schrift),
                          wegeBei(m.ort, linien, grenzen)});
    const std::vector<QRectF> plaetze =
        beschriftungsorte(marken, b.rechteck.adjusted(2, 2, -2, -2), vermerke);
    for (const Markenort& m : orte)
        zeichneMarke(maler, m, f);
    for (std::size_t i = 0; i < orte.size(); ++i)
        if (!plaetze[i].isNull() && !orte[i].text.isEmpty())
            beschrifte(maler, plaetze[i], orte[i].text, f);
}

} // namespace

void zeichneKarte(QPainter& maler, QSizeF groesse, const Ansicht& ansicht, const Karteninhalt& inhalt,
                  const Kartenfarben& f, const QFont& schrift)
{
    const Flaeche b(ansicht, groesse);
    const Quellenangabe quelle = quellenangabe(b.rechteck, schrift);
    // Over antipodes the scale bar stands above the note.
    const bool hinweis = inhalt.route && inhalt.route->gegenpunkte;
    const Massstabsleiste leiste = massstabsleiste(
        ansicht, groesse, hinweis ? hinweisRechteck(groesse, schrift).top() : groesse.height(), schrift);
    maler.save();
    std::vector<QRectF> verdeckt{leiste.ort, quelle.ort};
    if (hinweis)
        verdeckt.push_back(hinweisRechteck(groesse, schrift));
    zeichneGrund(maler, b, leiste, verdeckt, f, schrift);
    maler.setFont(schrift);
    if (inhalt.umkreis || inhalt.punkt)
        zeichneUmkreisUndPunkt(maler, b, inhalt, f);
    if (inhalt.route)
        zeichneRoute(maler, b, inhalt, {quelle.ort, leiste.ort}, f, schrift);
    // The land's source, small in the corner.
    zeichneQuelle(maler, quelle, f);
    maler.restore();
}

void zeichneKarte(QPainter& maler, QSizeF groesse, const Ansicht& ansicht, const Routenkarte& karte,
                  const Kartenfarben& f, const QFont& schrift)
{
    if (karte.routen().size() <= 1) {
        const Karteninhalt inhalt{karte.erste() ? &*karte.erste() : nullptr, karte.ersteNamen(), nullptr,
                                  nullptr, nullptr};
        zeichneKarte(maler, groesse, ansicht, inhalt, f, schrift);
        return;
    }
    const Flaeche b(ansicht, groesse);
    const Quellenangabe quelle = quellenangabe(b.rechteck, schrift);
    const Massstabsleiste leiste = massstabsleiste(ansicht, groesse, groesse.height(), schrift);
    maler.save();
    zeichneGrund(maler, b, leiste, {leiste.ort, quelle.ort}, f, schrift);
    maler.setFont(schrift);
    const QRectF sicht = b.rechteck.adjusted(-8, -8, 8, 8);
    const Weltkopien welt = b.kopien(-180, 180);
    std::vector<QPolygonF> alle;
    for (const Kartenroute& r : karte.routen())
        alle.insert(alle.end(), r.strecke.begin(), r.strecke.end());
    const std::vector<QPolygonF> linien = welt.sichtbareLinien(alle, karte.grenzen(), b.abb, sicht, 2);
    zeichneStrecken(maler, linien, karte.routen().size(), f);
    zeichneStationen(maler, b, karte.stationen(), linien, {quelle.ort, leiste.ort}, f, schrift);
    zeichneQuelle(maler, quelle, f);
    maler.restore();
}

} // namespace grosskreis::karte
