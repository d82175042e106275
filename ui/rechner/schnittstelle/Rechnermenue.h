// SPDX-License-Identifier: GPL-3.0-or-later
// Room ui/rechner/, its door too: the calculator's extra commands, set up by ui/main.cpp.
// The calculator window's extra commands, reached through its context menu
// and their shortcuts, and what they work on: the last successful
// calculation and the map window. The calculator window itself stays as it
// is; this class stands beside it.
//
// Each command is a QAction with its text, shortcut and handler. The same
// action sits in the context menu and on the window (QWidget::addAction), so
// its shortcut works anywhere in the window, in the edit fields too: they
// claim only their standard editing keys (Ctrl+C, Ctrl+V, ...) before the
// window's shortcuts, not Ctrl+K, Ctrl+T or Ctrl+Shift+letter. A right-click
// on the window's background, labels, panel and buttons opens the menu; the
// edit fields (the twelve selectors and the two results) open their own edit
// menus with the same commands below Qt's entries, by the mouse or the Menu
// key.
//
// Plain Ctrl+C copies the result too, except where a field has selected
// text: there it copies the selection, as it always did.
//
// To add a command: a handler method, and one line in the constructor
// calling neueAktion() in the order the menu shows them.
#pragma once

#include "Grosskreis.h"
#include "Route.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class Kartenanzeige;
namespace grosskreis {
struct Ort;
}
namespace grosskreis::suche {
class Ortssuche;
}
namespace grosskreis::kurs {
class Kursanzeige;
}
namespace grosskreis::reise {
class Reiseanzeige;
}

namespace grosskreis::rechner {

class TForm1;

class Rechnermenue : public QObject {
    Q_OBJECT

public:
    explicit Rechnermenue(TForm1& fenster);
    ~Rechnermenue() override;

    // "Start und Ziel tauschen" (Ctrl+T).
    QAction* tauschenA() const { return tauschenA_; }

    // The context menu, created on its first showing.
    QMenu* menue();
    // An edit field's context menu: Qt's edit entries, then the commands.
    // The field takes the focus, so the commands act on its row. The menu
    // deletes itself once closed.
    QMenu* feldmenue(QLineEdit* feld);

    // The route of the last successful calculation, if any.
    const std::optional<grosskreis::Route>& letzteBerechnung() const { return letzte_; }
    // The map window once it has been opened.
    Kartenanzeige* kartenfenster() const { return karte_.get(); }
    // The search window once it has been opened.
    suche::Ortssuche* suchfenster() const { return suche_.get(); }
    // The window "Kurs und Entfernung" once it has been opened.
    kurs::Kursanzeige* kursfenster() const { return kurs_.get(); }
    // The window "Reise planen" once it has been opened.
    reise::Reiseanzeige* reisefenster() const { return reise_.get(); }

    // "Karte und Details…": opens the map window beside the calculator, or
    // raises it when it is open.
    void zeigeKarte();

    // "Kurs und Entfernung…" (Ctrl+L): opens the window beside the
    // calculator, or raises it, its start the "von" row as the calculator
    // reads it (kept where the row cannot be read). Its "Als Ziel
    // übernehmen" fills the "nach" row as pasting one position there does
    // (setzePosition); a place taken as start in the search window becomes
    // its start too.
    void zeigeKurs();

    // "Reise planen…" (Ctrl+R): opens the journey window beside the
    // calculator, or raises it. When it first opens, its first two stations
    // are the "von" and "nach" rows (a place the row holds by its short
    // name, else the position as read); a row that cannot be read is left
    // out.
    void zeigeReise();

    // Fills the row (von, or nach) with the selector texts for a position:
    // what "Positionen einfügen" does with one position.
    void setzePosition(const grosskreis::Punkt& position, bool nach);
    // The "von" row as the calculator reads it, the longitude in
    // [-180, 180]. Throws Fehler for a text that is no number (as the
    // calculation does), a value that is not finite or a latitude beyond
    // ±90°.
    grosskreis::Punkt vonPosition() const;

    // "Ort suchen…": opens the search window below the calculator (else
    // above or beside it, its rows left in sight), or raises it. A place
    // taken there fills a row as pasting does, and names the row (map
    // labels, copied line) as long as the row holds it unchanged.
    void sucheOrt();

    // "Positionen einfügen": reads one or two positions from the clipboard.
    // One fills the row (von or nach) of the selector that has the focus,
    // the von row otherwise; two fill both rows. A text that cannot be read
    // raises Fehler and changes no selector.
    void fuegePositionenEin();
    // "Start und Ziel tauschen": swaps the von and nach rows.
    void tauscheStartUndZiel();
    // "Ergebnis kopieren": the last successful calculation as one German
    // line (ergebniszeile() in Ergebniszeile.h, with the short names of the
    // places the rows hold), and as a CSV record with its header (MIME type
    // text/csv). Raises Fehler before the first success.
    void kopiereErgebnis();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QAction* neueAktion(const QString& text, const QList<QKeySequence>& tasten,
                        void (Rechnermenue::*handler)());
    void neueTrennlinie();
    void berechnet(const grosskreis::Arbeitswerte& werte);
    void zeigeMenue(const QPoint& ort);
    void gibFeldmenue(QLineEdit* feld);
    void nimmOrt(const grosskreis::Ort& ort, bool nach);
    void zeigeInKarte();

    TForm1& fenster_;
    QList<QAction*> aktionen_;
    QAction* tauschenA_ = nullptr;
    QPointer<QMenu> menue_;
    std::optional<grosskreis::Route> letzte_; // built once per calculation
    std::unique_ptr<Kartenanzeige> karte_;
    std::unique_ptr<suche::Ortssuche> suche_;
    std::unique_ptr<kurs::Kursanzeige> kurs_;
    std::unique_ptr<reise::Reiseanzeige> reise_;
    // The place last taken for each row (von, nach) with the six texts it
    // put there; a row names a place while it holds one's texts.
    struct GewaehlterOrt {
        const grosskreis::Ort* ort = nullptr;
        std::array<QString, 6> texte;
    };
    std::array<GewaehlterOrt, 2> gewaehlt_;
    std::array<const grosskreis::Ort*, 2> letzteOrte_{}; // of the last calculation
};

// Gives the calculator window its context menu and extra commands; the
// returned object belongs to the window.
Rechnermenue* richteRechnermenueEin(TForm1& fenster);

} // namespace grosskreis::rechner
