// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenfarben.h"

#include "Farbmischung.h"

namespace grosskreis::karte {

Kartenfarben kartenfarben(const QPalette& p)
{
    Kartenfarben f;
    const QColor grund = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    const QColor akzent = p.color(QPalette::Highlight);
    f.aussen = p.color(QPalette::Window);
    f.meer = mische(grund, akzent, 0.10);
    f.land = mische(p.color(QPalette::Window), text, 0.12);
    f.kueste = mische(f.land, text, 0.45);
    f.netz = mische(f.meer, text, 0.20);
    // The accent colour, moved toward the text colour until it stands out
    // against land and sea at 3:1 (WCAG's ratio for graphics): some
    // palettes' accents are barely darker than a light map or lighter than
    // a dark one.
    f.route = abgehoben(akzent, text, {f.land, f.meer}, 3);
    f.kreis = mitDeckung(f.route, 0.5);
    f.saum = mitDeckung(grund, 0.85);
    f.schrift = text;
    return f;
}

} // namespace grosskreis::karte
