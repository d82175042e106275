// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/rechner/, its door: the calculator window, for ui/main.cpp; opens Info and map by their doors.
// The calculator window: twelve coordinate selectors, the two result fields
// and the buttons "Berechne", "Info" and "Ende".
#pragma once

#include "Grosskreis.h"
#include "ui_Unit1.h"

#include <QWidget>

namespace grosskreis::rechner {

// The controls are the window's own fields, created from the stored layout
// in Unit1.ui (EndeB, BerechneB, vNB_CB ... nOLs_CB, Ergebnis, erg_E, ...).
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The calculator's given names for its handlers; they stay as they are.
    void EndeBClick();
    void BerechneBClick();
    void FormCreate();
    void Button1Click();

signals:
    // At the end of a successful calculation, with its working values.
    void berechnet(const grosskreis::Arbeitswerte& werte);
};

} // namespace grosskreis::rechner
