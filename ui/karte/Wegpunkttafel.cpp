// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wegpunkttafel.h"

#include "Fehlerbox.h"
#include "Segelangaben.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace grosskreis::karte {

namespace {

// The combo box's entries: the meridian steps first, then the distances.
constexpr int kErsterAbstand = static_cast<int>(std::size(kMeridianschritte));

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

template <std::size_t N> std::array<QString, N> texte(const std::array<std::string, N>& s)
{
    std::array<QString, N> t;
    std::transform(s.begin(), s.end(), t.begin(), text);
    return t;
}

// A row of the table: the columns of Segelangaben.h, then the magnetic course.
Wegpunktmodell::Zeile tafelzeile(const std::array<std::string, AnzahlSpalten>& s, const std::string& mwKurs)
{
    Wegpunktmodell::Zeile z;
    std::transform(s.begin(), s.end(), z.begin(), text);
    z[MwKursspalte] = text(mwKurs);
    return z;
}

} // namespace

void Wegpunktmodell::setze(Zeile kopf, std::vector<Zeile> zeilen, Kopie kopierkopf, std::vector<Kopie> kopie,
                           QString mwHinweis)
{
    beginResetModel();
    mwHinweis_ = std::move(mwHinweis);
    kopf_ = std::move(kopf);
    zeilen_ = std::move(zeilen);
    kopierkopf_ = std::move(kopierkopf);
    kopie_ = std::move(kopie);
    endResetModel();
}

void Wegpunktmodell::benenneEnden(const QString& von, const QString& nach)
{
    if (von == von_ && nach == nach_)
        return;
    von_ = von;
    nach_ = nach;
    if (!zeilen_.empty()) {
        emit dataChanged(index(0, Punktname), index(0, Punktname));
        emit dataChanged(index(rowCount() - 1, Punktname), index(rowCount() - 1, Punktname));
    }
}

const QString& Wegpunktmodell::name(std::size_t reihe, const QString& text) const
{
    const QString& ende = reihe == 0 ? von_ : reihe + 1 == zeilen_.size() ? nach_ : text;
    return ende.isEmpty() ? text : ende;
}

std::vector<Wegpunktmodell::Kopie> Wegpunktmodell::kopie(const std::vector<int>& reihen) const
{
    std::vector<Kopie> k{kopierkopf_};
    for (const int r : reihen) {
        const auto reihe = static_cast<std::size_t>(r);
        k.push_back(kopie_[reihe]);
        k.back()[Punktname] = name(reihe, k.back()[Punktname]);
    }
    return k;
}

int Wegpunktmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Wegpunktmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(kTafelspalten);
}

QVariant Wegpunktmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (rolle == Qt::DisplayRole) {
        const auto reihe = static_cast<std::size_t>(index.row());
        const QString& text = zeilen_[reihe][static_cast<std::size_t>(index.column())];
        return index.column() == Punktname ? name(reihe, text) : text;
    }
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == Punktname ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant Wegpunktmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= columnCount())
        return {};
    // The unit on a line of its own: the columns need no more room than
    // their figures.
    if (rolle == Qt::DisplayRole)
        return QString(kopf_[static_cast<std::size_t>(abschnitt)])
            .replace(QStringLiteral(" ("), QStringLiteral("\n("));
    if (rolle == Qt::ToolTipRole && (abschnitt == Kurs || abschnitt == Strecke))
        return QStringLiteral("Kurs und Länge der Loxodrome zum nächsten Punkt");
    if (rolle == Qt::ToolTipRole && abschnitt == MwKursspalte)
        return mwHinweis_;
    return {};
}

Wegpunkttafel::Wegpunkttafel(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    tabelleT->setModel(&modell_);
    // Columns as wide as their texts (Qt looks at the first thousand rows
    // for that), rows as high as a line of text.
    tabelleT->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabelleT->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header holds two lines (a name, its unit below), which some
    // styles (Adwaita) leave out of its height: at least a line more than
    // a section of one line needs.
    QHeaderView* kopf = tabelleT->horizontalHeader();
    QStyleOptionHeader einzeilig;
    einzeilig.initFrom(kopf);
    einzeilig.text = QStringLiteral("Punkt");
    kopf->setMinimumHeight(
        kopf->style()->sizeFromContents(QStyle::CT_HeaderSection, &einzeilig, {}, kopf).height() +
        kopf->fontMetrics().lineSpacing());
    tabelleT->verticalHeader()->setDefaultSectionSize(tabelleT->fontMetrics().height() + 6);
    tabelleT->addAction(kopierenA);
    tabelleT->addAction(allesA);
    teilungC->setCurrentIndex(3); // every 10th meridian, the classic table
    abstandS->setVisible(false);
    hinweisL->setVisible(false);
    // For a screen reader; the descriptions are the tooltips.
    teilungC->setAccessibleName(QStringLiteral("Wegpunkte: Teilung"));
    abstandS->setAccessibleName(QStringLiteral("Wegpunkte: Abstand"));
    tabelleT->setAccessibleName(QStringLiteral("Wegpunkte"));

    zweiteZeile_ = new QHBoxLayout;
    zweiteZeile_->addStretch();
    tafelL->insertLayout(tafelL->indexOf(kopfL) + 1, zweiteZeile_);

    plattform::verbinde(kopierenA, &QAction::triggered, this, &Wegpunkttafel::kopiereZeilen);
    connect(allesA, &QAction::triggered, tabelleT, &QTableView::selectAll);
    plattform::verbinde(teilungC, &QComboBox::currentIndexChanged, this, &Wegpunkttafel::teilungChange);
    connect(abstandS, &QSpinBox::valueChanged, this, &Wegpunkttafel::geaendert);
    connect(loxodromeK, &QCheckBox::toggled, this, &Wegpunkttafel::geaendert);
}

void Wegpunkttafel::teilungChange()
{
    const int i = teilungC->currentIndex();
    abstandS->setVisible(i >= kErsterAbstand);
    abstandS->setSuffix(i == kErsterAbstand ? QStringLiteral(" km") : QStringLiteral(" NM"));
    // The distance's box makes the head wider.
    updateGeometry();
    falte();
    emit geaendert();
}

int Wegpunkttafel::kopfbreite(bool gefaltet) const
{
    const int abstand = kopfL->spacing();
    int zeile = teilungLName->sizeHint().width() + abstand + teilungC->sizeHint().width();
    if (!abstandS->isHidden())
        zeile += abstand + abstandS->sizeHint().width();
    const int kasten = loxodromeK->sizeHint().width();
    const QMargins rand = tafelL->contentsMargins();
    return (gefaltet ? std::max(zeile, kasten) : zeile + abstand + kasten) + rand.left() + rand.right();
}

QSize Wegpunkttafel::minimumSizeHint() const
{
    QSize m = QWidget::minimumSizeHint();
    m.setWidth(std::max(kopfbreite(true), tabelleT->minimumSizeHint().width() +
                                              tafelL->contentsMargins().left() +
                                              tafelL->contentsMargins().right()));
    // As high as folded.
    if (kopfL->indexOf(loxodromeK) >= 0)
        m.rheight() += loxodromeK->sizeHint().height() + tafelL->spacing();
    return m;
}

void Wegpunkttafel::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    falte();
    passeMwKursAn();
}

void Wegpunkttafel::passeMwKursAn()
{
    const QHeaderView* kopf = tabelleT->horizontalHeader();
    const QAbstractItemView* ansicht = tabelleT; // where the column's size hint is public
    int noetig = std::max(kopf->sectionSizeHint(MwKursspalte), ansicht->sizeHintForColumn(MwKursspalte));
    for (int s = 0; s < AnzahlSpalten; ++s)
        noetig += std::max(kopf->sectionSizeHint(s), ansicht->sizeHintForColumn(s));
    const QMargins rand = tafelL->contentsMargins();
    const int platz =
        width() - rand.left() - rand.right() - 2 * tabelleT->frameWidth() -
        (tabelleT->verticalScrollBar()->isVisible() ? tabelleT->verticalScrollBar()->width() : 0);
    tabelleT->setColumnHidden(MwKursspalte, noetig > platz);
}

void Wegpunkttafel::falte()
{
    const bool gefaltet = width() < kopfbreite(false);
    if (gefaltet == (zweiteZeile_->indexOf(loxodromeK) >= 0))
        return;
    // Moved between the rows of its own panel, the check box keeps its
    // place in the tab order.
    if (gefaltet) {
        kopfL->removeWidget(loxodromeK);
        zweiteZeile_->insertWidget(0, loxodromeK);
    } else {
        zweiteZeile_->removeWidget(loxodromeK);
        kopfL->addWidget(loxodromeK);
    }
}

Teilung Wegpunkttafel::teilung() const
{
    const int i = std::max(teilungC->currentIndex(), 0);
    if (i < kErsterAbstand)
        return {Teilung::Art::Meridiane, static_cast<double>(kMeridianschritte[i])};
    return {i == kErsterAbstand ? Teilung::Art::Kilometer : Teilung::Art::Seemeilen,
            static_cast<double>(abstandS->value())};
}

void Wegpunkttafel::zeige(const Wegpunkte& wp, const std::string& trenner, Datum tag)
{
    const bool sm = inSeemeilen(teilung());
    const Missweisung mw(tag);
    const auto kurse = mwKurse(wp, mw, trenner);
    const auto reihen = wegpunktzeilen(wp, sm, trenner);
    std::vector<Wegpunktmodell::Zeile> zeilen;
    for (std::size_t i = 0; i < reihen.size(); ++i)
        zeilen.push_back(tafelzeile(reihen[i], kurse[i]));
    std::vector<Wegpunktmodell::Kopie> kopie;
    for (const auto& z : kopierzeilen(wp, sm, trenner))
        kopie.push_back(texte(z));
    QString hinweis = QStringLiteral("Missweisender Kurs der Loxodrome zum nächsten Punkt: Kurs minus "
                                     "Missweisung am Punkt (%1, %2)")
                          .arg(QString::fromUtf8(kModellname), text(datumText(tag)));
    if (const std::string ausserhalb = modellhinweis(tag); !ausserhalb.empty())
        hinweis += QLatin1Char('\n') + text(ausserhalb);
    modell_.setze(tafelzeile(wegpunktkopf(sm), kMwKurskopf), std::move(zeilen), texte(kopierkopf(sm)),
                  std::move(kopie), std::move(hinweis));
    passeMwKursAn();
    beschreibeSpalten();
    hinweisL->setText(QStringLiteral("Die Route folgt einem Meridian und kreuzt keinen anderen."));
    hinweisL->setVisible(wp.entlangMeridian);
}

void Wegpunkttafel::beschreibeSpalten()
{
    QStringList spalten;
    for (int s = 0; s < modell_.columnCount(); ++s)
        spalten << modell_.headerData(s, Qt::Horizontal, Qt::DisplayRole)
                       .toString()
                       .replace(QLatin1Char('\n'), QLatin1Char(' '));
    tabelleT->setAccessibleDescription(QStringLiteral("Spalten: ") + spalten.join(QStringLiteral(", ")));
}

void Wegpunkttafel::benenneEnden(const QString& von, const QString& nach)
{
    modell_.benenneEnden(von, nach);
}

void Wegpunkttafel::zeigeKeine()
{
    const bool sm = inSeemeilen(teilung());
    modell_.setze(tafelzeile(wegpunktkopf(sm), kMwKurskopf), {}, texte(kopierkopf(sm)), {});
    beschreibeSpalten();
    hinweisL->setText(QStringLiteral("Gegenpunkte: Ohne eindeutigen Großkreis gibt es keine Wegpunkte."));
    hinweisL->setVisible(true);
}

QString Wegpunkttafel::auswahlAlsText() const
{
    std::vector<int> reihen;
    if (const QItemSelectionModel* auswahl = tabelleT->selectionModel())
        for (const QModelIndex& i : auswahl->selectedRows())
            reihen.push_back(i.row());
    if (reihen.empty())
        for (int r = 0; r < modell_.rowCount(); ++r)
            reihen.push_back(r);
    std::sort(reihen.begin(), reihen.end());
    QString text;
    for (const auto& zeile : modell_.kopie(reihen)) {
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            if (s > 0)
                text += QLatin1Char('\t');
            text += zeile[s];
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void Wegpunkttafel::kopiereZeilen()
{
    if (QClipboard* ablage = QGuiApplication::clipboard())
        ablage->setText(auswahlAlsText());
}

} // namespace grosskreis::karte
