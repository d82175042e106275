// SPDX-License-Identifier: GPL-3.0-or-later
// The model's two sets of coefficients as GeographicLib's MagneticModel
// reads them from wmm2025.wmm.cof (its layout in scripts/missweisung.mjs),
// and the field at a position from them.
#pragma once

#include <string_view>
#include <vector>

namespace grosskreis {

struct Koeffizienten {
    int grad = 0; // N = M
    std::vector<double> c, s;
};
struct Magnetfelddaten {
    Koeffizienten feld;      // g, h at the epoch, nT
    Koeffizienten aenderung; // their change, nT per year
};

// The coefficients in the file's bytes; throws std::runtime_error where
// the bytes are not such a file.
Magnetfelddaten liesMagnetfeld(std::string_view bytes);

// The east and north components (nT) of the field at the position (degrees
// on WGS84, at sea level), `jahre` after the epoch.
struct Horizontalfeld {
    double ost = 0, nord = 0;
};
Horizontalfeld horizontalfeld(double breite, double laenge, double jahre);

} // namespace grosskreis
