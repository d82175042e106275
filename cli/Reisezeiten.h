// SPDX-License-Identifier: GPL-3.0-or-later
// The times of the journeys on the command line: the Zeitgeber of
// Reisen.h with the zones of gemeinsam/zeiten (Qt), kept out of the batch
// library, which has no Qt.
#pragma once

#include "Reisen.h"

#include <string>

namespace grosskreis {

class Reisezeiten final : public Zeitgeber {
public:
    // `abfahrt` as --abfahrt gives it; empty: the durations alone.
    Reisezeiten(Fahrt fahrt, std::string abfahrt);
    void fuelle(Reise& reise, const std::vector<const Ort*>& orte) const override;

    // Throws Fehler where --abfahrt is no time in any zone: a text of
    // another shape, a day or a time of day that does not exist.
    void pruefeAbfahrt() const;

private:
    Fahrt fahrt_;
    std::string abfahrt_;
};

} // namespace grosskreis
