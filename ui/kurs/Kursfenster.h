// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kurs und Entfernung": a start, a course and a distance with
// its unit, and the destination along the great circle and the rhumb line on
// the sphere and on WGS84, in degrees, minutes and seconds and in decimal
// degrees, with the final course and the notes on the hard cases (a start at
// a pole, more than half the circumference, a rhumb line that ends at a
// pole). Every change answers at once; input that cannot be read shows its
// message in the window and leaves the destinations empty. One way is
// chosen: "Kopieren" copies it, "Als Ziel übernehmen" gives it to the
// calculator. Non-modal; Escape, Ctrl+W and the close box close it.
#pragma once

#include "Kursangaben.h"
#include "Kursanzeige.h"
#include "ui_Kursfenster.h"

#include <array>
#include <optional>

class QLabel;
class QRadioButton;

namespace grosskreis::kurs {

class Kursfenster : public Kursanzeige, public Ui::Kursfenster {
    Q_OBJECT

public:
    explicit Kursfenster(QWidget* parent = nullptr);

    void setzeStart(const Punkt& start) override;
    void zeigeNeben(const QWidget& nachbar) override;

    // The answers shown; none while the input cannot be read.
    const std::optional<Kursangaben>& angaben() const { return angaben_; }
    // The way the radio buttons choose.
    Weg gewaehlterWeg() const;

    void kopiere();
    void uebernimmAlsZiel();

private:
    // Reads the input and shows the answers, or the message.
    void rechneNeu();
    // The start as the field holds it: exactly the one given while the
    // field shows its text unchanged, else read from the text.
    Punkt start() const;
    void zeige(const Kursangaben& a);
    void leere(const QString& meldung);
    void benenneZiele();

    std::optional<Punkt> start_;
    QString startText_; // the field's text for start_
    std::optional<Kursangaben> angaben_;
    std::array<QRadioButton*, kWege> wegB_{};
    std::array<QLabel*, kWege> gradL_{}, dezimalL_{}, endkursL_{}, wegHinweisL_{};
};

} // namespace grosskreis::kurs
