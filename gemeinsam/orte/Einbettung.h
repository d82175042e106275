// SPDX-License-Identifier: GPL-3.0-or-later
// A data file built into the program as it is: the assembler copies it into
// the read-only data, so that the command line and the fuzz build have it
// too, and nothing of it is read before it is asked for.
#pragma once

#include <cstddef>
#include <string_view>

// Copies the file at `pfad` (a string literal, its full path) between the
// symbols grosskreis_<name>_anfang and grosskreis_<name>_ende; at namespace
// scope, once per name.
#define GROSSKREIS_DATEI_EINBAUEN(name, pfad)                                                                \
    asm(".pushsection .rodata\n"                                                                             \
        ".balign 16\n"                                                                                       \
        ".type grosskreis_" #name "_anfang, @object\n"                                                       \
        "grosskreis_" #name "_anfang:\n"                                                                     \
        ".incbin \"" pfad "\"\n"                                                                             \
        "grosskreis_" #name "_ende:\n"                                                                       \
        ".popsection\n");                                                                                    \
    extern "C" const char grosskreis_##name##_anfang[];                                                      \
    extern "C" const char grosskreis_##name##_ende[]

// The bytes of the file built in as `name`.
#define GROSSKREIS_EINGEBAUTE_DATEI(name)                                                                    \
    std::string_view(grosskreis_##name##_anfang,                                                             \
                     static_cast<std::size_t>(grosskreis_##name##_ende - grosskreis_##name##_anfang))
