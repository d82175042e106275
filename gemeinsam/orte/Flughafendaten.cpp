// SPDX-License-Identifier: GPL-3.0-or-later
#include "Flughafendaten.h"

// The assembler copies the file (GROSSKREIS_FLUGHAFENDATEI, its full path
// as a string from CMake) into the read-only data between two symbols.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".type grosskreis_flughaefen_anfang, @object\n"
    "grosskreis_flughaefen_anfang:\n"
    ".incbin \"" GROSSKREIS_FLUGHAFENDATEI "\"\n"
    "grosskreis_flughaefen_ende:\n"
    ".popsection\n");

extern "C" const char grosskreis_flughaefen_anfang[];
extern "C" const char grosskreis_flughaefen_ende[];

namespace grosskreis {

std::string_view flughafendaten()
{
    return {grosskreis_flughaefen_anfang,
            static_cast<std::size_t>(grosskreis_flughaefen_ende - grosskreis_flughaefen_anfang)};
}

} // namespace grosskreis
