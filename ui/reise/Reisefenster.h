// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Reise planen": a table of stations, each a place's name or
// code or a position as the command line takes them (with the finder's
// suggestions while typing), the legs' distance, initial course and running
// total, and with a speed (and a departure in the start's local time) each
// arrival; the totals below, the map of every leg above. A station that
// cannot be read keeps its message in its row; the legs between the others
// are answered all the same. Every change answers at once.
//
// "Reise speichern…" writes the journey as GPX, "Reise öffnen…" reads a GPX
// route; a file that cannot be read leaves the journey as it was.
// "Kopieren" copies the table as tab-separated text. Non-modal; Ctrl+W and
// the close box close it.
#pragma once

#include "Reiseanzeige.h"

#include "Reise.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace grosskreis::reise {

class Reisekarte;

// The table's columns.
namespace spalte {
enum : int { Station, Etappe, Kurs, MwKurs, Bisher, Ankunft, Meldung, kSpalten };
}

class Reisefenster : public Reiseanzeige {
    Q_OBJECT

public:
    explicit Reisefenster(QWidget* parent = nullptr);
    ~Reisefenster() override;

    void setzeStationen(const std::vector<Stationsvorgabe>& stationen) override;
    void zeigeNeben(const QWidget& nachbar) override;

    // The stations' texts, in order.
    QStringList stationstexte() const;
    // The journey of the stations that could be read; nothing with fewer
    // than two.
    const std::optional<Reise>& reise() const { return reise_; }
    // Each row's station index in reise(), or -1 where it could not be read.
    const std::vector<int>& stationsindex() const { return index_; }

    // Station commands, on the current row.
    void haengeAn();
    void fuegeEin();
    void entferne();
    void nachOben();
    void nachUnten();

    // Throw Fehler; a file that cannot be read leaves the journey unchanged.
    void speichereNach(const QString& pfad) const;
    void oeffne(const QString& pfad);
    // The file name proposed for saving: "Lissabon – English Harbour.gpx".
    QString vorgeschlagenerName() const;
    // The table as tab-separated text, a header line first.
    QString tabellentext() const;

    QTableWidget* tabelle = nullptr;
    QLineEdit* geschwindigkeitE = nullptr;
    QComboBox* einheitCB = nullptr;
    QLineEdit* abfahrtE = nullptr;
    QLabel* gesamtL = nullptr;
    Reisekarte* karte = nullptr;
    QPushButton *anhaengenB = nullptr, *einfuegenB = nullptr, *entfernenB = nullptr, *obenB = nullptr,
                *untenB = nullptr, *speichernB = nullptr, *oeffnenB = nullptr, *kopierenB = nullptr;

private:
    struct Zeile {
        Stationsvorgabe vorgabe;
        QString text; // as the row shows it now
    };

    void baueAuf();
    void verbindeTasten();
    void fuelleTabelle(int aktuell);
    void rechneNeu();
    void zeigeZeiten();
    void speichern();
    void oeffnen();
    void kopiere();
    void verschiebe(int von, int nach);

    std::vector<Zeile> zeilen_;
    std::optional<Reise> reise_;
    std::vector<int> index_;
    std::vector<const Ort*> orte_; // per station of reise_
};

} // namespace grosskreis::reise
