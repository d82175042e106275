// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kartenlader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace grosskreis {

namespace {

// The folder of the running program, with its slash; empty where unknown.
std::string programmordner()
{
    char pfad[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0)
        return {};
    const std::string p(pfad, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/') + 1);
}

// The module beside the program (a build), else where it is installed:
// beside the program's folder, or under the prefix it was built for.
void* ladeModul(std::string& meldung)
{
    const std::string ordner = programmordner();
    const std::string installiert = std::string("/" GROSSKREIS_MODULORDNER "/") + kKartenmodul;
    for (const std::string& pfad : {ordner + kKartenmodul, ordner + ".." + installiert,
                                    std::string(GROSSKREIS_PRAEFIX) + installiert}) {
        if (access(pfad.c_str(), F_OK) != 0)
            continue;
        if (void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL))
            return modul;
        const char* fehler = dlerror();
        meldung = "Das Kartenmodul lässt sich nicht laden: " + std::string(fehler ? fehler : pfad);
        return nullptr;
    }
    meldung = std::string("Das Kartenmodul ") + kKartenmodul + " fehlt (gesucht neben dem Programm und in " +
              GROSSKREIS_PRAEFIX + installiert + ").";
    return nullptr;
}

} // namespace

std::string zeichneKarte(const Kartenauftrag& auftrag)
{
    std::string meldung;
    // Loaded for the rest of the run: Qt keeps threads and handlers of its
    // own, and the program ends right after.
    void* modul = ladeModul(meldung);
    if (!modul)
        return meldung;
    const auto zeichne = reinterpret_cast<Kartenzeichner>(dlsym(modul, kKartenzeichner));
    if (!zeichne)
        return std::string("Das Kartenmodul hat keine Funktion ") + kKartenzeichner + ".";
    if (!zeichne(&auftrag, &meldung) && meldung.empty())
        meldung = "Die Karte ließ sich nicht zeichnen.";
    return meldung;
}

} // namespace grosskreis
