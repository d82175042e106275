// The thin layer between the windows and Qt: the application's error box,
// auto-sizing labels, and the pointer and random sources of the info dialog.
// Everything here is small on purpose; the windows hold only behaviour.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace grosskreis::plattform {

// --- The application's error box ------------------------------------------

// The message as the box shows it: a full stop is added when the last
// character sorts after "." (so "Ungültige Gleitkommaoperation" gets one, a
// message ending in "." or "!" does not).
QString mitPunkt(const QString& meldung);

// The program file's name up to its first dot ("grosskreis").
QString anwendungstitel();

// The modal box with stop icon, OK button and the application's title.
std::unique_ptr<QMessageBox> fehlerbox(const QString& meldung, QWidget* eltern);

// Where an error that left a handler goes. By default the box above is shown
// modally; tests install their own sink. Returns the previous sink.
using Fehleranzeige = std::function<void(const QString& meldung)>;
Fehleranzeige setzeFehleranzeige(Fehleranzeige anzeige);

// Shows the current exception in the error box (call from a catch block).
void zeigeAktuellenFehler() noexcept;

// Runs an event handler; an error that leaves it goes to the error box, so
// that no exception ever unwinds through Qt's event loop.
template <typename Handler> void behandle(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        zeigeAktuellenFehler();
    }
}

// Connects a signal to a handler method through behandle().
template <typename Sender, typename Signal, typename Empfaenger>
void verbinde(Sender* sender, Signal signal, Empfaenger* empfaenger, void (Empfaenger::*handler)())
{
    QObject::connect(sender, signal, empfaenger,
                     [empfaenger, handler] { behandle([&] { (empfaenger->*handler)(); }); });
}

// --- Layout -----------------------------------------------------------------

// Lets every label below `fenster` grow (or shrink) to its text from its
// fixed left and top, as auto-sizing labels do.
void passeBeschriftungenAn(QWidget* fenster);

// Narrows the drop-down button of the combo boxes below `fenster`, so that
// three digits fit into a 41-pixel selector as they do on Windows.
void macheAuswahlenKompakt(QWidget* fenster);

// --- Pointer, window edges, random draws ------------------------------------

// What the eye animation asks of the desktop. The real one reads the pointer
// and the window's frame; tests install their own.
class Zeigerquelle {
public:
    virtual ~Zeigerquelle() = default;
    // Pointer position in screen pixels.
    virtual QPoint zeiger() const = 0;
    // The window's outer rectangle on the screen, frame included.
    virtual QRect aussenrahmen(const QWidget* fenster) const = 0;
};

const Zeigerquelle& zeigerquelle();
// Installs a source (nullptr restores the real one); returns the previous.
const Zeigerquelle* setzeZeigerquelle(const Zeigerquelle* quelle);

// The program's pseudo-random generator: randomize() seeds it from the
// clock, zufall(n) draws uniformly from 0 to n - 1 (n > 0).
void randomize();
int zufall(int n);
// Replaces the generator (an empty function restores it); for tests.
using Zufallsquelle = std::function<int(int n)>;
Zufallsquelle setzeZufallsquelle(Zufallsquelle quelle);

} // namespace grosskreis::plattform
