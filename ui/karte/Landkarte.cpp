// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landkarte.h"

#include "Beschriftung.h"
#include "Farbmischung.h"
#include "Kartendetail.h"
#include "Landdaten.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

using namespace grosskreis;
using namespace grosskreis::karte;

namespace grosskreis::karte {

namespace {

std::vector<QPolygonF> linienAus(const std::vector<std::vector<Punkt>>& teile)
{
    std::vector<QPolygonF> linien;
    for (const auto& teil : teile) {
        QPolygonF p;
        p.reserve(static_cast<qsizetype>(teil.size()));
        for (const Punkt& q : teil)
            p.append(QPointF(q.laenge, q.breite));
        linien.push_back(std::move(p));
    }
    return linien;
}

int punkteFuer(double grad, double schritt)
{
    return static_cast<int>(std::ceil(grad / schritt)) + 1;
}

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

// A label's text and the seam around it as outlines at the origin, made
// once per text and font: outlines come from the font file and stroking
// them is slow, filling them is not.
struct Beschriftung {
    QPainterPath text;
    QPainterPath saum;
    // The room it takes: the seam's width, and the font's full height with
    // the seam, so that labels of one font line up whatever their letters.
    QRectF kasten;
};

const Beschriftung& beschriftung(const QString& text, const QFont& schrift)
{
    static QHash<QString, Beschriftung> fertig;
    const QString schluessel = schrift.key() + QLatin1Char('|') + text;
    auto it = fertig.find(schluessel);
    if (it == fertig.end()) {
        Beschriftung b;
        b.text.addText(QPointF(0, 0), schrift, text);
        QPainterPathStroker rand;
        rand.setWidth(3);
        rand.setJoinStyle(Qt::RoundJoin);
        rand.setCapStyle(Qt::RoundCap);
        b.saum = rand.createStroke(b.text).united(b.text);
        const QFontMetricsF m(schrift);
        const QRectF saum = b.saum.boundingRect();
        b.kasten = QRectF(saum.left(), -m.ascent() - 1.5, saum.width(), m.height() + 3);
        it = fertig.insert(schluessel, b);
    }
    return *it;
}

// The label's font: the map's, bold.
QFont fett(QFont schrift)
{
    schrift.setBold(true);
    return schrift;
}

// A label with a seam in the background colour, so it reads on land, sea
// and lines alike, filling the rectangle `ort` (see groesse()).
void beschrifte(QPainter& maler, const QRectF& ort, const QString& text, const Kartenfarben& f)
{
    const Beschriftung& b = beschriftung(text, fett(maler.font()));
    maler.save();
    maler.translate(ort.topLeft() - b.kasten.topLeft());
    maler.fillPath(b.saum, f.saum);
    maler.fillPath(b.text, f.schrift);
    maler.restore();
}

QSizeF groesse(const QString& text, const QFont& schrift)
{
    return beschriftung(text, fett(schrift)).kasten.size();
}

// The route's markers, each drawn 7 pixels about its place, outline
// included.
enum class Art { Von, Nach, Scheitel };
constexpr double kMarkenradius = 7;
// How far along the route a label looks for the route's direction.
constexpr double kRoutenblick = 40;

// A marker's label: the place's short name where the row holds one, else
// "von", "nach" or "Scheitel".
QString text(Art art, const QString& vonName, const QString& nachName)
{
    switch (art) {
    case Art::Von:
        return vonName.isEmpty() ? QStringLiteral("von") : vonName;
    case Art::Nach:
        return nachName.isEmpty() ? QStringLiteral("nach") : nachName;
    case Art::Scheitel:
        break;
    }
    return QStringLiteral("Scheitel");
}

struct Markenort {
    Art art;
    QPointF ort;         // pixels
    QString text;        // the label's
    QRectF beschriftung; // empty: no label
};

// The route's markers at a place each, found by `ort`, in the order they
// choose their labels' places: start, destination, vertex.
template <typename Ort>
std::vector<Markenort> markenorte(const Kartenroute& r, const QString& vonName, const QString& nachName,
                                  Ort ort)
{
    std::vector<Markenort> orte{{Art::Von, ort(r.von), text(Art::Von, vonName, nachName), {}},
                                {Art::Nach, ort(r.nach), text(Art::Nach, vonName, nachName), {}}};
    if (r.scheitel)
        orte.push_back({Art::Scheitel, ort(*r.scheitel), text(Art::Scheitel, vonName, nachName), {}});
    return orte;
}

// Places the markers' labels beside them, clear of the route (`linien`,
// in pixels) and of `frei`, within `sicht` where they can.
void platziere(std::vector<Markenort>& orte, const std::vector<QPolygonF>& linien, const QRectF& sicht,
               const std::vector<QRectF>& frei, const QFont& schrift)
{
    std::vector<Marke> marken;
    for (const Markenort& o : orte)
        marken.push_back(
            {o.ort, kMarkenradius, groesse(o.text, schrift), wegeAn(o.ort, linien, kRoutenblick)});
    const std::vector<QRectF> plaetze = beschriftungsorte(marken, sicht, frei);
    for (std::size_t i = 0; i < orte.size(); ++i)
        orte[i].beschriftung = plaetze[i];
}

void zeichneMarke(QPainter& maler, const Markenort& m, const Kartenfarben& f)
{
    const QPointF s = m.ort;
    switch (m.art) {
    case Art::Scheitel: {
        const QPointF raute[] = {s + QPointF(0, -6), s + QPointF(6, 0), s + QPointF(0, 6),
                                 s + QPointF(-6, 0)};
        maler.setPen(QPen(f.saum, 2));
        maler.setBrush(f.schrift);
        maler.drawPolygon(raute, 4);
        break;
    }
    case Art::Nach:
        maler.setPen(QPen(f.route, 3));
        maler.setBrush(f.saum);
        maler.drawEllipse(s, 5.5, 5.5);
        break;
    case Art::Von:
        maler.setPen(QPen(f.saum, 2));
        maler.setBrush(f.route);
        maler.drawEllipse(s, 6, 6);
        break;
    }
}

// The land's source in the lower right corner, in a smaller font; the
// labels keep clear of it.
const QString kQuelle = QStringLiteral("Natural Earth");

struct Quellenangabe {
    QFont schrift;
    QRectF ort;
};

Quellenangabe quellenangabe(const QRectF& flaeche, const QFont& kartenschrift)
{
    Quellenangabe q{kartenschrift, {}};
    q.schrift.setPointSizeF(q.schrift.pointSizeF() * 0.8);
    const QSizeF text = QFontMetricsF(q.schrift).size(0, kQuelle);
    q.ort = QRectF(flaeche.bottomRight() - QPointF(6, 4) - QPointF(text.width(), text.height()), text);
    return q;
}

// The note over antipodal positions: in the lower left corner, wrapped to
// at most half the map's width.
QRectF hinweisRechteck(QSizeF flaeche, const QFont& schrift)
{
    const double breite = std::max(flaeche.width() / 2, 120.0);
    const QRectF text = QFontMetricsF(schrift).boundingRect(
        QRectF(0, 0, breite, flaeche.height()), Qt::TextWordWrap, QString::fromUtf8(kGegenpunkteHinweis));
    return QRectF(QPointF(6, flaeche.height() - text.height() - 14), text.size()).adjusted(0, 0, 8, 8);
}

void zeichneHinweis(QPainter& maler, const QRectF& ort, const Kartenfarben& f)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(f.saum);
    maler.drawRoundedRect(ort, 3, 3);
    maler.setPen(f.schrift);
    maler.drawText(ort.adjusted(4, 4, -4, -4), Qt::TextWordWrap, QString::fromUtf8(kGegenpunkteHinweis));
}

} // namespace

Kartenroute baueKartenroute(const Route& route)
{
    Kartenroute r;
    const Routenfakten f = route.fakten();
    r.von = f.von;
    r.nach = f.nach;
    r.gegenpunkte = f.gegenpunkte;
    if (r.gegenpunkte) {
        r.ausdehnung = ausdehnung({f.von, f.nach});
        return r;
    }
    const double grad = static_cast<double>(route.zentriwinkel() * 180 / std::numbers::pi);
    const auto strecke = route.routenteile(punkteFuer(grad, kSchrittGrad));
    r.strecke = linienAus(strecke);
    r.kreis = linienAus(route.grosskreisteile(punkteFuer(360, kKreisSchrittGrad)));
    if (f.scheitel && f.scheitel->aufDerRoute)
        r.scheitel = f.scheitel->punkt;
    std::vector<Punkt> alle;
    for (const auto& teil : strecke)
        alle.insert(alle.end(), teil.begin(), teil.end());
    r.ausdehnung = ausdehnung(alle);
    return r;
}

Kartenfarben kartenfarben(const QPalette& p)
{
    Kartenfarben f;
    const QColor grund = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    const QColor akzent = p.color(QPalette::Highlight);
    f.aussen = p.color(QPalette::Window);
    f.meer = mische(grund, akzent, 0.10);
    f.land = mische(p.color(QPalette::Window), text, 0.12);
    f.kueste = mische(f.land, text, 0.45);
    f.netz = mische(f.meer, text, 0.20);
    // The accent colour, moved toward the text colour until it stands out
    // against land and sea at 3:1 (WCAG's ratio for graphics): some
    // palettes' accents are barely darker than a light map or lighter than
    // a dark one.
    f.route = abgehoben(akzent, text, {f.land, f.meer}, 3);
    f.kreis = mitDeckung(f.route, 0.5);
    f.saum = mitDeckung(grund, 0.85);
    f.schrift = text;
    return f;
}

} // namespace grosskreis::karte

Landkarte::Landkarte(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted
}

Landkarte::~Landkarte() = default;

void Landkarte::setzeRoute(const Route& route)
{
    route_ = baueKartenroute(route);
    zeigeGanzeRoute();
    // A new route may have the same fitted view as the old one (the same
    // route turned round): the picture changes all the same.
    update();
}

void Landkarte::setzeOrtsnamen(const QString& von, const QString& nach)
{
    vonName_ = von;
    nachName_ = nach;
    // Longer labels may need more room around the route.
    if (eingepasst_)
        zeigeGanzeRoute();
    update();
}

void Landkarte::zeigeGanzeRoute()
{
    eingepasst_ = true;
    aendereAnsicht(eingepassteAnsicht());
}

Ansicht Landkarte::eingepassteAnsicht() const
{
    if (!route_)
        return begrenzt(Ansicht{}, size(), kUeberDenPol);
    const Kartenroute& r = *route_;
    const Ausdehnung& a = r.ausdehnung;
    QMarginsF rand(kRand, kRand, kRand, kRand);
    if (r.gegenpunkte)
        rand.setBottom(rand.bottom() + hinweisRechteck(size(), font()).height());
    // The extent's corners, and the markers where the extent has them.
    std::vector<Inhalt> route{{a.west, a.sued, {}}, {a.ost, a.nord, {}}};
    const auto entrollt = [&](const Punkt& p) {
        return p.laenge + 360 * std::round(((a.west + a.ost) / 2 - p.laenge) / 360);
    };
    const QRectF marke(-kMarkenradius, -kMarkenradius, 2 * kMarkenradius, 2 * kMarkenradius);
    const auto mitMarken =
        markenorte(r, vonName_, nachName_, [&](const Punkt& p) { return QPointF(entrollt(p), p.breite); });
    for (const Markenort& m : mitMarken)
        route.push_back({m.ort.x(), m.ort.y(), marke});

    // Fitted, the labels placed at that scale, fitted again with them: twice,
    // since their places depend a little on the scale.
    Ansicht ansicht = eingepasst(route, size(), rand, kUeberDenPol);
    for (int runde = 0; runde < 2; ++runde) {
        const QTransform abb = abbildung(ansicht, size());
        std::vector<QPolygonF> linien;
        for (int k = -1; k <= 1; ++k)
            for (auto& l : sichtbareLinien(r.strecke, QTransform::fromTranslate(360.0 * k, 0) * abb,
                                           QRectF(-1e7, -1e7, 2e7, 2e7), 2))
                linien.push_back(std::move(l));
        auto orte = markenorte(r, vonName_, nachName_,
                               [&](const Punkt& p) { return abb.map(QPointF(entrollt(p), p.breite)); });
        platziere(orte, linien, QRectF(-1e7, -1e7, 2e7, 2e7), {}, font());
        std::vector<Inhalt> inhalt = route;
        for (std::size_t i = 0; i < orte.size(); ++i)
            if (!orte[i].beschriftung.isNull())
                inhalt.push_back({mitMarken[i].ort.x(), mitMarken[i].ort.y(),
                                  orte[i].beschriftung.translated(-orte[i].ort)});
        ansicht = eingepasst(inhalt, size(), rand, kUeberDenPol);
    }
    return ansicht;
}

void Landkarte::setzeSegelroute(std::optional<Segelroute> segel)
{
    segelroute_ = std::move(segel);
    update();
}

void Landkarte::vergroessere(double faktor)
{
    eingepasst_ = false;
    aendereAnsicht(gezoomt(ansicht_, size(), QRectF(rect()).center(), faktor, kUeberDenPol));
}

void Landkarte::aendereAnsicht(const Ansicht& ansicht)
{
    if (ansicht == ansicht_)
        return;
    ansicht_ = ansicht;
    update();
}

void Landkarte::zeichne(QPainter& maler, QSizeF groesse) const
{
    // The active colours whether or not the window is: some styles grey
    // out an inactive window's accent, and the route with it.
    QPalette farben = palette();
    farben.setCurrentColorGroup(QPalette::Active);
    const Kartenfarben f = kartenfarben(farben);
    const QTransform abb = abbildung(ansicht_, groesse);
    const QRectF flaeche(QPointF(0, 0), groesse);
    const Quellenangabe quelle = quellenangabe(flaeche, font());
    maler.save();
    maler.setFont(font());

    // The sea between the poles, the window's colour beyond them.
    const double oben = std::max(abb.map(QPointF(0, 90)).y(), 0.0);
    const double unten = std::min(abb.map(QPointF(0, -90)).y(), groesse.height());
    maler.fillRect(QRectF(0, oben, groesse.width(), unten - oben), f.meer);
    if (oben > 0)
        maler.fillRect(QRectF(0, 0, groesse.width(), oben), f.aussen);
    if (unten < groesse.height())
        maler.fillRect(QRectF(0, unten, groesse.width(), groesse.height() - unten), f.aussen);

    const Land& l = landFuer(ansicht_, groesse);
    const auto imBild = [&](double west, double ost, auto&& zeichneKopie) {
        const auto [erste, letzte] = kopien(ansicht_, groesse, west, ost);
        for (int k = erste; k <= letzte; ++k) {
            maler.setTransform(QTransform::fromTranslate(360.0 * k, 0) * abb);
            zeichneKopie(k);
        }
        maler.resetTransform();
    };

    // Land fills without antialiasing: neighbouring copies then meet
    // without a seam, and the antialiased coastline covers the edge.
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(Qt::NoPen);
    maler.setBrush(f.land);
    const QRectF gezeigt = abb.inverted().mapRect(flaeche); // degrees
    imBild(l.west, l.ost, [&](int k) {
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

    // The graticule: straight lines in this projection, put on whole
    // pixels and drawn without antialiasing, which keeps them sharp and
    // quick.
    maler.setBrush(Qt::NoBrush);
    maler.setPen(haarlinie(f.netz));
    {
        const auto auf = [](double p) { return std::floor(p) + 0.5; };
        const auto [erste, letzte] = kopien(ansicht_, groesse, -180, 180);
        for (int laenge = -180 + 360 * erste; laenge < 180 + 360 * letzte; laenge += 30) {
            const double x = abb.map(QPointF(laenge, 0)).x();
            if (x >= 0 && x <= groesse.width())
                maler.drawLine(QLineF(auf(x), oben, auf(x), unten));
        }
        for (int breite = -60; breite <= 60; breite += 30) {
            const double y = abb.map(QPointF(0, breite)).y();
            if (y >= 0 && y <= groesse.height())
                maler.drawLine(QLineF(0, auf(y), groesse.width(), auf(y)));
        }
    }
    zeichneGrenzen(maler, ansicht_, groesse, f);
    // Coasts mapped to pixels, cut to the view and thinned to a point per
    // pixel: in a view of the whole world that halves the segments drawn.
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setPen(haarlinie(f.kueste));
    {
        const auto [erste, letzte] = kopien(ansicht_, groesse, l.west, l.ost);
        for (int k = erste; k <= letzte; ++k)
            for (const QPolygonF& kueste :
                 sichtbareLinien(l.kuesten, QTransform::fromTranslate(360.0 * k, 0) * abb, flaeche, 1))
                maler.drawPolyline(kueste);
    }

    if (route_) {
        const Kartenroute& r = *route_;
        // The lines of every copy shown, in pixels, with room for the
        // widest pen; the faint rest of the circle as a hairline. The route
        // stands out by its colour alone (see kartenfarben): a seam around
        // it would double the cost of the widest line.
        const QRectF sicht = flaeche.adjusted(-8, -8, 8, 8);
        std::vector<QPolygonF> kreis, strecke;
        const auto [erste, letzte] = kopien(ansicht_, groesse, -180, 180);
        for (int k = erste; k <= letzte; ++k) {
            const QTransform t = QTransform::fromTranslate(360.0 * k, 0) * abb;
            for (auto& l : sichtbareLinien(r.kreis, t, sicht, 2))
                kreis.push_back(std::move(l));
            for (auto& l : sichtbareLinien(r.strecke, t, sicht, 2))
                strecke.push_back(std::move(l));
        }
        const auto zeichneLinien = [&](const std::vector<QPolygonF>& linien, const QPen& stift) {
            maler.setPen(stift);
            for (const QPolygonF& l : linien)
                maler.drawPolyline(l);
        };
        // For antipodes there is no one route to sail.
        const Segelroute* segel = segelroute_ && !r.gegenpunkte ? &*segelroute_ : nullptr;
        if (segel)
            zeichneSegelroute(maler, *segel, abb, {erste, letzte}, sicht, f);
        zeichneLinien(kreis, haarlinie(f.kreis));
        zeichneLinien(strecke, linie(f.route, 3));

        // Markers and labels, in every copy of the world shown, that is near
        // enough to put a label on the map.
        std::vector<Markenort> orte;
        const QRectF nahe = flaeche.adjusted(-200, -50, 200, 50);
        for (int k = erste; k <= letzte; ++k)
            for (const Markenort& m : markenorte(r, vonName_, nachName_, [&](const Punkt& p) {
                     return abb.map(QPointF(p.laenge + 360.0 * k, p.breite));
                 }))
                if (nahe.contains(m.ort))
                    orte.push_back(m);
        // Start markers choose first, then destinations, then vertices.
        std::stable_sort(orte.begin(), orte.end(),
                         [](const Markenort& a, const Markenort& b) { return a.art < b.art; });
        std::vector<QRectF> frei{quelle.ort};
        // Labels keep clear of the rhumb line where it leaves a marker, and
        // of the waypoints' rings.
        std::vector<QPolygonF> wege = strecke;
        if (segel) {
            if (segel->loxodromeZeigen)
                for (int k = erste; k <= letzte; ++k)
                    for (auto& l : sichtbareLinien(segel->loxodrome,
                                                   QTransform::fromTranslate(360.0 * k, 0) * abb, sicht, 2))
                        wege.push_back(std::move(l));
            const QPointF halb(kWegpunktRadius + 1, kWegpunktRadius + 1);
            for (const QPointF& ring : wegpunktorte(segel->wegpunkte, abb, {erste, letzte}, sicht))
                frei.emplace_back(ring - halb, ring + halb);
        }
        if (r.gegenpunkte)
            frei.push_back(hinweisRechteck(groesse, font()));
        platziere(orte, wege, flaeche.adjusted(2, 2, -2, -2), frei, font());
        // The start on top.
        for (auto m = orte.rbegin(); m != orte.rend(); ++m)
            zeichneMarke(maler, *m, f);
        for (const Markenort& m : orte)
            if (!m.beschriftung.isNull())
                beschrifte(maler, m.beschriftung, m.text, f);
        if (r.gegenpunkte)
            zeichneHinweis(maler, frei.back(), f);
    }

    // The land's source, small in the corner.
    maler.setFont(quelle.schrift);
    maler.setPen(f.kueste);
    maler.drawText(quelle.ort, Qt::AlignRight | Qt::AlignBottom, kQuelle);
    maler.restore();
}

QByteArray Landkarte::alsPng(qreal pixelverhaeltnis) const
{
    QImage bild(size() * pixelverhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    {
        QPainter maler(&bild);
        zeichne(maler, size());
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        return {};
    return daten;
}

QByteArray Landkarte::alsSvg() const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setResolution(96); // a pixel of the map is a CSS pixel
    svg.setTitle(QStringLiteral("Großkreis – Karte"));
    svg.setDescription(QStringLiteral("Großkreisroute; Land: Made with Natural Earth"));
    QPainter maler;
    if (!maler.begin(&svg))
        return {};
    zeichne(maler, size());
    maler.end();
    return daten;
}

void Landkarte::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    zeichne(maler, size());
    if (hasFocus()) {
        // The keyboard's place, in the accent colour the buttons' focus
        // takes, on the screen only, never in a saved picture.
        maler.setRenderHint(QPainter::Antialiasing, false);
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void Landkarte::resizeEvent(QResizeEvent*)
{
    if (eingepasst_)
        zeigeGanzeRoute();
    else
        aendereAnsicht(begrenzt(ansicht_, size(), kUeberDenPol));
}

void Landkarte::wheelEvent(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    const int schritte = d.y() != 0 ? d.y() : d.x();
    if (schritte == 0)
        return;
    eingepasst_ = false;
    // One notch (120) zooms by 2^(1/3), about 1.26.
    aendereAnsicht(gezoomt(ansicht_, size(), e->position(), std::exp2(schritte / 360.0), kUeberDenPol));
    e->accept();
}

void Landkarte::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    gezogenBei_ = e->position();
    setCursor(Qt::ClosedHandCursor);
}

void Landkarte::mouseMoveEvent(QMouseEvent* e)
{
    if (!gezogenBei_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPointF schritt = e->position() - *gezogenBei_;
    gezogenBei_ = e->position();
    eingepasst_ = false;
    aendereAnsicht(verschoben(ansicht_, size(), schritt, kUeberDenPol));
}

void Landkarte::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        gezogenBei_.reset();
        setCursor(Qt::OpenHandCursor);
    }
}

void Landkarte::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        zeigeGanzeRoute();
}

void Landkarte::keyPressEvent(QKeyEvent* e)
{
    const QPointF achtel(width() / 8.0, height() / 8.0);
    const auto schiebe = [&](double x, double y) {
        eingepasst_ = false;
        aendereAnsicht(verschoben(ansicht_, size(), QPointF(x, y), kUeberDenPol));
    };
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        vergroessere(1.5);
        break;
    case Qt::Key_Minus:
        vergroessere(1 / 1.5);
        break;
    // An arrow looks further that way: the map moves the other way.
    case Qt::Key_Left:
        schiebe(achtel.x(), 0);
        break;
    case Qt::Key_Right:
        schiebe(-achtel.x(), 0);
        break;
    case Qt::Key_Up:
        schiebe(0, achtel.y());
        break;
    case Qt::Key_Down:
        schiebe(0, -achtel.y());
        break;
    case Qt::Key_Home:
        zeigeGanzeRoute();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}
