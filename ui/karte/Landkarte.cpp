// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landkarte.h"

#include "Farbmischung.h"
#include "Kartendetail.h"
#include "Landdaten.h"

#include <QBuffer>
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
        it = fertig.insert(schluessel, b);
    }
    return *it;
}

// A label with a seam in the background colour, so it reads on land, sea
// and lines alike.
void beschrifte(QPainter& maler, QPointF ort, const QString& text, const Kartenfarben& f)
{
    QFont schrift = maler.font();
    schrift.setBold(true);
    const Beschriftung& b = beschriftung(text, schrift);
    maler.save();
    maler.translate(ort);
    maler.fillPath(b.saum, f.saum);
    maler.fillPath(b.text, f.schrift);
    maler.restore();
}

} // namespace

Kartenroute baueKartenroute(const Arbeitswerte& w)
{
    Kartenroute r;
    const double grad = static_cast<double>(w.Zentri * 180 / std::numbers::pi);
    const auto strecke = routenteile(w, punkteFuer(grad, kSchrittGrad));
    r.strecke = linienAus(strecke);
    r.kreis = linienAus(grosskreisteile(w, punkteFuer(360, kKreisSchrittGrad)));
    const Routenfakten f = fakten(w);
    r.von = f.von;
    r.nach = f.nach;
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

void Landkarte::setzeRoute(const Arbeitswerte& werte)
{
    route_ = baueKartenroute(werte);
    zeigeGanzeRoute();
}

void Landkarte::zeigeGanzeRoute()
{
    eingepasst_ = true;
    aendereAnsicht(route_ ? eingepasst(route_->ausdehnung, size(), kRand) : begrenzt(Ansicht{}, size()));
}

void Landkarte::setzeSegelroute(std::optional<Segelroute> segel)
{
    segelroute_ = std::move(segel);
    update();
}

void Landkarte::vergroessere(double faktor)
{
    eingepasst_ = false;
    aendereAnsicht(gezoomt(ansicht_, size(), QRectF(rect()).center(), faktor));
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
    const Kartenfarben f = kartenfarben(palette());
    const QTransform abb = abbildung(ansicht_, groesse);
    const QRectF flaeche(QPointF(0, 0), groesse);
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
        if (segelroute_)
            zeichneSegelroute(maler, *segelroute_, abb, {erste, letzte}, sicht, f);
        zeichneLinien(kreis, haarlinie(f.kreis));
        zeichneLinien(strecke, linie(f.route, 3));

        // Markers and labels, in every copy of the world shown.
        for (int k = erste; k <= letzte; ++k) {
            const auto ort = [&](const Punkt& p) { return abb.map(QPointF(p.laenge + 360.0 * k, p.breite)); };
            if (r.scheitel) {
                const QPointF s = ort(*r.scheitel);
                const QPointF raute[] = {s + QPointF(0, -6), s + QPointF(6, 0), s + QPointF(0, 6),
                                         s + QPointF(-6, 0)};
                maler.setPen(QPen(f.saum, 2));
                maler.setBrush(f.schrift);
                maler.drawPolygon(raute, 4);
                beschrifte(maler, s + QPointF(9, -8), QStringLiteral("Scheitel"), f);
            }
            const QPointF ziel = ort(r.nach);
            maler.setPen(QPen(f.route, 3));
            maler.setBrush(f.saum);
            maler.drawEllipse(ziel, 5.5, 5.5);
            beschrifte(maler, ziel + QPointF(9, -8), QStringLiteral("nach"), f);
            const QPointF start = ort(r.von);
            maler.setPen(QPen(f.saum, 2));
            maler.setBrush(f.route);
            maler.drawEllipse(start, 6, 6);
            beschrifte(maler, start + QPointF(9, -8), QStringLiteral("von"), f);
        }
    }

    // The land's source, small in the corner.
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    maler.setFont(klein);
    maler.setPen(f.kueste);
    maler.drawText(flaeche.adjusted(0, 0, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Natural Earth"));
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
}

void Landkarte::resizeEvent(QResizeEvent*)
{
    if (eingepasst_)
        zeigeGanzeRoute();
    else
        aendereAnsicht(begrenzt(ansicht_, size()));
}

void Landkarte::wheelEvent(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    const int schritte = d.y() != 0 ? d.y() : d.x();
    if (schritte == 0)
        return;
    eingepasst_ = false;
    // One notch (120) zooms by 2^(1/3), about 1.26.
    aendereAnsicht(gezoomt(ansicht_, size(), e->position(), std::exp2(schritte / 360.0)));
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
    aendereAnsicht(verschoben(ansicht_, size(), schritt));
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
        aendereAnsicht(verschoben(ansicht_, size(), QPointF(x, y)));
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
