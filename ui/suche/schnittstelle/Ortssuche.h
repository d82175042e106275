// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/suche/, its door: the search window as the calculator sees it; all else in ui/suche/ stays inside.
//
// The window "Ort suchen" finds towns and airports by name or code as the
// user types and hands the chosen place to the calculator.
#pragma once

#include "Ortsverzeichnis.h"

#include <QWidget>

#include <memory>

namespace grosskreis::suche {

class Ortssuche : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The row a place is taken for.
    enum class Ziel {
        Fokus, // the row whose selector has the focus in the calculator, "von" otherwise (Enter)
        Von,   // "als Start (von)"
        Nach,  // "als Ziel (nach)"
    };

    // Places the window below `nachbar`, else above or beside it, shrunk
    // rather than over it (plattform::Nebenlage::Darunter), shows it, and
    // selects the search text for a new search.
    virtual void zeigeBei(const QWidget& nachbar) = 0;

signals:
    // A place was chosen; it lives as long as the program.
    void gewaehlt(const grosskreis::Ort& ort, Ortssuche::Ziel ziel);
};

// A new search window, not yet shown. It starts indexing the places in the
// background at once, so that the first keystrokes find them ready.
std::unique_ptr<Ortssuche> neueOrtssuche();

} // namespace grosskreis::suche
