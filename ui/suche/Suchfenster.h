// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Ort suchen": a search field, the matches as a live list below
// it, and the commands that take the chosen place for the calculator's rows.
// Non-modal; Escape, Ctrl+W and the close box close it (it stays alive, so
// it opens again at once with its last search).
//
// Every keystroke searches at once: the index answers in well under a
// millisecond. The index itself is built once, in the background, when the
// first window opens; until then the list says it is loading, and the text
// typed meanwhile is searched when it is ready.
#pragma once

#include "Ortssuche.h"
#include "Ortsverzeichnis.h"
#include "ui_Suchfenster.h"

#include <vector>

namespace grosskreis::suche {

class Suchfenster : public Ortssuche, public Ui::Suchfenster {
    Q_OBJECT

public:
    explicit Suchfenster(QWidget* parent = nullptr);

    void zeigeBei(const QWidget& nachbar) override;

    // Whether the places are indexed and searched.
    bool bereit() const { return bereit_; }
    // The places listed, best first.
    const std::vector<const grosskreis::Ort*>& treffer() const { return treffer_; }

    // "als Start (von)" and "als Ziel (nach)": the chosen place for that row.
    void nimmAlsStart();
    void nimmAlsZiel();
    // Enter: the chosen place for the focused row, and the window closes.
    void uebernimm();

    // Most matches listed: more than fit the list at once, few enough to
    // list anew at every keystroke.
    static constexpr std::size_t kHoechstens = 30;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void sucheNeu();
    void waehle(Ziel ziel);
    void auswahlGeaendert();
    void geladen();

    bool bereit_ = false;
    std::vector<const grosskreis::Ort*> treffer_;
};

} // namespace grosskreis::suche
