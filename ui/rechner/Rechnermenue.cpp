// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechnermenue.h"

#include "Ausgabe.h"
#include "Dezimaltrenner.h"
#include "Ergebniszeile.h"
#include "Fehler.h"
#include "Fehlerbox.h"
#include "Kartenanzeige.h"
#include "Kursanzeige.h"
#include "Kursziel.h"
#include "Ortssuche.h"
#include "Ortsverzeichnis.h"
#include "Positionstext.h"
#include "Reiseanzeige.h"
#include "Unit1.h"
#include "Winkeltext.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <array>
#include <cmath>
#include <vector>

namespace grosskreis::rechner {

using suche::Ortssuche;

namespace {

// The six selectors of one row: latitude, then longitude, each degrees,
// minutes, seconds.
using Zeile = std::array<QComboBox*, 6>;

Zeile vonZeile(const TForm1& f)
{
    return {f.vNB_CB, f.vNBm_CB, f.vNBs_CB, f.vOL_CB, f.vOLm_CB, f.vOLs_CB};
}

Zeile nachZeile(const TForm1& f)
{
    return {f.nNB_CB, f.nNBm_CB, f.nNBs_CB, f.nOL_CB, f.nOLm_CB, f.nOLs_CB};
}

bool enthaelt(const Zeile& zeile, const QWidget* widget)
{
    for (const QComboBox* auswahl : zeile)
        if (widget && (widget == auswahl || auswahl->isAncestorOf(widget)))
            return true;
    return false;
}

// The six selector texts that make the calculator read `p`.
std::array<QString, 6> auswahltexteFuer(const Punkt& p, std::string_view trenner)
{
    const auto breite = auswahltexte(p.breite, trenner);
    const auto laenge = auswahltexte(p.laenge, trenner);
    std::array<QString, 6> texte;
    for (std::size_t i = 0; i < 3; ++i) {
        texte[i] = QString::fromStdString(breite[i]);
        texte[i + 3] = QString::fromStdString(laenge[i]);
    }
    return texte;
}

// Selects the list entry with this text where there is one, so the open
// list shows it; otherwise the text goes into the edit field.
void setzeText(QComboBox* auswahl, const QString& text)
{
    const int eintrag = auswahl->findText(text);
    if (eintrag >= 0)
        auswahl->setCurrentIndex(eintrag);
    if (auswahl->currentText() != text)
        auswahl->setEditText(text);
}

// Fills a row's six selectors with texts the program chose (pasted,
// swapped, found): each field shows the beginning of its text, the sign
// first, however narrow it is, and its tooltip the whole text until the
// user changes it. The fields keep their size.
void setzeZeile(const Zeile& zeile, const std::array<QString, 6>& texte)
{
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        setzeText(zeile[i], texte[i]);
        zeile[i]->lineEdit()->setCursorPosition(0);
        zeile[i]->setToolTip(texte[i]);
    }
}

// A text the user changes has no tooltip of the program's any more.
void vergissTooltipBeiEingabe(QComboBox* auswahl)
{
    const auto vergiss = [auswahl] { auswahl->setToolTip(QString()); };
    QObject::connect(auswahl->lineEdit(), &QLineEdit::textEdited, auswahl, vergiss);
    QObject::connect(auswahl, &QComboBox::activated, auswahl, vergiss);
}

std::array<QString, 6> texteIn(const Zeile& zeile)
{
    std::array<QString, 6> texte;
    for (std::size_t i = 0; i < zeile.size(); ++i)
        texte[i] = zeile[i]->currentText();
    return texte;
}

// A row read as the calculation reads it (the other row's place filled
// with the same texts), the angle in degrees as read.
Punkt leseZeile(const Zeile& zeile)
{
    const std::array<QString, 6> t = texteIn(zeile);
    std::array<std::string, 6> s;
    for (std::size_t i = 0; i < t.size(); ++i)
        s[i] = t[i].toStdString();
    const Koordinatentexte texte{s[0], s[1], s[2], s[0], s[1], s[2], s[3], s[4], s[5], s[3], s[4], s[5]};
    Arbeitswerte werte;
    liesTexte(texte, dezimaltrenner(), werte);
    const Punkt p{winkelInGrad(werte.vNB), winkelInGrad(werte.vOL)};
    if (!std::isfinite(p.breite) || !std::isfinite(p.laenge))
        throw Fehler(std::string(meldung::UngueltigeOperation));
    if (std::abs(p.breite) > 90)
        throw Fehler(std::string(meldungZu(Richtungsfehler::BreiteAusserhalb)));
    return {p.breite, normiereLaenge(p.laenge)};
}

} // namespace

Rechnermenue::Rechnermenue(TForm1& fenster) : QObject(&fenster), fenster_(fenster)
{
    neueAktion(QStringLiteral("Karte und Details…"), {Qt::CTRL | Qt::Key_K}, &Rechnermenue::zeigeKarte);
    neueAktion(QStringLiteral("Kurs und Entfernung…"), {Qt::CTRL | Qt::Key_L}, &Rechnermenue::zeigeKurs);
    neueAktion(QStringLiteral("Reise planen…"), {Qt::CTRL | Qt::Key_R}, &Rechnermenue::zeigeReise);
    neueTrennlinie();
    neueAktion(QStringLiteral("Ort suchen…"), {Qt::CTRL | Qt::Key_F}, &Rechnermenue::sucheOrt);
    neueAktion(QStringLiteral("Positionen einfügen"), {Qt::CTRL | Qt::SHIFT | Qt::Key_V},
               &Rechnermenue::fuegePositionenEin);
    tauschenA_ = neueAktion(QStringLiteral("Start und Ziel tauschen"), {Qt::CTRL | Qt::Key_T},
                            &Rechnermenue::tauscheStartUndZiel);
    // The first shortcut is the one the menu shows.
    neueAktion(QStringLiteral("Ergebnis kopieren"), {Qt::CTRL | Qt::SHIFT | Qt::Key_C, Qt::CTRL | Qt::Key_C},
               &Rechnermenue::kopiereErgebnis);

    // The fields that would otherwise take every Ctrl+C for themselves.
    for (const Zeile& zeile : {vonZeile(fenster_), nachZeile(fenster_)})
        for (QComboBox* auswahl : zeile) {
            auswahl->installEventFilter(this);
            vergissTooltipBeiEingabe(auswahl);
        }
    fenster_.Ergebnis->installEventFilter(this);
    fenster_.erg_E->installEventFilter(this);
    for (const Zeile& zeile : {vonZeile(fenster_), nachZeile(fenster_)})
        for (QComboBox* auswahl : zeile)
            gibFeldmenue(auswahl->lineEdit());
    gibFeldmenue(fenster_.Ergebnis);
    gibFeldmenue(fenster_.erg_E);

    fenster_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&fenster_, &QWidget::customContextMenuRequested, this, &Rechnermenue::zeigeMenue);
    connect(&fenster_, &TForm1::berechnet, this, &Rechnermenue::berechnet);
}

Rechnermenue::~Rechnermenue() = default;

QAction* Rechnermenue::neueAktion(const QString& text, const QList<QKeySequence>& tasten,
                                  void (Rechnermenue::*handler)())
{
    auto* aktion = new QAction(text, this);
    aktion->setShortcuts(tasten);
    aktion->setShortcutContext(Qt::WindowShortcut);
    plattform::verbinde(aktion, &QAction::triggered, this, handler);
    fenster_.addAction(aktion);
    aktionen_.append(aktion);
    return aktion;
}

void Rechnermenue::neueTrennlinie()
{
    auto* linie = new QAction(this);
    linie->setSeparator(true);
    aktionen_.append(linie);
}

bool Rechnermenue::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The Menu key reaches the selector itself, which would open its edit
    // field's plain menu.
    if (ereignis->type() == QEvent::ContextMenu)
        if (auto* auswahl = qobject_cast<QComboBox*>(objekt)) {
            feldmenue(auswahl->lineEdit())->popup(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
            return true;
        }
    // Before a key reaches a field, the field is asked whether it wants it
    // rather than a shortcut. A field without selected text has nothing to
    // copy, so Ctrl+C goes on to "Ergebnis kopieren".
    if (ereignis->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(ereignis)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_C)) {
        const QLineEdit* feld = qobject_cast<QLineEdit*>(objekt);
        if (const auto* auswahl = qobject_cast<QComboBox*>(objekt))
            feld = auswahl->lineEdit();
        if (feld && !feld->hasSelectedText()) {
            ereignis->ignore();
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

QMenu* Rechnermenue::menue()
{
    if (!menue_) {
        menue_ = new QMenu(&fenster_);
        menue_->addActions(aktionen_);
    }
    return menue_;
}

void Rechnermenue::zeigeMenue(const QPoint& ort)
{
    menue()->popup(fenster_.mapToGlobal(ort));
}

void Rechnermenue::gibFeldmenue(QLineEdit* feld)
{
    feld->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(feld, &QWidget::customContextMenuRequested, this,
            [this, feld](const QPoint& ort) { feldmenue(feld)->popup(feld->mapToGlobal(ort)); });
}

QMenu* Rechnermenue::feldmenue(QLineEdit* feld)
{
    // The commands act where the user is: "Positionen einfügen" fills the
    // row of the field the menu belongs to.
    feld->setFocus(Qt::PopupFocusReason);
    QMenu* menu = feld->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(aktionen_);
    return menu;
}

void Rechnermenue::berechnet(const Arbeitswerte& werte)
{
    letzte_.emplace(werte);
    // The rows that still hold a place's texts name it.
    const std::array<std::array<QString, 6>, 2> zeilen{texteIn(vonZeile(fenster_)),
                                                       texteIn(nachZeile(fenster_))};
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        letzteOrte_[z] = nullptr;
        for (const GewaehlterOrt& g : gewaehlt_)
            if (g.ort && g.texte == zeilen[z])
                letzteOrte_[z] = g.ort;
    }
    if (karte_)
        zeigeInKarte();
}

void Rechnermenue::zeigeInKarte()
{
    const auto kurz = [](const Ort* o) { return o ? QString::fromStdString(kurzname(*o)) : QString(); };
    karte_->zeige(*letzte_);
    karte_->zeigeOrte(kurz(letzteOrte_[0]), kurz(letzteOrte_[1]));
}

void Rechnermenue::zeigeKarte()
{
    if (!karte_) {
        karte_ = neueKartenanzeige();
        // A position taken from the map fills a row as pasting it does.
        karte_->setzeUebernahme([this](const Punkt& p, bool nach) { setzePosition(p, nach); });
        if (letzte_)
            zeigeInKarte();
        karte_->stelleNeben(fenster_);
    }
    karte_->show();
    karte_->raise();
    karte_->activateWindow();
}

void Rechnermenue::sucheOrt()
{
    if (!suche_) {
        suche_ = suche::neueOrtssuche();
        connect(suche_.get(), &Ortssuche::gewaehlt, this, [this](const Ort& ort, Ortssuche::Ziel ziel) {
            const bool nach =
                ziel == Ortssuche::Ziel::Nach ||
                (ziel == Ortssuche::Ziel::Fokus && enthaelt(nachZeile(fenster_), fenster_.focusWidget()));
            plattform::behandle([&] { nimmOrt(ort, nach); });
        });
    }
    suche_->zeigeBei(fenster_);
}

void Rechnermenue::nimmOrt(const Ort& ort, bool nach)
{
    setzePosition(ort.position, nach);
    gewaehlt_[nach] = {&ort, texteIn(nach ? nachZeile(fenster_) : vonZeile(fenster_))};
    // The course window starts where the calculator does.
    if (kurs_ && !nach)
        kurs_->setzeStart(ort.position);
}

void Rechnermenue::setzePosition(const Punkt& position, bool nach)
{
    setzeZeile(nach ? nachZeile(fenster_) : vonZeile(fenster_), auswahltexteFuer(position, dezimaltrenner()));
}

Punkt Rechnermenue::vonPosition() const
{
    return leseZeile(vonZeile(fenster_));
}

void Rechnermenue::zeigeKurs()
{
    if (!kurs_) {
        kurs_ = kurs::neueKursanzeige();
        connect(kurs_.get(), &kurs::Kursanzeige::startGewuenscht, this,
                [this] { plattform::behandle([this] { kurs_->setzeStart(vonPosition()); }); });
        connect(kurs_.get(), &kurs::Kursanzeige::alsZiel, this,
                [this](const Punkt& ziel) { plattform::behandle([&] { setzePosition(ziel, true); }); });
    }
    // A "von" row that cannot be read leaves the start as it was.
    try {
        kurs_->setzeStart(vonPosition());
    } catch (const Fehler&) {
    }
    kurs_->zeigeNeben(fenster_);
}

void Rechnermenue::zeigeReise()
{
    if (!reise_) {
        reise_ = reise::neueReiseanzeige();
        std::vector<reise::Stationsvorgabe> stationen;
        const std::array<Zeile, 2> zeilen{vonZeile(fenster_), nachZeile(fenster_)};
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            try {
                const Punkt p = leseZeile(zeilen[z]);
                const Ort* ort =
                    gewaehlt_[z].ort && gewaehlt_[z].texte == texteIn(zeilen[z]) ? gewaehlt_[z].ort : nullptr;
                const std::string& trenner = dezimaltrenner();
                const QString text = ort ? QString::fromStdString(kurzname(*ort))
                                         : QString::fromStdString(dmsText(p.breite, true, trenner, 3) + " " +
                                                                  dmsText(p.laenge, false, trenner, 3));
                stationen.push_back({text, p, ort});
            } catch (const Fehler&) {
            }
        }
        reise_->setzeStationen(stationen);
    }
    reise_->zeigeNeben(fenster_);
}

void Rechnermenue::fuegePositionenEin()
{
    const QString text = QGuiApplication::clipboard()->text();
    const std::vector<Punkt> positionen = lesePositionen(text.toStdString());
    // Every text is made before the first selector changes, so an error
    // leaves all of them as they were.
    std::vector<std::array<QString, 6>> texte;
    for (const Punkt& p : positionen)
        texte.push_back(auswahltexteFuer(p, dezimaltrenner()));

    if (texte.size() == 2) {
        setzeZeile(vonZeile(fenster_), texte[0]);
        setzeZeile(nachZeile(fenster_), texte[1]);
    } else {
        setzePosition(positionen[0], enthaelt(nachZeile(fenster_), fenster_.focusWidget()));
    }
}

void Rechnermenue::tauscheStartUndZiel()
{
    const Zeile von = vonZeile(fenster_), nach = nachZeile(fenster_);
    const auto vonTexte = texteIn(von);
    setzeZeile(von, texteIn(nach));
    setzeZeile(nach, vonTexte);
}

void Rechnermenue::kopiereErgebnis()
{
    if (!letzte_)
        throw Fehler("Noch kein Ergebnis zum Kopieren");
    const auto [von, nach] = letzteOrte_;
    // The record as grosskreis-cli --format csv --wgs84 --von ... --nach ... writes it.
    Ausgabeoptionen optionen(Format::Csv, true);
    optionen.orte = true;
    Ausgabe csv(optionen);
    csv.anfang();
    csv.ergebnis(1, *letzte_, {von ? bezeichnung(*von) : "", nach ? bezeichnung(*nach) : ""});

    auto daten = std::make_unique<QMimeData>();
    daten->setText(QString::fromStdString(
        ergebniszeile(*letzte_, dezimaltrenner(), von ? kurzname(*von) : "", nach ? kurzname(*nach) : "")));
    daten->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(csv.puffer()));
    QGuiApplication::clipboard()->setMimeData(daten.release());
}

Rechnermenue* richteRechnermenueEin(TForm1& fenster)
{
    return new Rechnermenue(fenster);
}

} // namespace grosskreis::rechner
