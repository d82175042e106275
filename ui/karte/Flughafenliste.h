// SPDX-License-Identifier: GPL-3.0-or-later
// "Nächste Flughäfen": the airports nearest a position clicked on the map,
// nearest first, each with its distance and the initial course to it from
// the position (Umkreis.h, on the calculator's sphere). The airports are the
// ones built into the program, read at the first asking. Non-modal, one
// window for the map window, filled anew at each asking; Escape closes it.
#pragma once

#include "Route.h"
#include "Umkreis.h"

#include <QDialog>

#include <cstddef>
#include <string_view>
#include <vector>

class QLabel;
class QTreeWidget;

namespace grosskreis::karte {

// The airports nearest `position`, at most `anzahl`.
std::vector<Nachbar> naechsteFlughaefen(const Punkt& position, std::size_t anzahl);

// One row of the list: name, "12,34 km", "123,45°" (or "–").
struct Flughafenzeile {
    QString name, entfernung, kurs;
};
Flughafenzeile flughafenzeile(const Nachbar& n, std::string_view trenner);

class Flughafenliste : public QDialog {
    Q_OBJECT

public:
    static constexpr std::size_t kAnzahl = 10;

    explicit Flughafenliste(QWidget* parent);
    // Lists the airports nearest `position` and shows the window.
    void zeigeFuer(const Punkt& position);

    QTreeWidget* liste() const { return liste_; }
    QLabel* kopf() const { return kopf_; }

private:
    QLabel* kopf_;
    QTreeWidget* liste_;
};

} // namespace grosskreis::karte
