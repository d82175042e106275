// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of grosskreis-cli that are not routes, as records of
// Feldsatz.h: where a course leads (--kurs, --direkt) and where a position
// stands against a route (--position).
//
// Where a course leads: the destination along the great circle on the
// calculator's sphere (Kursziel.h), with --loxodrome along the rhumb line,
// with --wgs84 on the ellipsoid (Ellipsoidziel.h), with both the rhumb line
// there. The field "hinweis" notes, in German, what the numbers alone do
// not say:
//   - a start at a pole: from which meridian the course counts and down
//     which it leaves;
//   - a distance beyond half the circumference: the great circle keeps
//     going round the earth;
//   - a rhumb line that reaches a pole: it ends there, after how many km.
//
// The batch (--direkt -): each line "POSITION;KURS;ENTFERNUNG", split at its
// last two semicolons (a position may hold semicolons itself), the position
// as --von takes it (a place too), course and distance as --kurs and
// --entfernung take them (Richtungstext.h).
#pragma once

#include "Ausgabe.h"
#include "Feldsatz.h"
#include "Route.h"
#include "Stapel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace grosskreis {

// The note of an answer where a course leads; empty where there is none.
std::string kurszielhinweis(const Punkt& von, double kurs, double km, const Ausgabeoptionen& o);

// Adds the answer where `kurs` leads from `von` after `km` to `ausgabe`
// (made with feldschreiber(o, kurszielgruppen(o))) as answer `zeile`.
// Throws Fehler where there is none (Richtungsfehler).
void schreibeKursziel(Ausgabe& ausgabe, std::uint64_t zeile, const Punkt& von, double kurs, double km);

// Adds where `position` stands against `route` (feldschreiber(o,
// standortgruppen())).
void schreibeStandort(Ausgabe& ausgabe, std::uint64_t zeile, const Route& route, const Punkt& position);

// The lines of --direkt.
class Kurszeilen final : public Zeilenarbeit {
public:
    bool operator()(std::string_view zeile, std::uint64_t nummer, Ausgabe& ausgabe) override;
    std::unique_ptr<Zeilenarbeit> kopie() const override { return std::make_unique<Kurszeilen>(); }
};

} // namespace grosskreis
