// SPDX-License-Identifier: GPL-3.0-or-later
// The application's error box, and the way errors leave event handlers: an
// error raised in a handler never unwinds through Qt's event loop but ends
// in the box, after which the program goes on.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace grosskreis::plattform {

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

} // namespace grosskreis::plattform
