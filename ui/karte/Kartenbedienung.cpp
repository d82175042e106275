// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenbedienung.h"

#include <cmath>

namespace grosskreis::karte {

Kartenbefehl befehlFuerTaste(int taste, QSizeF f)
{
    using Art = Kartenbefehl::Art;
    const QPointF achtel(f.width() / 8.0, f.height() / 8.0);
    switch (taste) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return {Art::Zoomen, 1.5, {}};
    case Qt::Key_Minus:
        return {Art::Zoomen, 1 / 1.5, {}};
    // An arrow looks further that way: the map moves the other way.
    case Qt::Key_Left:
        return {Art::Verschieben, 1, QPointF(achtel.x(), 0)};
    case Qt::Key_Right:
        return {Art::Verschieben, 1, QPointF(-achtel.x(), 0)};
    case Qt::Key_Up:
        return {Art::Verschieben, 1, QPointF(0, achtel.y())};
    case Qt::Key_Down:
        return {Art::Verschieben, 1, QPointF(0, -achtel.y())};
    case Qt::Key_Home:
        return {Art::GanzeRoute, 1, {}};
    default:
        return {};
    }
}

std::optional<double> radfaktor(QPoint winkel)
{
    const int schritte = winkel.y() != 0 ? winkel.y() : winkel.x();
    if (schritte == 0)
        return std::nullopt;
    return std::exp2(schritte / 360.0);
}

} // namespace grosskreis::karte
