// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reisezeiten.h"

#include "Zeiten.h"

namespace grosskreis {

Reisezeiten::Reisezeiten(Fahrt fahrt, std::string abfahrt) : fahrt_(fahrt), abfahrt_(std::move(abfahrt)) {}

void Reisezeiten::pruefeAbfahrt() const
{
    if (!abfahrt_.empty())
        leseAbfahrt(abfahrt_, Zeitzone{});
}

void Reisezeiten::fuelle(Reise& reise, const std::vector<const Ort*>& orte) const
{
    if (abfahrt_.empty()) {
        for (const double stunden : fahrzeiten(reise, fahrt_))
            reise.ankuenfte.push_back({stunden, {}, {}, {}});
        return;
    }
    std::vector<Zeitzone> zonen;
    zonen.reserve(reise.stationen.size());
    for (std::size_t i = 0; i < reise.stationen.size(); ++i)
        zonen.push_back(zeitzoneFuer(orte[i], reise.stationen[i].position));
    reise.ankuenfte = ankuenfte(reise, fahrt_, leseAbfahrt(abfahrt_, zonen.front()), zonen);
}

} // namespace grosskreis
