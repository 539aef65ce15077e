// gallery: the picture of every screen, each taken where its script in DOCS/gallery ends, and the
// page that shows them.
// Usage: gallery DOCS OUT
// Runs every DOCS/gallery/NAME.tq5 with tq5-script and writes OUT/gallery/NAME.png and
// OUT/screens.md; OUT may be DOCS itself. NAME is a screen's name, or SCREEN-variant for a second
// picture of it.
// Exit status: 0 when every screen of the registry has its picture, 1 when a screen has no script
// or a script is misnamed, sets a field or does not end on its screen (named on standard error),
// 2 for bad usage or a file that cannot be read or written.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/gallery/galleryscript.h"
#include "tools/gallery/runshot.h"
#include "tools/gallery/screenspage.h"
#include "ui/screens.h"

namespace fs = std::filesystem;

namespace {

constexpr int EXIT_INCOMPLETE = 1;
constexpr int EXIT_FAILED = 2;

// The scripts in the registry's order, each screen's own picture before its variants.
std::vector<fs::path> ScriptsIn(const fs::path& dir) {
    std::vector<fs::path> scripts;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error))
        if (entry.path().extension() == ".tq5") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end(), [](const fs::path& a, const fs::path& b) {
        const std::string nameA = a.stem().string(), nameB = b.stem().string();
        const std::size_t screenA = ScreenIndex(ScreenNamed(nameA.substr(0, nameA.find('-'))));
        const std::size_t screenB = ScreenIndex(ScreenNamed(nameB.substr(0, nameB.find('-'))));
        return screenA != screenB ? screenA < screenB : nameA < nameB;
    });
    return scripts;
}

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return static_cast<bool>(in);
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gallery DOCS OUT\n");
        return EXIT_FAILED;
    }
    const fs::path scriptDir = fs::path(argv[1]) / "gallery";
    const fs::path out = argv[2];
    const fs::path pictureDir = out / "gallery";
    std::error_code error;
    const std::string tq5script =
        (fs::read_symlink("/proc/self/exe", error).parent_path() / "tq5-script").string();
    fs::create_directories(pictureDir, error);
    if (error) {
        std::fprintf(stderr, "gallery: cannot make %s\n", pictureDir.c_str());
        return EXIT_FAILED;
    }

    int status = 0;
    std::vector<GalleryScript> shown;
    for (const fs::path& path : ScriptsIn(scriptDir)) {
        std::string text, why;
        GalleryScript script;
        if (!ReadText(path, text)) {
            std::fprintf(stderr, "gallery: cannot read %s\n", path.c_str());
            return EXIT_FAILED;
        }
        if (!ParseGalleryScript(path.stem().string(), text, script, why)) {
            std::fprintf(stderr, "gallery: %s: %s\n", path.c_str(), why.c_str());
            status = EXIT_INCOMPLETE;
            continue;
        }
        const int ran = RunToShot(tq5script, text, script.screen, pictureDir.string(), script.name);
        if (ran != 0) {
            std::fprintf(stderr,
                         "gallery: %s did not end on %s with its picture (tq5-script: %s)\n",
                         path.c_str(), script.screen.c_str(),
                         ran < 0 ? "could not run" : ("status " + std::to_string(ran)).c_str());
            status = EXIT_INCOMPLETE;
            continue;
        }
        shown.push_back(script);
    }
    for (const ScreenEntry& entry : AllScreens()) {
        if (fs::exists(scriptDir / (std::string(entry.name) + ".tq5"))) continue;
        std::fprintf(stderr, "gallery: %s has no script %s.tq5 in %s\n", entry.name, entry.name,
                     scriptDir.c_str());
        status = EXIT_INCOMPLETE;
    }
    if (!WriteText(out / "screens.md", ScreensPage(shown))) {
        std::fprintf(stderr, "gallery: cannot write %s\n", (out / "screens.md").c_str());
        return EXIT_FAILED;
    }
    return status;
}
