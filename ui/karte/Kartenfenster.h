// SPDX-License-Identifier: GPL-3.0-or-later
// The map window "Großkreis – Karte und Details": the route of the last
// successful calculation on a world map, its facts beside it, the waypoints
// for sailing it below the map with the rhumb line beside it, the map saved
// as a picture and the route as GPX. A click on the map shows the position
// and where it stands to the route beside the facts (Kartenpunkt), and the
// map's menu takes it for the calculator's rows or lists the airports
// nearest it; a radius typed there draws its circle round "von". Non-modal; Escape, Ctrl+W and the close
// box close it. Tab goes from the map (framed while it has the focus) through
// the waypoint panel and the facts, each selected whole on arrival, to the
// buttons.
#pragma once

#include "Flughafenliste.h"
#include "Kartenanzeige.h"
#include "Kartenpunkt.h"
#include "Ortsnamen.h"
#include "Route.h"
#include "ui_Kartenfenster.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace grosskreis::karte {

class Kartenfenster : public Kartenanzeige, public Ui::Kartenfenster {
    Q_OBJECT

public:
    explicit Kartenfenster(QWidget* parent = nullptr);

    // Shows the route of a successful calculation on the map, and its facts.
    void zeige(const Route& route) override;
    void zeigeOrte(const QString& von, const QString& nach) override;
    void stelleNeben(const QWidget& nachbar) override;
    void setzeUebernahme(Uebernahme uebernahme) override;
    bool hatBerechnung() const { return seiten->currentWidget() == mitBerechnung; }

    // Writes the map as it is shown, as PNG or SVG by the file name's ending
    // (.png, .svg, any case). The file appears whole or not at all: an
    // existing one is replaced only once the new one is completely written.
    // Throws Fehler with the reason.
    void speichereBild(const QString& datei);

    void waehleUndSpeichereBild();

    // A position clicked on the map: marked there, and beside the facts
    // with where it stands to the route.
    void zeigePunkt(const Punkt& position);
    // The map's menu for the position clicked.
    void uebernimmAlsStart();
    void uebernimmAlsZiel();
    void zeigeNaechsteFlughaefen();
    // The panel beside the facts, and the nearest airports once asked for.
    Kartenpunkt* kartenpunkt() const { return kartenpunkt_; }
    Flughafenliste* flughafenliste() const { return flughafenliste_; }
    void schliesseFenster();

    // Writes the route with the waypoints the panel shows as GPX 1.1 (see
    // Gpx.h), whole or not at all as the picture. Throws Fehler with the
    // reason.
    void speichereRoute(const QString& datei);
    void waehleUndSpeichereRoute();

    // Asks where to save; an empty text means cancelled. Tests install
    // their own; an empty function restores the file dialog. Returns the
    // previous one.
    using Dateiwahl = std::function<QString(QWidget* eltern, const QString& vorschlag)>;
    static Dateiwahl setzeDateiwahl(Dateiwahl wahl);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The panel's division or rhumb-line box changed.
    void teilungGeaendert();
    // The waypoints and rhumb line of the division the panel shows, in the
    // panel and on the map.
    void zeigeSegelroute();
    void richtePunktEin();
    // The circle round "von" of the radius the panel holds, on the map.
    void zeigeUmkreis();
    // Asks where to save, suggesting `name` in the last folder used; empty
    // when cancelled.
    QString waehleDatei(const QString& name);

    QString letzterOrdner_;
    std::optional<Route> route_; // the route shown
    Ortsnamen orte_;             // the names of its ends' places
    Kartenpunkt* kartenpunkt_ = nullptr;
    Flughafenliste* flughafenliste_ = nullptr;
    QAction* alsStartA_ = nullptr;
    QAction* alsZielA_ = nullptr;
    QAction* flughaefenA_ = nullptr;
    Uebernahme uebernahme_;
};

// The name "Route speichern…" and "Bild speichern…" propose: the places'
// names joined by "-" and the ending, "Speyer-Berlin.gpx"; an end without a
// name as "von" or "nach", "route.png" where neither has one. Characters
// that some file systems refuse (/ \ : * ? " < > | and control characters)
// become "_".
QString dateiname(const Ortsnamen& orte, const QString& endung);

enum class Bildformat { Png, Svg };
// The format a file name's ending asks for, or nothing for another ending.
std::optional<Bildformat> bildformatFuer(const QString& datei);

} // namespace grosskreis::karte
