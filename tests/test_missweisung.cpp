// SPDX-License-Identifier: GPL-3.0-or-later
// The magnetic variation: against the npm package magvar's own evaluation
// (tests/missweisung_magvar.tsv, made by scripts/missweisung.sh), against
// GeographicLib's MagneticModel reading the same model files from
// data/magnetfeld, and the dates and courses around it.
#include "Magnetfeld.h"
#include "Missweisung.h"

#include <GeographicLib/MagneticModel.hpp>
#include <GeographicLib/Utility.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace grosskreis;

namespace {

Datum datum(std::string_view text)
{
    const auto d = datumAus(text);
    if (!d)
        throw std::invalid_argument(std::string(text));
    return *d;
}

struct Magvarwert {
    std::string datum;
    double breite, laenge, gerundet, genau;
};

std::vector<Magvarwert> magvartafel()
{
    std::ifstream datei(GROSSKREIS_MAGVARTAFEL);
    std::vector<Magvarwert> tafel;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::istringstream felder(zeile);
        Magvarwert w;
        felder >> w.datum >> w.breite >> w.laenge >> w.gerundet >> w.genau;
        tafel.push_back(w);
    }
    return tafel;
}

} // namespace

// magvar rounds its answer to hundredths, so an exact evaluation lies within
// 0.005° of it; its unrounded evaluation is the same sum in other code, so
// the two agree but for rounding errors of the arithmetic (far below 1e-6°).
TEST(Missweisung, WieDasNpmPaketMagvar)
{
    const auto tafel = magvartafel();
    ASSERT_EQ(tafel.size(), 100U);
    for (const Magvarwert& w : tafel) {
        const double mw = Missweisung(datum(w.datum)).bei({w.breite, w.laenge});
        EXPECT_NEAR(mw, w.genau, 1e-6) << w.datum << ' ' << w.breite << ' ' << w.laenge;
        EXPECT_NEAR(mw, w.gerundet, 0.005 + 1e-6) << w.datum << ' ' << w.breite << ' ' << w.laenge;
    }
}

// GeographicLib reads the files the program builds in; both sum the same
// series, so they agree to the last digits, at the poles, on the 180°
// meridian and outside the model's years too.
TEST(Missweisung, WieGeographicLibsMagneticModel)
{
    const GeographicLib::MagneticModel wmm("wmm2025", GROSSKREIS_MAGNETFELD);
    EXPECT_EQ(wmm.MinTime(), kModellAnfang);
    EXPECT_EQ(wmm.MaxTime(), kModellEnde);
    for (const char* tag :
         {"2025-01-01", "2026-12-18", "2028-02-29", "2029-12-31", "2024-06-30", "2031-03-01"}) {
        const Missweisung mw(datum(tag));
        for (const double breite : {-90.0, -89.9, -62.5, 0.0, 33.3, 51.5, 80.0, 89.9, 90.0}) {
            for (const double laenge : {-180.0, -120.0, -0.5, 0.0, 45.0, 179.9, 180.0}) {
                double bx, by, bz, h, f, d, i;
                wmm(GeographicLib::Utility::fractionalyear<double>(tag), breite, laenge, 0, bx, by, bz);
                GeographicLib::MagneticModel::FieldComponents(bx, by, bz, h, f, d, i);
                EXPECT_NEAR(mw.bei({breite, laenge}), d, 1e-9) << tag << ' ' << breite << ' ' << laenge;
            }
        }
    }
}

TEST(Missweisung, Datumstexte)
{
    struct Fall {
        const char* text;
        std::optional<Datum> datum;
    };
    const Fall faelle[] = {
        {"2026-12-18", Datum{2026, 12, 18}},
        {"2028-02-29", Datum{2028, 2, 29}}, // a leap year
        {"2025-01-01", Datum{2025, 1, 1}},
        {"0999-12-31", Datum{999, 12, 31}},
        {"2027-02-29", std::nullopt}, // not a leap year
        {"2026-04-31", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-01-00", std::nullopt},
        {"2026-1-5", std::nullopt},
        {"26-01-05", std::nullopt},
        {"2026/01/05", std::nullopt},
        {"2026-01-05 ", std::nullopt},
        {"+026-01-05", std::nullopt},
        {"heute", std::nullopt},
        {"", std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(datumAus(f.text), f.datum) << f.text;
        if (f.datum) {
            EXPECT_EQ(datumText(*f.datum), f.text);
        }
    }
}

// The fractional year as GeographicLib counts it for the same date.
TEST(Missweisung, Dezimaljahr)
{
    for (const char* tag :
         {"2025-01-01", "2025-07-02", "2028-02-29", "2028-12-31", "2029-12-31", "2030-01-01"})
        EXPECT_DOUBLE_EQ(dezimaljahr(datum(tag)), GeographicLib::Utility::fractionalyear<double>(tag)) << tag;
    EXPECT_EQ(dezimaljahr(datum("2025-01-01")), 2025.0);
}

TEST(Missweisung, JahreDesModells)
{
    struct Fall {
        const char* tag;
        bool drin;
    };
    for (const Fall f : {Fall{"2024-12-31", false}, Fall{"2025-01-01", true}, Fall{"2027-06-15", true},
                         Fall{"2029-12-31", true}, Fall{"2030-01-01", false}, Fall{"1990-05-05", false}}) {
        EXPECT_EQ(imModell(datum(f.tag)), f.drin) << f.tag;
        const std::string hinweis = modellhinweis(datum(f.tag));
        EXPECT_EQ(hinweis.empty(), f.drin) << f.tag;
        if (!f.drin) {
            EXPECT_NE(hinweis.find(f.tag), std::string::npos) << hinweis;
            EXPECT_NE(hinweis.find("WMM2025"), std::string::npos) << hinweis;
        }
    }
    // Outside, the change over time carries on: a value, not a failure.
    EXPECT_TRUE(std::isfinite(Missweisung(datum("2035-01-01")).bei({50, 10})));
}

// magnetic = true - variation, in (0, 360] like every course.
TEST(Missweisung, MagnetischerKurs)
{
    struct Fall {
        double kurs, missweisung, magnetisch;
    };
    for (const Fall f :
         {Fall{90, 10, 80}, Fall{90, -10, 100}, Fall{5, 15, 350}, Fall{355, -15, 10}, Fall{360, 0, 360},
          Fall{10, 10, 360}, Fall{90, -270, 360}, Fall{180, 179.5, 0.5}, Fall{0.25, -0.5, 0.75}}) {
        EXPECT_DOUBLE_EQ(magnetischerKurs(f.kurs, f.missweisung), f.magnetisch)
            << f.kurs << ' ' << f.missweisung;
    }
    const Missweisung mw(datum("2026-06-01"));
    const Punkt hamburg{53.55, 9.99};
    EXPECT_DOUBLE_EQ(mw.magnetischerKurs(270, hamburg), 270 - mw.bei(hamburg));
}

TEST(Missweisung, Text)
{
    struct Fall {
        double grad;
        const char* text;
    };
    for (const Fall f :
         {Fall{4.2649, "4,26° O"}, Fall{-12.4751, "12,48° W"}, Fall{0.004, "0,00°"}, Fall{-0.004, "0,00°"},
          Fall{-0.0049, "0,00°"}, Fall{0.0051, "0,01° O"}, Fall{179.999, "180,00° O"}})
        EXPECT_EQ(missweisungText(f.grad, ","), f.text) << f.grad;
    EXPECT_EQ(missweisungText(-3.1, "."), "3.10° W");
}

// A damaged model file is refused, not read as numbers.
TEST(Missweisung, KaputteDatei)
{
    std::ifstream datei(std::string(GROSSKREIS_MAGNETFELD) + "/wmm2025.wmm.cof", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(datei), {}};
    ASSERT_EQ(bytes.size(), 2728U);
    const Magnetfelddaten d = liesMagnetfeld(bytes);
    EXPECT_EQ(d.feld.grad, 12);
    EXPECT_EQ(d.feld.c[1], -29351.8);   // g(1,0)
    EXPECT_EQ(d.aenderung.s[0], -21.5); // h'(1,1)
    EXPECT_THROW(liesMagnetfeld(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
    EXPECT_THROW(liesMagnetfeld(bytes + '\0'), std::runtime_error);
    EXPECT_THROW(liesMagnetfeld("WMM2020A" + bytes.substr(8)), std::runtime_error);
    std::string grad = bytes;
    grad[8] = 13; // N 13, M 12
    EXPECT_THROW(liesMagnetfeld(grad), std::runtime_error);
}
