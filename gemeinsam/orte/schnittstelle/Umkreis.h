// SPDX-License-Identifier: GPL-3.0-or-later
// What is near a position: the nearest places, or all within a radius, each
// with its distance and the initial course to it from the position.
//
// Distances are great-circle distances on the calculator's sphere of
// 6378 km, the angle between the two positions as Route::kugelentfernungKm()
// takes it (atan2(|a x b|, a . b), degrees through the calculator's pi), and
// courses are the route's courses (Konventionen.h): (0, 360], due north
// 360, at a pole counted from the meridian of the position's longitude.
// Both unrounded; to the hundredth they are what the calculator shows for
// the position as start and the place as destination.
//
// Order: nearest first; places at the same distance (a town and its
// airport on the same coordinates, say) in the order of the list given.
// Every place is looked at: with the unit vectors made once, the ten
// nearest of 30 000 places take some 60 microseconds (docs/performance.md),
// a thirtieth of the 2 ms a query may take, without a tree or a grid.
#pragma once

#include "Ortsverzeichnis.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace grosskreis {

struct Nachbar {
    const Ort* ort = nullptr;
    double entfernungKm = 0;
    // None at the place itself or at its antipode (within 1e-9 radians,
    // 6 mm), where no one course leads there.
    std::optional<double> kurs;
};

class Umkreissuche {
public:
    // Keeps pointers into `orte`, which must outlive the search unchanged.
    explicit Umkreissuche(const std::vector<Ort>& orte);

    // The `anzahl` places nearest `position` (all, where there are fewer),
    // of one kind only where `art` says so.
    std::vector<Nachbar> naechste(const Punkt& position, std::size_t anzahl,
                                  std::optional<Ort::Art> art = std::nullopt) const;

    // All places within `radiusKm` of `position` (its distance at most the
    // radius), of one kind only where `art` says so; none for a radius
    // below zero or not a number.
    std::vector<Nachbar> imUmkreis(const Punkt& position, double radiusKm,
                                   std::optional<Ort::Art> art = std::nullopt) const;

private:
    struct Eintrag {
        kugel::Vektor v;
        Ort::Art art;
    };
    const std::vector<Ort>* orte_;
    std::vector<Eintrag> eintraege_;

    Nachbar nachbar(const kugel::Vektor& von, const Punkt& position, std::size_t i) const;
};

} // namespace grosskreis
