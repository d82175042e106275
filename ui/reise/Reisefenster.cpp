// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reisefenster.h"

#include "Anordnung.h"
#include "Dezimaltrenner.h"
#include "Fehler.h"
#include "Fehlerbox.h"
#include "Gpx.h"
#include "Gpxleser.h"
#include "Missweisung.h"
#include "Ortsdaten.h"
#include "Ortsverzeichnis.h"
#include "Reisekarte.h"
#include "Zeiten.h"
#include "Zugang.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace grosskreis::reise {

namespace {

QString zahl(double x, int stellen)
{
    return QString::number(x, 'f', stellen)
        .replace(QLatin1Char('.'), QString::fromStdString(dezimaltrenner()));
}

QString positionstext(const Punkt& p)
{
    return QString::number(p.breite, 'f', 6) + QLatin1Char(' ') + QString::number(p.laenge, 'f', 6);
}

// The km/h of a speed field and its unit (kn, km/h, mph); nothing where
// the field is empty or holds no speed above 0.
std::optional<double> kmhAus(QString text, int einheit)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = text.toDouble(&ok);
    if (!ok || !(wert > 0) || !std::isfinite(wert))
        return std::nullopt;
    constexpr double kFaktor[] = {1.852, 1.0, 1.609344};
    return wert * kFaktor[einheit];
}

QString dauerText(double stunden)
{
    const auto minuten = static_cast<long long>(std::llround(stunden * 60));
    return QStringLiteral("%1 h %2 min").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// The station column's editor: the finder's suggestions as the text is typed.
class Stationsdelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        auto* feld = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(eltern, option, index));
        if (!feld)
            return QStyledItemDelegate::createEditor(eltern, option, index);
        auto* modell = new QStringListModel(feld);
        auto* vorschlag = new QCompleter(modell, feld);
        vorschlag->setCaseSensitivity(Qt::CaseInsensitive);
        vorschlag->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        feld->setCompleter(vorschlag);
        QObject::connect(feld, &QLineEdit::textEdited, modell, [modell](const QString& text) {
            // A text with a digit is a position: nothing to suggest.
            QStringList namen;
            const bool position = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
            if (text.trimmed().size() >= 2 && !position)
                for (const Ort* o : ortsverzeichnis().suche(text.toStdString(), 8))
                    namen.append(QString::fromStdString(bezeichnung(*o)));
            modell->setStringList(namen);
        });
        return feld;
    }
};

} // namespace

Reisefenster::Reisefenster(QWidget* parent) : Reiseanzeige(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Reise planen"));
    setAttribute(Qt::WA_QuitOnClose, false);
    baueAuf();
    verbindeTasten();
    plattform::halteAufDemBildschirm(this);
    fuelleTabelle(0);
}

Reisefenster::~Reisefenster()
{
    // A station still being edited is committed while the table goes.
    tabelle->disconnect(this);
}

void Reisefenster::baueAuf()
{
    karte = new Reisekarte;
    tabelle = new QTableWidget(0, spalte::kSpalten);
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Station"), QStringLiteral("Etappe km"),
                                        QStringLiteral("Kurs °"), QStringLiteral("mw. Kurs °"),
                                        QStringLiteral("Bisher km"), QStringLiteral("Ankunft"),
                                        QStringLiteral("Meldung")});
    tabelle->setItemDelegateForColumn(spalte::Station, new Stationsdelegat(tabelle));
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelle->horizontalHeader()->setSectionResizeMode(spalte::Station, QHeaderView::Interactive);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    tabelle->setColumnWidth(spalte::Station, fontMetrics().horizontalAdvance(QStringLiteral("M")) * 16);

    const auto knopf = [this](const QString& text) { return new QPushButton(text, this); };
    anhaengenB = knopf(QStringLiteral("&Anhängen"));
    einfuegenB = knopf(QStringLiteral("&Einfügen"));
    entfernenB = knopf(QStringLiteral("Entfe&rnen"));
    obenB = knopf(QStringLiteral("Nach &oben"));
    untenB = knopf(QStringLiteral("Nach &unten"));
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {anhaengenB, einfuegenB, entfernenB, obenB, untenB})
        knoepfe->addWidget(b);
    knoepfe->addStretch();

    geschwindigkeitE = new QLineEdit;
    geschwindigkeitE->setPlaceholderText(QStringLiteral("z. B. 6"));
    einheitCB = new QComboBox;
    einheitCB->addItems({QStringLiteral("kn"), QStringLiteral("km/h"), QStringLiteral("mph")});
    abfahrtE = new QLineEdit;
    abfahrtE->setPlaceholderText(QStringLiteral("2026-12-20T10:00"));
    auto* zeiten = new QHBoxLayout;
    auto* geschwindigkeitL = new QLabel(QStringLiteral("&Geschwindigkeit:"));
    geschwindigkeitL->setBuddy(geschwindigkeitE);
    auto* abfahrtL = new QLabel(QStringLiteral("Ab&fahrt (Ortszeit am Start):"));
    abfahrtL->setBuddy(abfahrtE);
    zeiten->addWidget(geschwindigkeitL);
    zeiten->addWidget(geschwindigkeitE);
    zeiten->addWidget(einheitCB);
    zeiten->addSpacing(12);
    zeiten->addWidget(abfahrtL);
    zeiten->addWidget(abfahrtE, 1);

    gesamtL = new QLabel;
    gesamtL->setWordWrap(true);
    gesamtL->setTextInteractionFlags(Qt::TextSelectableByMouse);

    oeffnenB = knopf(QStringLiteral("Reise &öffnen…"));
    speichernB = knopf(QStringLiteral("Reise &speichern…"));
    kopierenB = knopf(QStringLiteral("&Kopieren"));
    auto* schliessenB = knopf(QStringLiteral("Schließen"));
    auto* unten = new QHBoxLayout;
    for (QPushButton* b : {oeffnenB, speichernB, kopierenB})
        unten->addWidget(b);
    unten->addStretch();
    unten->addWidget(schliessenB);
    connect(schliessenB, &QPushButton::clicked, this, &QWidget::close);

    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(karte);
    teiler->addWidget(tabelle);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(teiler, 1);
    spalte->addLayout(knoepfe);
    spalte->addLayout(zeiten);
    spalte->addWidget(gesamtL);
    spalte->addLayout(unten);
    resize(760, 640);

    plattform::benenne(tabelle, QStringLiteral("Stationen und Etappen"));
    plattform::benenne(karte, QStringLiteral("Karte der Reise"));
    plattform::benenne(geschwindigkeitE, QStringLiteral("Geschwindigkeit"));
    plattform::benenne(einheitCB, QStringLiteral("Einheit der Geschwindigkeit"));
    plattform::benenne(abfahrtE, QStringLiteral("Abfahrt in der Ortszeit des Starts"),
                       QStringLiteral("Datum und Uhrzeit, etwa 2026-12-20T10:00"));
    plattform::benenne(gesamtL, QStringLiteral("Gesamt"));
}

void Reisefenster::verbindeTasten()
{
    const auto taste = [this](QPushButton* knopf, QKeySequence folge, void (Reisefenster::*handler)()) {
        auto* aktion = new QAction(this);
        aktion->setShortcut(folge);
        aktion->setShortcutContext(Qt::WindowShortcut);
        addAction(aktion);
        plattform::verbinde(aktion, &QAction::triggered, this, handler);
        plattform::verbinde(knopf, &QPushButton::clicked, this, handler);
        knopf->setToolTip(folge.toString(QKeySequence::NativeText));
    };
    taste(anhaengenB, QKeySequence(Qt::CTRL | Qt::Key_N), &Reisefenster::haengeAn);
    taste(einfuegenB, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &Reisefenster::fuegeEin);
    taste(entfernenB, QKeySequence(Qt::CTRL | Qt::Key_Delete), &Reisefenster::entferne);
    taste(obenB, QKeySequence(Qt::ALT | Qt::Key_Up), &Reisefenster::nachOben);
    taste(untenB, QKeySequence(Qt::ALT | Qt::Key_Down), &Reisefenster::nachUnten);
    taste(speichernB, QKeySequence(Qt::CTRL | Qt::Key_S), &Reisefenster::speichern);
    taste(oeffnenB, QKeySequence(Qt::CTRL | Qt::Key_O), &Reisefenster::oeffnen);
    plattform::verbinde(kopierenB, &QPushButton::clicked, this, &Reisefenster::kopiere);
    auto* schliessenA = new QAction(this);
    schliessenA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(schliessenA);
    connect(schliessenA, &QAction::triggered, this, &QWidget::close);

    connect(tabelle, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* eintrag) {
        if (eintrag->column() != spalte::Station || eintrag->row() >= int(zeilen_.size()))
            return;
        zeilen_[std::size_t(eintrag->row())].text = eintrag->text();
        rechneNeu();
    });
    connect(geschwindigkeitE, &QLineEdit::textChanged, this, &Reisefenster::rechneNeu);
    connect(abfahrtE, &QLineEdit::textChanged, this, &Reisefenster::rechneNeu);
    connect(einheitCB, &QComboBox::currentIndexChanged, this, &Reisefenster::rechneNeu);
}

void Reisefenster::setzeStationen(const std::vector<Stationsvorgabe>& stationen)
{
    zeilen_.clear();
    for (const Stationsvorgabe& s : stationen)
        zeilen_.push_back({s, s.text});
    fuelleTabelle(0);
}

void Reisefenster::zeigeNeben(const QWidget& nachbar)
{
    if (!isVisible())
        plattform::stelleNeben(this, nachbar, plattform::Nebenlage::Seitlich);
    show();
    raise();
    activateWindow();
}

QStringList Reisefenster::stationstexte() const
{
    QStringList t;
    for (const Zeile& z : zeilen_)
        t.append(z.text);
    return t;
}

void Reisefenster::fuelleTabelle(int aktuell)
{
    {
        const QSignalBlocker sperre(tabelle);
        tabelle->setRowCount(int(zeilen_.size()));
        for (int r = 0; r < int(zeilen_.size()); ++r) {
            tabelle->setItem(r, spalte::Station, new QTableWidgetItem(zeilen_[std::size_t(r)].text));
            for (int s = spalte::Etappe; s < spalte::kSpalten; ++s) {
                auto* eintrag = new QTableWidgetItem;
                eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (s != spalte::Ankunft && s != spalte::Meldung)
                    eintrag->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabelle->setItem(r, s, eintrag);
            }
        }
    }
    if (!zeilen_.empty())
        tabelle->setCurrentCell(std::clamp(aktuell, 0, int(zeilen_.size()) - 1), spalte::Station);
    rechneNeu();
}

void Reisefenster::rechneNeu()
{
    const QSignalBlocker sperre(tabelle);
    std::vector<Station> stationen;
    index_.assign(zeilen_.size(), -1);
    orte_.clear();
    for (std::size_t r = 0; r < zeilen_.size(); ++r) {
        const Zeile& z = zeilen_[r];
        for (int s = spalte::Etappe; s < spalte::kSpalten; ++s)
            tabelle->item(int(r), s)->setText(QString());
        tabelle->item(int(r), spalte::Station)->setData(Qt::ForegroundRole, QVariant());
        const QString text = z.text.trimmed();
        if (text.isEmpty())
            continue;
        try {
            Station st;
            const Ort* ort = nullptr;
            if (z.vorgabe.position && z.text == z.vorgabe.text) {
                st.position = *z.vorgabe.position;
                ort = z.vorgabe.ort;
            } else {
                const Ortsangabe a = leseOrtOderPosition(text.toStdString());
                st.position = a.position;
                ort = a.ort;
            }
            st.name = ort ? kurzname(*ort) : text.toStdString();
            st.ort = ort ? bezeichnung(*ort) : std::string();
            index_[r] = int(stationen.size());
            stationen.push_back(std::move(st));
            orte_.push_back(ort);
        } catch (const Fehler& f) {
            tabelle->item(int(r), spalte::Meldung)->setText(QString::fromStdString(f.meldung()));
            tabelle->item(int(r), spalte::Station)->setForeground(Qt::red);
        }
    }
    reise_.reset();
    karte::Routenkarte bild;
    if (stationen.size() >= 2 && stationen.size() <= kMeisteStationen)
        reise_ = berechneReise(std::move(stationen));
    if (reise_) {
        const Missweisung missweisung(heute());
        const QString mwHinweis = QStringLiteral("Missweisender Anfangskurs nach WMM2025 am %1")
                                      .arg(QString::fromStdString(datumText(missweisung.datum())));
        for (std::size_t r = 0; r < zeilen_.size(); ++r) {
            const int i = index_[r];
            if (i < 1)
                continue;
            const Etappe& e = reise_->etappen[std::size_t(i - 1)];
            if (e.route) {
                tabelle->item(int(r), spalte::Etappe)->setText(zahl(e.entfernungKm, 2));
                tabelle->item(int(r), spalte::Kurs)->setText(zahl(e.route->fakten().anfangskurs, 2));
                // The compass course at the leg's start, by today's magnetic
                // variation (WMM2025; the tooltip says so).
                tabelle->item(int(r), spalte::MwKurs)
                    ->setText(zahl(
                        missweisung.magnetischerKurs(e.route->fakten().anfangskurs, e.route->startpunkt()),
                        2));
                tabelle->item(int(r), spalte::MwKurs)->setToolTip(mwHinweis);
                const auto& von = reise_->stationen[std::size_t(i - 1)];
                const auto& nach = reise_->stationen[std::size_t(i)];
                bild.nimm(*e.route, QString::fromStdString(von.name), QString::fromStdString(nach.name));
            } else {
                tabelle->item(int(r), spalte::Meldung)->setText(QString::fromStdString(e.fehler));
            }
            tabelle->item(int(r), spalte::Bisher)->setText(zahl(e.bisherKm, 2));
        }
    }
    karte->zeige(std::move(bild));
    zeigeZeiten();
    speichernB->setEnabled(reise_.has_value());
    kopierenB->setEnabled(!zeilen_.empty());
    entfernenB->setEnabled(!zeilen_.empty());
}

void Reisefenster::zeigeZeiten()
{
    if (!reise_) {
        gesamtL->setText(zeilen_.size() > kMeisteStationen
                             ? QStringLiteral("Höchstens %1 Stationen.").arg(kMeisteStationen)
                             : QStringLiteral("Mindestens zwei Stationen eingeben."));
        return;
    }
    QString gesamt =
        QStringLiteral("Gesamt: %1 km, %2 sm, %3 mi")
            .arg(zahl(reise_->gesamtKm, 2), zahl(reise_->gesamtSm, 2), zahl(reise_->gesamtMi, 2));
    const auto kmh = kmhAus(geschwindigkeitE->text(), einheitCB->currentIndex());
    if (kmh) {
        const Fahrt fahrt{*kmh, 0};
        std::vector<QString> ankunft(reise_->stationen.size());
        const std::vector<double> stunden = fahrzeiten(*reise_, fahrt);
        for (std::size_t i = 0; i < stunden.size(); ++i)
            ankunft[i] = dauerText(stunden[i]);
        gesamt += QStringLiteral(", Dauer ") + dauerText(stunden.back());
        if (!abfahrtE->text().trimmed().isEmpty()) {
            try {
                std::vector<Zeitzone> zonen;
                for (std::size_t i = 0; i < orte_.size(); ++i)
                    zonen.push_back(zeitzoneFuer(orte_[i], reise_->stationen[i].position));
                const auto ab = leseAbfahrt(abfahrtE->text().trimmed().toStdString(), zonen.front());
                const std::vector<Ankunft> an = ankuenfte(*reise_, fahrt, ab, zonen);
                for (std::size_t i = 0; i < an.size(); ++i)
                    ankunft[i] = QString::fromStdString(an[i].ortszeit + " (" + an[i].zeitzone + ")");
            } catch (const Fehler& f) {
                gesamt += QStringLiteral(" – ") + QString::fromStdString(f.meldung());
            }
        }
        for (std::size_t r = 0; r < zeilen_.size(); ++r)
            if (index_[r] >= 0)
                tabelle->item(int(r), spalte::Ankunft)->setText(ankunft[std::size_t(index_[r])]);
    } else if (!geschwindigkeitE->text().trimmed().isEmpty()) {
        gesamt += QStringLiteral(" – Keine Geschwindigkeit über 0 erkannt.");
    }
    gesamtL->setText(gesamt);
}

void Reisefenster::verschiebe(int von, int nach)
{
    if (von < 0 || nach < 0 || von >= int(zeilen_.size()) || nach >= int(zeilen_.size()))
        return;
    std::swap(zeilen_[std::size_t(von)], zeilen_[std::size_t(nach)]);
    fuelleTabelle(nach);
}

void Reisefenster::haengeAn()
{
    if (zeilen_.size() >= kMeisteStationen)
        throw Fehler("Höchstens " + std::to_string(kMeisteStationen) + " Stationen");
    zeilen_.push_back({});
    fuelleTabelle(int(zeilen_.size()) - 1);
    tabelle->editItem(tabelle->currentItem());
}

void Reisefenster::fuegeEin()
{
    if (zeilen_.size() >= kMeisteStationen)
        throw Fehler("Höchstens " + std::to_string(kMeisteStationen) + " Stationen");
    const int r = std::max(tabelle->currentRow(), 0);
    zeilen_.insert(zeilen_.begin() + std::min<std::ptrdiff_t>(r, std::ptrdiff_t(zeilen_.size())), Zeile{});
    fuelleTabelle(r);
    tabelle->editItem(tabelle->currentItem());
}

void Reisefenster::entferne()
{
    const int r = tabelle->currentRow();
    if (r < 0 || r >= int(zeilen_.size()))
        return;
    zeilen_.erase(zeilen_.begin() + r);
    fuelleTabelle(r);
}

void Reisefenster::nachOben()
{
    verschiebe(tabelle->currentRow(), tabelle->currentRow() - 1);
}

void Reisefenster::nachUnten()
{
    verschiebe(tabelle->currentRow(), tabelle->currentRow() + 1);
}

QString Reisefenster::vorgeschlagenerName() const
{
    if (!reise_)
        return QStringLiteral("Reise.gpx");
    QString name =
        QString::fromStdString(reise_->stationen.front().name + " – " + reise_->stationen.back().name);
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(c, QLatin1Char('_'));
    return name + QStringLiteral(".gpx");
}

void Reisefenster::speichereNach(const QString& pfad) const
{
    if (!reise_)
        throw Fehler("Keine Reise zum Speichern: mindestens zwei Stationen eingeben");
    const std::string daten = gpxReiseDatei(*reise_, dezimaltrenner());
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(daten.data(), qint64(daten.size())) != qint64(daten.size()) || !datei.flush())
        throw Fehler("»" + pfad.toStdString() +
                     "« kann nicht geschrieben werden: " + datei.errorString().toStdString());
}

void Reisefenster::oeffne(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler("»" + pfad.toStdString() +
                     "« kann nicht gelesen werden: " + datei.errorString().toStdString());
    if (datei.size() > qint64(kGroessteGpxDatei))
        throw Fehler("»" + pfad.toStdString() + "« ist zu groß für eine Reise");
    const QByteArray daten = datei.readAll();
    // Read whole before anything changes: a file that fails keeps the journey.
    const Gpxroute route = leseGpxRoute(std::string_view(daten.constData(), std::size_t(daten.size())));
    std::vector<Stationsvorgabe> neu;
    for (const Gpxpunkt& p : route.punkte) {
        const QString text = p.name.empty() ? positionstext(p.position) : QString::fromStdString(p.name);
        neu.push_back({text, p.position, nullptr});
    }
    setzeStationen(neu);
}

QString Reisefenster::tabellentext() const
{
    QStringList zeilen;
    QStringList kopf;
    for (int s = 0; s < spalte::kSpalten; ++s)
        kopf.append(tabelle->horizontalHeaderItem(s)->text());
    zeilen.append(kopf.join(QLatin1Char('\t')));
    for (int r = 0; r < tabelle->rowCount(); ++r) {
        QStringList felder;
        for (int s = 0; s < spalte::kSpalten; ++s)
            felder.append(tabelle->item(r, s)->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
        zeilen.append(felder.join(QLatin1Char('\t')));
    }
    zeilen.append(gesamtL->text());
    return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Reisefenster::speichern()
{
    if (!reise_)
        throw Fehler("Keine Reise zum Speichern: mindestens zwei Stationen eingeben");
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Reise speichern"),
                                                      vorgeschlagenerName(), QStringLiteral("GPX (*.gpx)"));
    if (!pfad.isEmpty())
        speichereNach(pfad);
}

void Reisefenster::oeffnen()
{
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Reise öffnen"), QString(),
                                                      QStringLiteral("GPX (*.gpx);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        oeffne(pfad);
}

void Reisefenster::kopiere()
{
    QGuiApplication::clipboard()->setText(tabellentext());
}

std::unique_ptr<Reiseanzeige> neueReiseanzeige()
{
    return std::make_unique<Reisefenster>();
}

} // namespace grosskreis::reise
