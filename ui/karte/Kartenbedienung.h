// SPDX-License-Identifier: GPL-3.0-or-later
// How the map is worked by hand: the wheel zooms about the pointer,
// dragging pans, + and - zoom about the centre, the arrow keys look an
// eighth of the map further that way, Home or a double-click return to the
// fitted view. What each key and wheel turn asks of the view is decided
// here; the map (Landkarte) carries it out.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace grosskreis::karte {

struct Kartenbefehl {
    enum class Art { Keiner, Zoomen, Verschieben, GanzeRoute };
    Art art = Art::Keiner;
    double faktor = 1; // Zoomen: > 1 closer
    QPointF schritt;   // Verschieben: the pixels the map moves
};

// What a key asks of a map of the given size; Keiner for a key the map
// leaves to others.
Kartenbefehl befehlFuerTaste(int taste, QSizeF flaeche);

// The zoom factor of a turn of the wheel by `winkel` (eighths of a degree,
// as Qt gives them): one notch (120) zooms by 2^(1/3), about 1.26. Nothing
// for a turn of zero.
std::optional<double> radfaktor(QPoint winkel);

} // namespace grosskreis::karte
