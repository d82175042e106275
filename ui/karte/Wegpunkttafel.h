// SPDX-License-Identifier: GPL-3.0-or-later
// The map window's "Wegpunkte" panel: how the great circle is divided (every
// n-th meridian, or a distance in km or NM), whether the rhumb line shows on
// the map, and the table of waypoints with each leg's rhumb-line course and
// length. Its first and last rows are named after the places chosen for
// start and destination, "von" and "nach" otherwise. Rows can be selected
// and copied (Ctrl+C or the context menu) as tab-separated lines under a
// header line, the positions with their decimal degrees beside them, that
// paste into a spreadsheet or a plotter's program. Where the panel is
// narrow, the check box moves below the division.
#pragma once

#include "Segelangaben.h"
#include "Wegpunkte.h"
#include "ui_Wegpunkttafel.h"

#include <QAbstractTableModel>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace grosskreis::karte {

// The table's texts as a model: rows of strings made once per change, and
// the rows to copy beside them. The names of the first and last rows can
// change on their own.
// The table shows the columns of Segelangaben.h and after them the magnetic
// course of each leg (mwKurse()), not copied, and only where the table is
// wide enough for all of them.
inline constexpr int MwKursspalte = AnzahlSpalten;
inline constexpr std::size_t kTafelspalten = AnzahlSpalten + 1;

class Wegpunktmodell : public QAbstractTableModel {
public:
    using Zeile = std::array<QString, kTafelspalten>;
    using Kopie = std::array<QString, kKopierspalten>;
    using QAbstractTableModel::QAbstractTableModel;

    // `mwHinweis`: the magnetic course's tooltip (model and date).
    void setze(Zeile kopf, std::vector<Zeile> zeilen, Kopie kopierkopf, std::vector<Kopie> kopie,
               QString mwHinweis = {});
    // Empty: "von" or "nach".
    void benenneEnden(const QString& von, const QString& nach);
    // The header and the given rows as copied, with their ends' names.
    std::vector<Kopie> kopie(const std::vector<int>& reihen) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    const QString& name(std::size_t reihe, const QString& text) const;

    Zeile kopf_;
    std::vector<Zeile> zeilen_;
    Kopie kopierkopf_;
    std::vector<Kopie> kopie_;
    QString von_, nach_;
    QString mwHinweis_;
};

class Wegpunkttafel : public QWidget, public Ui::Wegpunkttafel {
    Q_OBJECT

public:
    explicit Wegpunkttafel(QWidget* parent = nullptr);

    // The division chosen (10th meridians at first).
    Teilung teilung() const;
    bool loxodromeZeigen() const { return loxodromeK->isChecked(); }

    // Shows the waypoints of a route divided as teilung() says, the magnetic
    // courses for the day `tag`.
    void zeige(const Wegpunkte& wegpunkte, const std::string& trenner, Datum tag = heute());
    // The names of the first and last rows: the places' short names, or
    // "von" and "nach" where empty. They stay until the next call.
    void benenneEnden(const QString& von, const QString& nach);
    // For antipodes, whose great circle is not unique: no waypoints, and a
    // note why.
    void zeigeKeine();

    // The header and the selected rows as tab-separated lines (see
    // kopierzeilen() in Segelangaben.h), in the table's order, each ending
    // in a line break; all rows when none is selected.
    QString auswahlAlsText() const;
    // Copies them to the clipboard (Ctrl+C or the context menu).
    void kopiereZeilen();

    // Narrow enough for the check box below the division (see falte()).
    QSize minimumSizeHint() const override;

signals:
    // The division or the rhumb line's check box changed.
    void geaendert();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void teilungChange();
    // The head's width in one row, or folded: the check box in a row of its
    // own below the division.
    int kopfbreite(bool gefaltet) const;
    // Folds the head where the panel is narrower than its one row.
    void falte();
    // Shows the magnetic course where the table has room for it beside the
    // other columns, so that those stay in sight in a narrow window.
    void passeMwKursAn();

    // The table's description for a screen reader: its columns.
    void beschreibeSpalten();
    Wegpunktmodell modell_;
    QHBoxLayout* zweiteZeile_ = nullptr; // the check box's row when folded
};

} // namespace grosskreis::karte
