// SPDX-License-Identifier: GPL-3.0-or-later
// The map window's column of facts: as wide as the facts it holds, never
// wider, so that the map beside it gets all the room there is; where the
// window is too short for them, it scrolls up and down, a scroll bar wider.
#pragma once

#include <QScrollArea>

namespace grosskreis::karte {

class Angabenspalte : public QScrollArea {
    Q_OBJECT

public:
    explicit Angabenspalte(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void passeBreiteAn();
    // The width of the facts at their own width, with the scroll bar
    // where it shows.
    int breite() const;
};

} // namespace grosskreis::karte
