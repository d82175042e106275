// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeigerquelle.h"

#include <QCursor>

namespace grosskreis::info {

namespace {

class EchteZeigerquelle final : public Zeigerquelle {
public:
    QPoint zeiger() const override { return QCursor::pos(); }
    QRect aussenrahmen(const QWidget* fenster) const override { return fenster->frameGeometry(); }
};

const EchteZeigerquelle kEchteQuelle;
const Zeigerquelle* gQuelle = &kEchteQuelle;

} // namespace

const Zeigerquelle& zeigerquelle()
{
    return *gQuelle;
}

const Zeigerquelle* setzeZeigerquelle(const Zeigerquelle* quelle)
{
    const Zeigerquelle* alt = gQuelle;
    gQuelle = quelle ? quelle : &kEchteQuelle;
    return alt;
}

} // namespace grosskreis::info
