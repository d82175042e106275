// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grosskreis.h"

#include "Fehler.h"
#include "Kreisfunktionen.h"
#include "Zahltext.h"

#include <cmath>
#include <cstdint>

namespace grosskreis {

namespace {

// A NaN or infinity means the extended arithmetic hit an invalid operation or
// a division by zero; report it as the processor would have.
long double teile(long double zaehler, long double nenner)
{
    const long double q = zaehler / nenner;
    if (std::isnan(q))
        wirf(meldung::UngueltigeOperation);
    if (std::isinf(q))
        wirf(meldung::DivisionDurchNull);
    return q;
}

// The angle in degrees in extended precision. Order fixed: minutes / 60,
// plus degrees, plus seconds / 3600. Reordering changes the last bits of
// the result.
long double summe(const Winkel& w)
{
    return (static_cast<long double>(w.Minuten) / 60 + w.Grad) + static_cast<long double>(w.Sekunden) / 3600;
}

} // namespace

double bogen(const Winkel& w)
{
    return alsDouble(bogenLang(summe(w)));
}

double winkelInGrad(const Winkel& w)
{
    return static_cast<double>(summe(w));
}

long double arcCos(long double x)
{
    if (std::isnan(x))
        wirf(meldung::UngueltigeOperation);
    // Rounding can push a cosine a hair past +-1 (destination due north or
    // south of the start); the square root would then be invalid. Clamping
    // keeps such valid positions computable.
    if (x > 1)
        x = 1;
    if (x < -1)
        x = -1;
    return std::atan2(std::sqrt(1 - x * x), x);
}

void rechne(Arbeitswerte& w)
{
    w.vNB.Bogen = bogen(w.vNB);
    w.vOL.Bogen = bogen(w.vOL);
    w.nNB.Bogen = bogen(w.nNB);
    w.nOL.Bogen = bogen(w.nOL);

    const long double vB = w.vNB.Bogen;
    const long double nB = w.nNB.Bogen;
    const long double dL = static_cast<long double>(w.nOL.Bogen) - w.vOL.Bogen;
    const SinusKosinus v = sinusKosinus(vB);
    const SinusKosinus n = sinusKosinus(nB);
    const SinusKosinus d = sinusKosinus(dL);

    // Spherical law of cosines; the two products stay in extended precision.
    w.CosZ = alsDouble(d.cos * (v.cos * n.cos) + v.sin * n.sin);
    w.Zentri = alsDouble(arcCos(w.CosZ));

    w.EntfernungRoh = alsDouble(w.Zentri * Erdradius);
    w.Entfernung = gerundetAufHundertstel(w.EntfernungRoh);

    // Angle at the start. Equal positions make this 0 / 0.
    const SinusKosinus z = sinusKosinus(w.Zentri);
    const long double r = teile(n.sin - v.sin * z.cos, z.sin * v.cos);
    const long double a = arcCos(r);

    // Strictly east takes the angle as it is; west or the same meridian
    // measures it the other way round (hence due north gives 360, not 0).
    w.Kurs = alsDouble(d.sin > 0 ? a : 2 * Pi - a);
    w.Kurs = alsDouble(gradLang(w.Kurs));
    w.Kurs = gerundetAufHundertstel(w.Kurs);
}

void liesTexte(const Koordinatentexte& texte, std::string_view trenner, Arbeitswerte& w)
{
    // Each value is stored as soon as it is read, so a value that overflows a
    // double is reported at its own turn, before later texts are looked at.
    double* const ziel[12] = {
        &w.vNB.Grad, &w.vNB.Minuten, &w.vNB.Sekunden, &w.nNB.Grad, &w.nNB.Minuten, &w.nNB.Sekunden,
        &w.vOL.Grad, &w.vOL.Minuten, &w.vOL.Sekunden, &w.nOL.Grad, &w.nOL.Minuten, &w.nOL.Sekunden,
    };
    for (std::size_t i = 0; i < texte.size(); ++i)
        *ziel[i] = alsDouble(textZuZahl(texte[i], trenner));
}

Ergebnis Berechne(const Koordinatentexte& texte, std::string_view trenner, Arbeitswerte& w)
{
    liesTexte(texte, trenner, w);
    rechne(w);
    return {zahlZuText(w.Kurs, trenner), zahlZuText(w.Entfernung, trenner)};
}

Ergebnis Berechne(const Koordinatentexte& texte, std::string_view trenner)
{
    Arbeitswerte w;
    return Berechne(texte, trenner, w);
}

} // namespace grosskreis
