// SPDX-License-Identifier: GPL-3.0-or-later
// What the eye animation asks of the desktop: where the pointer is and
// where a window's outer edges are. Tests install a source of their own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace grosskreis::info {

// The real source reads the pointer and the window's frame.
class Zeigerquelle {
public:
    virtual ~Zeigerquelle() = default;
    // Pointer position in screen pixels.
    virtual QPoint zeiger() const = 0;
    // The window's outer rectangle on the screen, frame included.
    virtual QRect aussenrahmen(const QWidget* fenster) const = 0;
};

const Zeigerquelle& zeigerquelle();
// Installs a source (nullptr restores the real one); returns the previous.
const Zeigerquelle* setzeZeigerquelle(const Zeigerquelle* quelle);

} // namespace grosskreis::info
