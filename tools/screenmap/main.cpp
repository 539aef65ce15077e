// screenmap: explores the instrument from power-on, pressing every key on every screen in every
// state the keys reach, and writes where each key leads as a list and, given a second path, as a
// picture drawn by Graphviz.
// Usage: screenmap LIST.txt [PICTURE.png]
// Exit status: 0 when every screen of the registry was reached, 1 when one was not (named on
// standard error), 2 for bad usage or a file that cannot be written or drawn.
#include <cstdio>
#include <string>

#include "tools/screenmap/explorer.h"
#include "tools/screenmap/mapdot.h"
#include "tools/screenmap/maptext.h"

namespace {

constexpr int EXIT_UNREACHED = 1;
constexpr int EXIT_FAILED = 2;

// Writes the whole text and closes the file; false when any of it failed.
bool WriteText(std::FILE* file, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: screenmap LIST.txt [PICTURE.png]\n");
        return EXIT_FAILED;
    }
    // Opened before the exploration, so that a list that cannot be written fails at once.
    std::FILE* list = std::fopen(argv[1], "wb");
    if (!list) {
        std::fprintf(stderr, "screenmap: cannot write %s\n", argv[1]);
        return EXIT_FAILED;
    }
    const ScreenMap map = ExploreScreens();
    if (!WriteText(list, TransitionList(map))) {
        std::fprintf(stderr, "screenmap: cannot write %s\n", argv[1]);
        return EXIT_FAILED;
    }
    if (argc == 3) {
        std::string why;
        if (!DrawScreenMap(map, argv[2], why)) {
            std::fprintf(stderr, "screenmap: cannot draw %s: %s\n", argv[2], why.c_str());
            return EXIT_FAILED;
        }
    }
    std::printf("screenmap: %zu transitions among %zu screens, from %llu states\n",
                map.transitions.size(), map.pictures.size(),
                static_cast<unsigned long long>(map.states));
    const std::vector<std::string> unreached = UnreachedScreens(map);
    for (const std::string& name : unreached)
        std::fprintf(stderr, "screenmap: %s was not reached from power-on\n", name.c_str());
    return unreached.empty() ? 0 : EXIT_UNREACHED;
}
