// SPDX-License-Identifier: GPL-3.0-or-later
// Replays stored inputs through a fuzz target without libFuzzer, so the
// normal and the sanitizer builds compile every target with the compiler
// they use and run its seed corpus as an ordinary test. Arguments are
// files or folders (every regular file in them, in name order). A target
// aborts on a finding; this program fails when an input cannot be read or
// nothing was given to replay.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> eingaben(int argc, char** argv)
{
    std::vector<fs::path> alle;
    for (int i = 1; i < argc; ++i) {
        const fs::path pfad(argv[i]);
        std::error_code fehler;
        if (!fs::is_directory(pfad, fehler)) {
            alle.push_back(pfad);
            continue;
        }
        std::vector<fs::path> darin;
        for (const auto& eintrag : fs::directory_iterator(pfad, fehler))
            if (eintrag.is_regular_file())
                darin.push_back(eintrag.path());
        std::sort(darin.begin(), darin.end());
        alle.insert(alle.end(), darin.begin(), darin.end());
    }
    return alle;
}

bool lies(const fs::path& pfad, std::vector<char>& bytes)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open())
        return false;
    bytes.assign(std::istreambuf_iterator<char>(datei), {});
    return !datei.bad();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<fs::path> alle = eingaben(argc, argv);
    if (alle.empty()) {
        std::fprintf(stderr, "Keine Eingaben zum Wiederholen\n");
        return 2;
    }
    for (const fs::path& pfad : alle) {
        std::vector<char> bytes;
        if (!lies(pfad, bytes)) {
            std::fprintf(stderr, "Nicht lesbar: %s\n", pfad.c_str());
            return 2;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu Eingaben wiederholt\n", alle.size());
    return 0;
}
