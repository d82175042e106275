// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landkarte.h"

#include "Beschriftungsbild.h"
#include "Kartenbedienung.h"
#include "Kartenbild.h"
#include "Kartenexport.h"
#include "Landdaten.h"
#include "Routenmarken.h"

#include "Dezimaltrenner.h"
#include "Winkeltext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace grosskreis::karte {

Landkarte::Landkarte(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted
    setMouseTracking(true);
    zeigerortL_ = new QLabel(this);
    zeigerortL_->setObjectName(QStringLiteral("zeigerortL"));
    zeigerortL_->setAttribute(Qt::WA_TransparentForMouseEvents);
    zeigerortL_->setAutoFillBackground(true);
    zeigerortL_->setBackgroundRole(QPalette::Base);
    zeigerortL_->setContentsMargins(4, 1, 4, 1);
    zeigerortL_->hide();
    ladeVoraus();
}

Landkarte::~Landkarte() = default;

void Landkarte::setzeRoute(const Route& route)
{
    route_ = baueKartenroute(route);
    bereiteBeschriftungenVor();
    zeigeGanzeRoute();
}

void Landkarte::setzeOrtsnamen(const QString& von, const QString& nach)
{
    namen_ = {von, nach};
    bereiteBeschriftungenVor();
    // Longer labels may need more room around the route.
    if (eingepasst_)
        passeEin();
    update();
}

void Landkarte::setzeSegelroute(std::optional<Segelroute> segel)
{
    segelroute_ = std::move(segel);
    update();
}

void Landkarte::setzeUmkreis(std::optional<std::vector<QPolygonF>> umkreis)
{
    umkreis_ = std::move(umkreis);
    update();
}

void Landkarte::setzePunkt(std::optional<Punkt> punkt)
{
    punkt_ = punkt;
    update();
}

void Landkarte::klick(QPointF pixel)
{
    const QPointF ort = ortAn(ansicht(), size(), pixel);
    if (std::abs(ort.y()) <= 90)
        emit angeklickt(Punkt{ort.y(), normiereLaenge(ort.x())});
}

void Landkarte::bereiteBeschriftungenVor() const
{
    if (route_)
        bereiteVor(markentexte(*route_, namen_), font());
}

void Landkarte::zeigeGanzeRoute()
{
    eingepasst_ = true;
    passeEin();
}

void Landkarte::passeEin()
{
    einpassen_ = true;
    update();
    if (zeiger_)
        zeigeZeigerort(zeiger_);
}

const Ansicht& Landkarte::ansicht() const
{
    if (einpassen_) {
        ansicht_ = eingepassteAnsicht(route_, namen_, size(), font());
        einpassen_ = false;
    }
    return ansicht_;
}

QString Landkarte::zeigerort() const
{
    return zeigerortL_->isVisible() ? zeigerortL_->text() : QString();
}

void Landkarte::zeigeZeigerort(std::optional<QPointF> pixel)
{
    zeiger_ = pixel;
    const QPointF ort = pixel ? ortAn(ansicht(), size(), *pixel) : QPointF();
    if (!pixel || std::abs(ort.y()) > 90) {
        zeigerortL_->hide();
        return;
    }
    const std::string trenner = dezimaltrenner();
    zeigerortL_->setText(QString::fromStdString(dmText(ort.y(), true, trenner) + "  " +
                                                dmText(normiereLaenge(ort.x()), false, trenner)));
    zeigerortL_->adjustSize();
    zeigerortL_->move(width() - zeigerortL_->width() - 6, 6);
    zeigerortL_->show();
}

void Landkarte::vergroessere(double faktor)
{
    waehleAnsicht(gezoomt(ansicht(), size(), QRectF(rect()).center(), faktor, kUeberDenPol));
}

void Landkarte::waehleAnsicht(const Ansicht& ansicht)
{
    eingepasst_ = false;
    einpassen_ = false;
    if (ansicht == ansicht_)
        return;
    ansicht_ = ansicht;
    update();
    if (zeiger_)
        zeigeZeigerort(zeiger_);
}

void Landkarte::zeichne(QPainter& maler, QSizeF groesse) const
{
    // The active colours whether or not the window is: some styles grey
    // out an inactive window's accent, and the route with it.
    QPalette farben = palette();
    farben.setCurrentColorGroup(QPalette::Active);
    const Karteninhalt inhalt{route_ ? &*route_ : nullptr, namen_, segelroute_ ? &*segelroute_ : nullptr,
                              umkreis_ ? &*umkreis_ : nullptr, punkt_ ? &*punkt_ : nullptr};
    zeichneKarte(maler, groesse, ansicht(), inhalt, kartenfarben(farben), font());
}

QByteArray Landkarte::alsPng(qreal pixelverhaeltnis) const
{
    return pngDaten(size(), pixelverhaeltnis, [this](QPainter& maler, QSizeF g) { zeichne(maler, g); });
}

QByteArray Landkarte::alsSvg() const
{
    return svgDaten(size(), [this](QPainter& maler, QSizeF g) { zeichne(maler, g); });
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
        passeEin();
    else
        waehleAnsicht(begrenzt(ansicht_, size(), kUeberDenPol));
    if (zeiger_)
        zeigeZeigerort(zeiger_);
}

void Landkarte::wheelEvent(QWheelEvent* e)
{
    const std::optional<double> faktor = radfaktor(e->angleDelta());
    if (!faktor)
        return;
    waehleAnsicht(gezoomt(ansicht(), size(), e->position(), *faktor, kUeberDenPol));
    e->accept();
}

void Landkarte::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        klick(e->position()); // the menu that follows acts on it
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    gezogenBei_ = e->position();
    gedruecktBei_ = e->position();
    setCursor(Qt::ClosedHandCursor);
}

void Landkarte::mouseMoveEvent(QMouseEvent* e)
{
    zeigeZeigerort(e->position());
    if (!gezogenBei_ || !(e->buttons() & Qt::LeftButton))
        return;
    // A hand that trembles by a pixel or two still clicks.
    if (gedruecktBei_ && (e->position() - *gedruecktBei_).manhattanLength() > 3)
        gedruecktBei_.reset();
    const QPointF schritt = e->position() - *gezogenBei_;
    gezogenBei_ = e->position();
    waehleAnsicht(verschoben(ansicht(), size(), schritt, kUeberDenPol));
}

void Landkarte::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        gezogenBei_.reset();
        setCursor(Qt::OpenHandCursor);
        if (gedruecktBei_ && (e->position() - *gedruecktBei_).manhattanLength() <= 3)
            klick(*gedruecktBei_);
        gedruecktBei_.reset();
    }
}

void Landkarte::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        zeigeGanzeRoute();
}

void Landkarte::leaveEvent(QEvent*)
{
    zeigeZeigerort(std::nullopt);
}

void Landkarte::keyPressEvent(QKeyEvent* e)
{
    const Kartenbefehl befehl = befehlFuerTaste(e->key(), size());
    switch (befehl.art) {
    case Kartenbefehl::Art::Zoomen:
        vergroessere(befehl.faktor);
        break;
    case Kartenbefehl::Art::Verschieben:
        waehleAnsicht(verschoben(ansicht(), size(), befehl.schritt, kUeberDenPol));
        break;
    case Kartenbefehl::Art::GanzeRoute:
        zeigeGanzeRoute();
        break;
    case Kartenbefehl::Art::Keiner:
        QWidget::keyPressEvent(e);
        break;
    }
}

} // namespace grosskreis::karte
