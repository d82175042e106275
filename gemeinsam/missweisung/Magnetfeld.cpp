// SPDX-License-Identifier: GPL-3.0-or-later
#include "Magnetfeld.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalEngine.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

// The file as it is, copied into the read-only data by the assembler.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".type grosskreis_magnetfeld_anfang, @object\n"
    "grosskreis_magnetfeld_anfang:\n"
    ".incbin \"" GROSSKREIS_MAGNETFELDDATEI "\"\n"
    "grosskreis_magnetfeld_ende:\n"
    ".popsection\n");
extern "C" const char grosskreis_magnetfeld_anfang[];
extern "C" const char grosskreis_magnetfeld_ende[];

namespace grosskreis {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are little-endian");

constexpr std::string_view kKennung = "WMM2025A"; // the ID in wmm2025.wmm
constexpr double kRadius = 6371200;               // the model's reference radius, m

// Reads `n` bytes into `ziel`, throwing where the file ends first.
void lies(std::string_view& bytes, void* ziel, std::size_t n)
{
    if (bytes.size() < n)
        throw std::runtime_error("Die Datei des Magnetfelds ist zu kurz.");
    std::memcpy(ziel, bytes.data(), n);
    bytes.remove_prefix(n);
}

Koeffizienten liesSatz(std::string_view& bytes)
{
    std::int32_t nm[2];
    lies(bytes, nm, sizeof nm);
    if (nm[0] != nm[1] || nm[0] < 1 || nm[0] > 100)
        throw std::runtime_error("Die Datei des Magnetfelds hat einen ungültigen Grad.");
    using Koeff = GeographicLib::SphericalEngine::coeff;
    Koeffizienten k{nm[0], std::vector<double>(static_cast<std::size_t>(Koeff::Csize(nm[0], nm[1]))),
                    std::vector<double>(static_cast<std::size_t>(Koeff::Ssize(nm[0], nm[1])))};
    lies(bytes, k.c.data(), k.c.size() * sizeof(double));
    lies(bytes, k.s.data(), k.s.size() * sizeof(double));
    return k;
}

std::string_view eingebauteDatei()
{
    return {grosskreis_magnetfeld_anfang,
            static_cast<std::size_t>(grosskreis_magnetfeld_ende - grosskreis_magnetfeld_anfang)};
}

// The model, read once; the sums keep pointers into `daten`.
struct Modell {
    Magnetfelddaten daten = liesMagnetfeld(eingebauteDatei());
    GeographicLib::SphericalHarmonic feld{daten.feld.c, daten.feld.s, daten.feld.grad, kRadius,
                                          GeographicLib::SphericalHarmonic::SCHMIDT};
    GeographicLib::SphericalHarmonic aenderung{daten.aenderung.c, daten.aenderung.s, daten.aenderung.grad,
                                               kRadius, GeographicLib::SphericalHarmonic::SCHMIDT};
};

const Modell& modell()
{
    static const Modell m;
    return m;
}

} // namespace

Magnetfelddaten liesMagnetfeld(std::string_view bytes)
{
    char kennung[kKennung.size()];
    lies(bytes, kennung, sizeof kennung);
    if (std::string_view(kennung, sizeof kennung) != kKennung)
        throw std::runtime_error("Die Datei des Magnetfelds ist nicht WMM2025.");
    Magnetfelddaten d{liesSatz(bytes), liesSatz(bytes)};
    if (!bytes.empty())
        throw std::runtime_error("Die Datei des Magnetfelds ist zu lang.");
    return d;
}

Horizontalfeld horizontalfeld(double breite, double laenge, double jahre)
{
    const Modell& m = modell();
    double x, y, z;
    std::vector<double> drehung(9); // east, north, up in the geocentric frame (the columns)
    GeographicLib::Geocentric::WGS84().Forward(breite, laenge, 0, x, y, z, drehung);
    double fx, fy, fz, ax, ay, az;
    m.feld(x, y, z, fx, fy, fz);
    m.aenderung(x, y, z, ax, ay, az);
    // The field is minus the potential's gradient, the sums scaled by the radius.
    const double bx = -kRadius * (fx + jahre * ax);
    const double by = -kRadius * (fy + jahre * ay);
    const double bz = -kRadius * (fz + jahre * az);
    const std::vector<double>& r = drehung;
    return {r[0] * bx + r[3] * by + r[6] * bz, r[1] * bx + r[4] * by + r[7] * bz};
}

} // namespace grosskreis
