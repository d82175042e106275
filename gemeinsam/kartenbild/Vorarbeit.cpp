// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorarbeit.h"

#include <QMutex>
#include <QThreadPool>

#include <deque>
#include <utility>

namespace grosskreis::karte {

namespace {

struct Warteschlange {
    QMutex sperre;
    std::deque<std::function<void()>> arbeiten;
    bool laeuft = false; // a thread of the pool works through them
};

Warteschlange& schlange()
{
    static Warteschlange s;
    return s;
}

void arbeiteAb()
{
    Warteschlange& s = schlange();
    for (;;) {
        std::function<void()> arbeit;
        {
            const QMutexLocker gesperrt(&s.sperre);
            if (s.arbeiten.empty()) {
                s.laeuft = false;
                return;
            }
            arbeit = std::move(s.arbeiten.front());
            s.arbeiten.pop_front();
        }
        arbeit();
    }
}

} // namespace

void imVoraus(std::function<void()> arbeit)
{
    Warteschlange& s = schlange();
    const QMutexLocker gesperrt(&s.sperre);
    s.arbeiten.push_back(std::move(arbeit));
    if (!s.laeuft) {
        s.laeuft = true;
        QThreadPool::globalInstance()->start(arbeiteAb);
    }
}

} // namespace grosskreis::karte
