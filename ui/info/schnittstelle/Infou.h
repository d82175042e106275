// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/info/, its door: the Info dialog the calculator opens; the gaze arithmetic stays inside.
// The info dialog: what the program computes, how to reach its makers, and a
// little face whose eyes follow the mouse pointer and blink.
#pragma once

#include "ui_Infou.h"

#include <QDialog>
#include <QPoint>
#include <QTimer>

#include <cstdint>

namespace grosskreis::info {

class Tinfof : public QDialog, public Ui::Tinfof {
    Q_OBJECT

public:
    explicit Tinfof(QWidget* parent = nullptr);

    // Panel1, infom, zurueckb and Image1 come from Infou.ui.
    QTimer* animt;  // every 100 ms: the pupils follow the pointer
    QTimer* blinzt; // closes and opens the eyes

    // The dialog's given names (these handlers, ZeichneAugen below); they stay as they are.
    void zurueckbClick();
    void FormKeyDown(QObject* sender, int key);
    void FormCreate();
    void animtTimer();
    void blinztTimer();

private:
    void ZeichneAugen();

    bool AugenZu = false; // the eyes are shown closed
    std::int32_t BlickX = 0;
    std::int32_t BlickY = 0;
    std::int32_t LinksY = 0;
    std::int32_t LinksX = 0;
    std::int32_t RechtsY = 0;
    std::int32_t RechtsX = 0;
    QPoint Maus; // pointer position in screen pixels at the last tick
};

// The dialog while it is shown.
extern Tinfof* infof;

} // namespace grosskreis::info
