// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenfenster.h"

#include "Anordnung.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Fehlerbox.h"
#include "Gpx.h"
#include "Kartenansicht.h"
#include "Kartenroute.h"
#include "Kartenzugang.h"
#include "Kursziel.h"
#include "Routenangaben.h"
#include "Segelangaben.h"
#include "Winkeltext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QSaveFile>
#include <QStandardPaths>

namespace grosskreis::karte {

namespace {

QString dateidialog(QWidget* eltern, const QString& vorschlag)
{
    // The route is offered as GPX, the picture as PNG or SVG.
    if (QFileInfo(vorschlag).suffix() == QLatin1String("gpx")) {
        QString datei = QFileDialog::getSaveFileName(eltern, QStringLiteral("Route speichern"), vorschlag,
                                                     QStringLiteral("GPX-Datei (*.gpx)"));
        if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty())
            datei += QStringLiteral(".gpx");
        return datei;
    }
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString svg = QStringLiteral("SVG-Grafik (*.svg)");
    QString filter = png;
    QString datei = QFileDialog::getSaveFileName(eltern, QStringLiteral("Bild speichern"), vorschlag,
                                                 png + QStringLiteral(";;") + svg, &filter);
    // A name without an ending gets the one of the chosen kind.
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty())
        datei += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    return datei;
}

Kartenfenster::Dateiwahl& dateiwahl()
{
    static Kartenfenster::Dateiwahl wahl = dateidialog;
    return wahl;
}

// What is saved, as the error message names it.
enum class Datei { Bild, Route };

[[noreturn]] void scheitert(const QString& datei, const QString& grund, Datei was = Datei::Bild)
{
    throw Fehler(QStringLiteral("%1 „%2“ konnte nicht gespeichert werden: %3")
                     .arg(was == Datei::Bild ? QStringLiteral("Das Bild") : QStringLiteral("Die Route"),
                          QDir::toNativeSeparators(datei), grund)
                     .toStdString());
}

// Writes the whole picture through a temporary file and renames it only
// once every byte has reached the file system, so that a full disk or a
// failed write never leaves a truncated picture behind (and never replaces
// an older one with it). QSaveFile alone does not ensure that on Qt 6.4: a
// short write reports no error, and commit() after a failed flush() still
// renames the file. A file left uncommitted is removed with its QSaveFile.
void schreibeGanz(const QString& datei, const QByteArray& daten, Datei was = Datei::Bild)
{
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        scheitert(datei, ziel.errorString(), was);
    // A short write is followed by another for the rest, which then
    // reports the reason (such as a full disk).
    for (qsizetype geschrieben = 0; geschrieben < daten.size();) {
        const qint64 n = ziel.write(daten.constData() + geschrieben, daten.size() - geschrieben);
        if (n <= 0)
            scheitert(datei,
                      ziel.error() != QFileDevice::NoError
                          ? ziel.errorString()
                          : QStringLiteral("Es ließen sich nicht alle Daten schreiben"),
                      was);
        geschrieben += n;
    }
    if (!ziel.flush() || ziel.error() != QFileDevice::NoError)
        scheitert(datei, ziel.errorString(), was);
    if (!ziel.commit())
        scheitert(datei, ziel.errorString(), was);
}

void setzeText(QLabel* feld, const std::string& text)
{
    feld->setText(QString::fromStdString(text));
}

} // namespace

QString dateiname(const Ortsnamen& orte, const QString& endung)
{
    QString name = orte.von.isEmpty() && orte.nach.isEmpty()
                       ? QStringLiteral("route")
                       : (orte.von.isEmpty() ? QStringLiteral("von") : orte.von) + QLatin1Char('-') +
                             (orte.nach.isEmpty() ? QStringLiteral("nach") : orte.nach);
    for (QChar& z : name)
        if (z.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(z))
            z = QLatin1Char('_');
    return name + QLatin1Char('.') + endung;
}

std::optional<Bildformat> bildformatFuer(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("png"))
        return Bildformat::Png;
    if (endung == QLatin1String("svg"))
        return Bildformat::Svg;
    return std::nullopt;
}

Kartenfenster::Dateiwahl Kartenfenster::setzeDateiwahl(Dateiwahl wahl)
{
    Dateiwahl alt = std::move(dateiwahl());
    dateiwahl() = wahl ? std::move(wahl) : Dateiwahl(dateidialog);
    return alt;
}

Kartenfenster::Kartenfenster(QWidget* parent) : Kartenanzeige(parent, Qt::Window)
{
    setupUi(this);
    // Closing the calculator ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Placed beside the calculator with the calculator's frame for its own
    // (stelleNeben); the real one may be larger.
    plattform::halteAufDemBildschirm(this);
    schliessenA->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    bildSpeichernA->setEnabled(false);
    speichernB->setEnabled(false);
    routeSpeichernA->setEnabled(false);
    routeSpeichernB->setEnabled(false);
    orteL->hide();

    karte->addAction(ganzeRouteA);
    karte->addAction(bildSpeichernA);
    karte->addAction(routeSpeichernA);
    plattform::verbinde(routeSpeichernA, &QAction::triggered, this, &Kartenfenster::waehleUndSpeichereRoute);
    plattform::verbinde(routeSpeichernB, &QPushButton::clicked, this,
                        &Kartenfenster::waehleUndSpeichereRoute);
    plattform::verbinde(wegpunkte, &Wegpunkttafel::geaendert, this, &Kartenfenster::teilungGeaendert);
    // The map gets the room the panel does not need; the panel starts with
    // about six rows of its table.
    teiler->setStretchFactor(0, 1);
    teiler->setSizes({height(), wegpunkte->sizeHint().height()});
    plattform::verbinde(bildSpeichernA, &QAction::triggered, this, &Kartenfenster::waehleUndSpeichereBild);
    plattform::verbinde(speichernB, &QPushButton::clicked, this, &Kartenfenster::waehleUndSpeichereBild);
    plattform::verbinde(schliessenA, &QAction::triggered, this, &Kartenfenster::schliesseFenster);
    plattform::verbinde(schliessenB, &QPushButton::clicked, this, &Kartenfenster::schliesseFenster);
    plattform::verbinde(ganzeRouteA, &QAction::triggered, karte, &Landkarte::zeigeGanzeRoute);

    // The facts take the keyboard too, in their order between the map and
    // the buttons (see the form's tab order).
    for (QLabel* fakt : angaben->findChildren<QLabel*>())
        if (fakt->textInteractionFlags() & Qt::TextSelectableByKeyboard) {
            fakt->setFocusPolicy(Qt::StrongFocus);
            fakt->installEventFilter(this);
        }

    benenneBedienung(*this);
    richtePunktEin();

    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    letzterOrdner_ = QDir(bilder).exists() ? bilder : QDir::homePath();
}

void Kartenfenster::richtePunktEin()
{
    // Beside the facts, above the hints on the mouse and keys.
    kartenpunkt_ = new Kartenpunkt(angaben);
    angabenL->insertWidget(angabenL->indexOf(bedienungL) - 1, kartenpunkt_);
    // The radius after the facts, before the buttons.
    setTabOrder(wgsErsparnisL, kartenpunkt_->umkreisE);
    setTabOrder(kartenpunkt_->umkreisE, kartenpunkt_->umkreisEinheitCB);
    setTabOrder(kartenpunkt_->umkreisEinheitCB, routeSpeichernB);
    connect(karte, &Landkarte::angeklickt, this, &Kartenfenster::zeigePunkt);
    connect(kartenpunkt_, &Kartenpunkt::umkreisGeaendert, this, &Kartenfenster::zeigeUmkreis);
    const auto neu = [this](const QString& text, void (Kartenfenster::*handler)()) {
        auto* aktion = new QAction(text, this);
        aktion->setEnabled(false);
        plattform::verbinde(aktion, &QAction::triggered, this, handler);
        karte->addAction(aktion);
        return aktion;
    };
    auto* linie = new QAction(this);
    linie->setSeparator(true);
    karte->addAction(linie);
    alsStartA_ = neu(QStringLiteral("Als Start übernehmen"), &Kartenfenster::uebernimmAlsStart);
    alsZielA_ = neu(QStringLiteral("Als Ziel übernehmen"), &Kartenfenster::uebernimmAlsZiel);
    flughaefenA_ = neu(QStringLiteral("Nächste Flughäfen…"), &Kartenfenster::zeigeNaechsteFlughaefen);
}

void Kartenfenster::zeigePunkt(const Punkt& position)
{
    if (!route_)
        return;
    karte->setzePunkt(position);
    kartenpunkt_->zeige(punktangaben(*route_, position, dezimaltrenner()));
    for (QAction* a : {alsStartA_, alsZielA_, flughaefenA_})
        a->setEnabled(true);
    alsStartA_->setEnabled(bool(uebernahme_));
    alsZielA_->setEnabled(bool(uebernahme_));
}

void Kartenfenster::uebernimmAlsStart()
{
    if (uebernahme_ && karte->punkt())
        uebernahme_(*karte->punkt(), false);
}

void Kartenfenster::uebernimmAlsZiel()
{
    if (uebernahme_ && karte->punkt())
        uebernahme_(*karte->punkt(), true);
}

void Kartenfenster::zeigeNaechsteFlughaefen()
{
    if (!karte->punkt())
        return;
    if (!flughafenliste_)
        flughafenliste_ = new Flughafenliste(this);
    flughafenliste_->zeigeFuer(*karte->punkt());
}

void Kartenfenster::setzeUebernahme(Uebernahme uebernahme)
{
    uebernahme_ = std::move(uebernahme);
}

void Kartenfenster::zeigeUmkreis()
{
    const std::optional<double> km = kartenpunkt_->radiusKm();
    if (!route_ || !km) {
        karte->setzeUmkreis(std::nullopt);
        return;
    }
    const Richtungsantwort<Kleinkreis> kreis = kleinkreis(route_->startpunkt(), *km, 720);
    karte->setzeUmkreis(kreis ? std::optional(linienAus(kreis.wert.teile)) : std::nullopt);
}

void Kartenfenster::zeige(const Route& route)
{
    route_ = route;
    const Routenangaben a = routenangaben(route, dezimaltrenner());
    karte->setzeRoute(route);

    setzeText(entfernungL, a.entfernung);
    setzeText(seemeilenL, a.seemeilen);
    setzeText(landmeilenL, a.landmeilen);
    setzeText(anfangskursL, a.anfangskurs);
    setzeText(endkursL, a.endkurs);
    setzeText(scheitelBreiteL, a.scheitelBreite);
    setzeText(scheitelLaengeL, a.scheitelLaenge);
    setzeText(scheitelHinweisL, a.scheitelHinweis);
    setzeText(routenHinweisL, a.routenHinweis);
    routenHinweisL->setVisible(!a.routenHinweis.empty());

    const bool vergleich = a.wgsHinweis.empty();
    for (QLabel* feld : {wgsEntfernungLName, wgsEntfernungL, wgsUnterschiedLName, wgsUnterschiedL,
                         wgsAnfangskursLName, wgsAnfangskursL, wgsEndkursLName, wgsEndkursL})
        feld->setVisible(vergleich);
    // Below the comparison, why its courses differ from the sphere's.
    const std::string& hinweis = vergleich ? a.kursHinweis : a.wgsHinweis;
    wgsHinweisL->setVisible(!hinweis.empty());
    setzeText(wgsEntfernungL, a.wgsEntfernung);
    setzeText(wgsUnterschiedL, a.wgsUnterschied);
    setzeText(wgsAnfangskursL, a.wgsAnfangskurs);
    setzeText(wgsEndkursL, a.wgsEndkurs);
    setzeText(wgsHinweisL, hinweis);

    const Loxodromenangaben l = loxodromenangaben(route, dezimaltrenner());
    setzeText(loxodromeL, l.kugel);
    setzeText(ersparnisL, l.kugelErsparnis);
    setzeText(wgsLoxodromeL, l.wgs84);
    setzeText(wgsErsparnisL, l.wgs84Ersparnis);
    for (QLabel* feld : {wgsLoxodromeLName, wgsLoxodromeL, wgsErsparnisLName, wgsErsparnisL})
        feld->setVisible(!l.wgs84.empty());

    // The variation for today, the model and the day in the tooltip.
    const Missweisungsangaben m = missweisungsangaben(route, heute(), dezimaltrenner());
    setzeText(missweisungL, m.text);
    missweisungL->setToolTip(QString::fromStdString(m.stand));
    setzeText(missweisungHinweisL, m.hinweis);
    missweisungHinweisL->setVisible(!m.hinweis.empty());
    zeigeSegelroute();
    // A new route: the position clicked stood to the old one.
    karte->setzePunkt(std::nullopt);
    kartenpunkt_->leere();
    for (QAction* a : {alsStartA_, alsZielA_, flughaefenA_})
        a->setEnabled(false);
    zeigeUmkreis();

    seiten->setCurrentWidget(mitBerechnung);
    bildSpeichernA->setEnabled(true);
    speichernB->setEnabled(true);
    // A route that is not unique is no route to sail.
    routeSpeichernA->setEnabled(!route.gegenpunkte());
    routeSpeichernB->setEnabled(!route.gegenpunkte());
    zeigeOrte({}, {});
}

void Kartenfenster::zeigeOrte(const QString& von, const QString& nach)
{
    orte_ = {von, nach};
    karte->setzeOrtsnamen(von, nach);
    wegpunkte->benenneEnden(von, nach);
    if (!route_)
        return;
    // "Köln → Berlin"; an end without a name by its position.
    const QString trenner = QString::fromStdString(dezimaltrenner());
    const auto ende = [&](const QString& name, const Gelesen& position) {
        return !name.isEmpty()
                   ? name
                   : QString::fromStdString(dmsText(position.breite, true, trenner.toStdString(), 0) + ", " +
                                            dmsText(position.laenge, false, trenner.toStdString(), 0));
    };
    orteL->setText(ende(orte_.von, route_->vonGelesen()) + QStringLiteral(" → ") +
                   ende(orte_.nach, route_->nachGelesen()));
    orteL->setVisible(!orte_.von.isEmpty() || !orte_.nach.isEmpty());
    benenneAngaben(*this, routeInWorten(*route_, orte_, trenner.toStdString()));
}

bool Kartenfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A fact reached by Tab is selected whole, as a field's text is, so
    // that Ctrl+C copies it at once; leaving it drops the selection.
    if (auto* fakt = qobject_cast<QLabel*>(objekt)) {
        if (ereignis->type() == QEvent::FocusIn) {
            angabenSpalte->ensureWidgetVisible(fakt);
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)
                fakt->setSelection(0, int(fakt->text().size()));
        } else if (ereignis->type() == QEvent::FocusOut) {
            // Not while a menu is open or another window is active.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason)
                return false;
            fakt->setSelection(0, 0);
        }
    }
    return Kartenanzeige::eventFilter(objekt, ereignis);
}

void Kartenfenster::teilungGeaendert()
{
    zeigeSegelroute();
}

void Kartenfenster::zeigeSegelroute()
{
    if (!route_)
        return;
    if (route_->gegenpunkte()) {
        wegpunkte->zeigeKeine();
        karte->setzeSegelroute(std::nullopt);
        return;
    }
    const Wegpunkte wp = grosskreis::wegpunkte(*route_, wegpunkte->teilung());
    wegpunkte->zeige(wp, dezimaltrenner());
    karte->setzeSegelroute(baueSegelroute(*route_, wp, wegpunkte->loxodromeZeigen()));
}

void Kartenfenster::speichereRoute(const QString& datei)
{
    if (!route_)
        return;
    // The places' short names where the rows hold places, as on the map.
    Gpxnamen namen;
    if (!orte_.von.isEmpty())
        namen.von = orte_.von.toStdString();
    if (!orte_.nach.isEmpty())
        namen.nach = orte_.nach.toStdString();
    const std::string gpx =
        gpxDatei(*route_, grosskreis::wegpunkte(*route_, wegpunkte->teilung()), dezimaltrenner(), namen);
    schreibeGanz(datei, QByteArray(gpx.data(), static_cast<qsizetype>(gpx.size())), Datei::Route);
}

void Kartenfenster::waehleUndSpeichereRoute()
{
    if (!hatBerechnung() || !routeSpeichernB->isEnabled())
        return;
    if (const QString datei = waehleDatei(dateiname(orte_, QStringLiteral("gpx"))); !datei.isEmpty())
        speichereRoute(datei);
}

void Kartenfenster::speichereBild(const QString& datei)
{
    const auto format = bildformatFuer(datei);
    if (!format)
        scheitert(datei, QStringLiteral("Nur PNG (.png) und SVG (.svg) sind möglich"));
    const QByteArray daten =
        *format == Bildformat::Png ? karte->alsPng(devicePixelRatioF()) : karte->alsSvg();
    if (daten.isEmpty())
        scheitert(datei, QStringLiteral("Das Bild ließ sich nicht erzeugen"));
    schreibeGanz(datei, daten);
}

QString Kartenfenster::waehleDatei(const QString& name)
{
    const QString datei = dateiwahl()(this, QDir(letzterOrdner_).filePath(name));
    if (!datei.isEmpty())
        letzterOrdner_ = QFileInfo(datei).absolutePath();
    return datei;
}

void Kartenfenster::waehleUndSpeichereBild()
{
    if (!hatBerechnung())
        return;
    if (const QString datei = waehleDatei(dateiname(orte_, QStringLiteral("png"))); !datei.isEmpty())
        speichereBild(datei);
}

void Kartenfenster::schliesseFenster()
{
    close();
}

void Kartenfenster::stelleNeben(const QWidget& nachbar)
{
    plattform::stelleNeben(this, nachbar, plattform::Nebenlage::Seitlich);
}

} // namespace grosskreis::karte

std::unique_ptr<Kartenanzeige> neueKartenanzeige()
{
    return std::make_unique<grosskreis::karte::Kartenfenster>();
}
