/*
 * Draws a great-circle route on a world map and lets the user pan and zoom it with mouse and
 * keyboard. baueKartenroute() turns calculated values into paths in degrees of longitude and
 * latitude; zeichne() maps them to pixels through the current view and serves the screen, the PNG
 * and the SVG alike. Input handlers compute a new view and pass it to aendereAnsicht(). The flag
 * eingepasst_ records whether the view still follows the route: fitting sets it, moving or zooming
 * clears it, and resizing reads it.
 */
#include "Landkarte.h"

#include "Landdaten.h"

#include <QBuffer>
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

void fuegeHinzu(QPainterPath& pfad, const std::vector<Punkt>& linie)
{
    for (const auto& teil : teileAmGegenmeridian(linie)) {
        pfad.moveTo(teil.front().laenge, teil.front().breite);
        for (std::size_t i = 1; i < teil.size(); ++i)
            pfad.lineTo(teil[i].laenge, teil[i].breite);
    }
}

int punkteFuer(double grad)
{
    // The extra point closes the last step: an arc of 2.5 steps is rounded up to 3 steps, which
    // need 4 points. An arc of length zero still gets one point.
    return static_cast<int>(std::ceil(grad / kSchrittGrad)) + 1;
}

// Blends each channel linearly: anteilB 0 gives a, 1 gives b, and 0.10 moves a tenth of the way
// towards b. The result is opaque, whatever alpha the inputs had.
QColor mische(const QColor& a, const QColor& b, double anteilB)
{
    const auto m = [&](float x, float y) { return x + (y - x) * static_cast<float>(anteilB); };
    return QColor::fromRgbF(m(a.redF(), b.redF()), m(a.greenF(), b.greenF()), m(a.blueF(), b.blueF()));
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double leuchtdichte(const QColor& c)
{
    // Undoes the sRGB transfer curve, since the channel weights below apply to linear light.
    const auto linear = [](float k) {
        return k <= 0.04045f ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double kontrast(const QColor& a, const QColor& b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black against
    // white gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mitDeckung(QColor farbe, double deckung)
{
    farbe.setAlphaF(static_cast<float>(deckung));
    return farbe;
}

// Meridians and parallels every 30°, once around the world.
const QPainterPath& gradnetz()
{
    static const QPainterPath netz = [] {
        QPainterPath p;
        // Stops short of 180: that meridian is the -180 line of the next copy of the world, and
        // drawing both would darken it.
        for (int laenge = -180; laenge < 180; laenge += 30) {
            p.moveTo(laenge, -90);
            p.lineTo(laenge, 90);
        }
        for (int breite = -60; breite <= 60; breite += 30) {
            p.moveTo(-180, breite);
            p.lineTo(180, breite);
        }
        return p;
    }();
    return netz;
}

// A pen of constant width whatever the view's scale: `breite` logical
// pixels, which are `pixelverhaeltnis` device pixels each.
QPen kosmetisch(const QColor& farbe, double breite, double pixelverhaeltnis)
{
    QPen stift(farbe, breite * pixelverhaeltnis, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    stift.setCosmetic(true);
    return stift;
}

// A label with a seam in the background colour, so it reads on land, sea
// and lines alike.
void beschrifte(QPainter& maler, QPointF ort, const QString& text, const Kartenfarben& f)
{
    QFont schrift = maler.font();
    schrift.setBold(true);
    QPainterPath pfad;
    pfad.addText(ort, schrift, text);
    // The seam is stroked first and the letters filled over it, so only its outer half, 1.5
    // pixels, shows around each glyph.
    maler.strokePath(pfad, QPen(f.saum, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.fillPath(pfad, f.schrift);
}

} // namespace

Kartenroute baueKartenroute(const Arbeitswerte& w)
{
    Kartenroute r;
    const double grad = static_cast<double>(w.Zentri * 180 / std::numbers::pi);
    // The same points feed the drawn line and, further down, the extent, so a fitted view frames
    // the route itself and not the full circle.
    const auto strecke = routenpunkte(w, punkteFuer(grad));
    fuegeHinzu(r.strecke, strecke);
    fuegeHinzu(r.kreis, grosskreispunkte(w, punkteFuer(360)));
    const Routenfakten f = fakten(w);
    r.von = f.von;
    r.nach = f.nach;
    // A vertex elsewhere on the great circle is left out, and zeichne() then draws no diamond.
    if (f.scheitel && f.scheitel->aufDerRoute)
        r.scheitel = f.scheitel->punkt;
    r.ausdehnung = ausdehnung(strecke);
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
    f.route = akzent;
    // Each step mixes afresh from the accent, so the share of text colour grows evenly from 0.1 to
    // 1.0. The poorer of the two contrasts decides. Step 10 is the pure text colour, where the
    // loop ends even if 3:1 is not reached.
    for (int schritt = 1; schritt <= 10 && std::min(kontrast(f.route, f.land), kontrast(f.route, f.meer)) < 3;
         ++schritt)
        f.route = mische(akzent, text, schritt / 10.0);
    // Taken from the adjusted route colour, so it has to follow the loop.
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

void Landkarte::setzeAnsicht(const Ansicht& ansicht)
{
    // A view set from outside counts as the user's choice: a later resize keeps it, within limits,
    // instead of fitting the route again.
    eingepasst_ = false;
    aendereAnsicht(begrenzt(ansicht, size()));
}

void Landkarte::zeigeGanzeRoute()
{
    eingepasst_ = true;
    // Without a route there is no extent to fit, so the default view is used, limited to the
    // widget's size.
    aendereAnsicht(route_ ? eingepasst(route_->ausdehnung, size(), kRand) : begrenzt(Ansicht{}, size()));
}

void Landkarte::vergroessere(double faktor)
{
    eingepasst_ = false;
    // Converting to QRectF before taking the centre keeps half pixels: a width of 5 gives 2.5,
    // where QRect would give 2.
    aendereAnsicht(gezoomt(ansicht_, size(), QRectF(rect()).center(), faktor));
}

// The one place that stores a new view and asks for a repaint; handlers go through it and do not
// write ansicht_ themselves.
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
    const double pv = maler.device() ? maler.device()->devicePixelRatioF() : 1;
    maler.save();
    maler.setFont(font());

    // Has to cover the whole area: the widget promises Qt opaque painting, and the image in
    // alsPng() starts with undefined contents.
    maler.fillRect(flaeche, f.aussen);
    // The sea reaches only from pole to pole. Beyond 90° north and south the outer colour stays
    // visible when the view shows more than the world's height.
    const double oben = abb.map(QPointF(0, 90)).y();
    const double unten = abb.map(QPointF(0, -90)).y();
    maler.fillRect(QRectF(0, oben, groesse.width(), unten - oben), f.meer);

    const Land& l = land();
    // Calls zeichneKopie for each copy of the world whose range from west to ost shows in the
    // view. Afterwards the painter is back in pixel coordinates, which the markers and the source
    // note rely on.
    const auto imBild = [&](double west, double ost, auto&& zeichneKopie) {
        const auto [erste, letzte] = kopien(ansicht_, groesse, west, ost);
        for (int k = erste; k <= letzte; ++k) {
            // The shift comes first in the product because it is in degrees: copy 1 moves 360°
            // east before the view scales it to pixels.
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
    imBild(l.west, l.ost, [&](int) { maler.drawPath(l.flaechen); });

    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(kosmetisch(f.netz, 1, pv));
    imBild(-180, 180, [&](int) { maler.drawPath(gradnetz()); });
    maler.setPen(kosmetisch(f.kueste, 1, pv));
    imBild(l.west, l.ost, [&](int) { maler.drawPath(l.kuesten); });

    if (route_) {
        const Kartenroute& r = *route_;
        // Each layer in every copy before the next, so that the seam of
        // one copy's route never covers the other's where they meet at 180°.
        maler.setPen(kosmetisch(f.kreis, 1.5, pv));
        imBild(-180, 180, [&](int) { maler.drawPath(r.kreis); });
        // The seam is 6 wide and the route over it 3, which leaves a rim of 1.5 pixels on either
        // side.
        maler.setPen(kosmetisch(f.saum, 6, pv));
        imBild(-180, 180, [&](int) { maler.drawPath(r.strecke); });
        maler.setPen(kosmetisch(f.route, 3, pv));
        imBild(-180, 180, [&](int) { maler.drawPath(r.strecke); });

        // Markers and labels in pixels, in every copy of the world shown.
        const auto [erste, letzte] = kopien(ansicht_, groesse, -180, 180);
        for (int k = erste; k <= letzte; ++k) {
            // Only the position passes through the view; the shapes are built around it in pixels
            // and keep their size at every zoom.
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
            // The start is drawn after the destination, so it lies on top where the two points
            // coincide or nearly touch.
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
    // The image is measured in device pixels, while zeichne() works in logical ones: a widget of
    // 800 by 600 at ratio 2 gives 1600 by 1200. Setting the ratio on the image makes the painter
    // scale between them.
    QImage bild(size() * pixelverhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter maler(&bild);
        zeichne(maler, size());
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // An empty array tells the caller that encoding failed.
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
    // The generator writes the document when painting ends, so this has to come before daten is
    // returned.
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
    // A fitted view is fitted anew to the new size; one chosen by the user is kept and only
    // brought back within the limits.
    if (eingepasst_)
        zeigeGanzeRoute();
    else
        aendereAnsicht(begrenzt(ansicht_, size()));
}

void Landkarte::wheelEvent(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    // Some systems and devices report a turn on the horizontal axis; it zooms too when there is no
    // vertical part.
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
    // A drag starts here. While gezogenBei_ holds a position, mouse moves shift the map.
    gezogenBei_ = e->position();
    setCursor(Qt::ClosedHandCursor);
}

void Landkarte::mouseMoveEvent(QMouseEvent* e)
{
    if (!gezogenBei_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPointF schritt = e->position() - *gezogenBei_;
    // Moving the reference point along makes each step relative to the last event: from (100, 50)
    // to (110, 45) the map shifts by (10, -5).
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

// Replaces Qt's default, which would treat the second press as an ordinary one and begin a drag.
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
    // On many layouts plus shares its key with the equals sign, so zooming in works without Shift.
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
        // Keys not used here go to the base class, which leaves them to the parent widget.
        QWidget::keyPressEvent(e);
    }
}
