// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastenvorschau.h"

#include <QEvent>
#include <QKeyEvent>

namespace grosskreis::info {

Tastenvorschau::Tastenvorschau(QWidget* fenster, std::function<void(int)> vorschau)
    : QObject(fenster), fenster_(fenster), vorschau_(std::move(vorschau))
{
    fenster->installEventFilter(this);
}

bool Tastenvorschau::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every key of the window passes its native window once, before Qt hands
    // it to the focused control. That window exists once the widget is shown.
    if (objekt == fenster_ && ereignis->type() == QEvent::Show && fenster_->windowHandle() &&
        fenster_->windowHandle() != beobachtet_) {
        beobachtet_ = fenster_->windowHandle();
        beobachtet_->installEventFilter(this);
    } else if (objekt == beobachtet_ && ereignis->type() == QEvent::KeyPress) {
        vorschau_(static_cast<QKeyEvent*>(ereignis)->key());
    }
    return false;
}

} // namespace grosskreis::info
