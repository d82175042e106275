// SPDX-License-Identifier: GPL-3.0-or-later
// Key preview: a window sees every key before its focused control does.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace grosskreis::info {

// Shows every key pressed in `fenster` to `vorschau` before the focused
// control gets it; the key is neither changed nor swallowed.
class Tastenvorschau : public QObject {
public:
    Tastenvorschau(QWidget* fenster, std::function<void(int taste)> vorschau);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* fenster_;
    QPointer<QWindow> beobachtet_;
    std::function<void(int)> vorschau_;
};

} // namespace grosskreis::info
