// SPDX-License-Identifier: GPL-3.0-or-later
#include "Angabenspalte.h"

#include <QEvent>
#include <QScrollBar>

namespace grosskreis::karte {

Angabenspalte::Angabenspalte(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Not a stop for Tab of its own: the facts in it are.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Showing or hiding the scroll bar changes the width the column needs.
    verticalScrollBar()->installEventFilter(this);
}

int Angabenspalte::breite() const
{
    int b = 2 * frameWidth();
    if (widget())
        b += widget()->minimumSizeHint().width();
    if (verticalScrollBar()->isVisibleTo(this))
        b += verticalScrollBar()->sizeHint().width();
    return b;
}

QSize Angabenspalte::sizeHint() const
{
    const int hoehe = widget() ? widget()->sizeHint().height() + 2 * frameWidth() : 0;
    return {breite(), hoehe};
}

QSize Angabenspalte::minimumSizeHint() const
{
    return {breite(), QScrollArea::minimumSizeHint().height()};
}

bool Angabenspalte::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // (The scroll area watches the facts' widget with this filter too.)
    const bool verschluckt = QScrollArea::eventFilter(objekt, ereignis);
    const QEvent::Type art = ereignis->type();
    if ((objekt == verticalScrollBar() && (art == QEvent::Show || art == QEvent::Hide)) ||
        (objekt == widget() && (art == QEvent::LayoutRequest || art == QEvent::Resize)))
        passeBreiteAn();
    return verschluckt;
}

void Angabenspalte::resizeEvent(QResizeEvent* ereignis)
{
    QScrollArea::resizeEvent(ereignis);
    passeBreiteAn();
}

void Angabenspalte::passeBreiteAn()
{
    // The facts' own layout has changed (a longer text), or the scroll bar
    // has come or gone: the column asks its window for another width.
    if (width() != breite())
        updateGeometry();
}

} // namespace grosskreis::karte
