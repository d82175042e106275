// SPDX-License-Identifier: GPL-3.0-or-later
// libgeonames, where the place finder's towns come from, loaded only when
// the places are first indexed (the first opening of the search window)
// instead of at the program's start: with it come GIO, GObject and six more
// libraries, which cost the calculator's first paint some 5 % and its peak
// memory 1.2 MB.
//
// Geonamesbibliothek.cpp defines the few functions of libgeonames the place
// finder calls (gemeinsam/Ortsdaten.cpp); each looks up the library's own at
// its first call. A program that links the search window takes these
// definitions; linked with --as-needed (as the window program is), it then
// does not load libgeonames at its start at all. The command line and the
// place tests link the library itself.
#pragma once

namespace grosskreis::suche {

// Loads libgeonames now unless that has happened; throws std::runtime_error
// with the reason where it cannot (the library is missing).
void ladeGeonames();

} // namespace grosskreis::suche
