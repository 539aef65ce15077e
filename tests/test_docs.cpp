// The documentation made from behaviour still shows what the program does: made afresh, the
// gallery matches the committed pictures frame for frame and its page line for line, and the
// screen map's transition list line for line. The tools' own failures are tested alongside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "png/lcdpng.h"
#include "tests/support/lcdtext.h"
#include "tests/test_script_run.h"
#include "ui/screens.h"

namespace fs = std::filesystem;

namespace {

// Committed documents are read from the docs folder of the source tree, whose path the build
// supplies as TQ5_SOURCE_DIR.
const fs::path DOCS = fs::path(TQ5_SOURCE_DIR) / "docs";
// Scale passed to ReadLcdPng for both the committed and the freshly made pictures, so both are
// read the same way.
constexpr int GALLERY_SCALE = 2;
// Appended to the failures that an out-of-date document causes, saying how to bring it up to date.
constexpr const char* REFRESH =
    "\nrefresh the documentation with `make docs`, look at the pictures, and commit them";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Equal texts, or the first line where they part.
::testing::AssertionResult SameText(const fs::path& committed, const std::string& fresh) {
    const std::string old = ReadText(committed);
    if (old == fresh) return ::testing::AssertionSuccess();
    std::istringstream a(old), b(fresh);
    std::string lineA, lineB;
    int line = 1;
    // Reads both texts in step and stops at the first pair of lines that differ, or when either
    // text runs out.
    for (; std::getline(a, lineA) && std::getline(b, lineB); ++line)
        if (lineA != lineB) break;
    // Equal lines here mean the texts agree as far as the shorter one goes, so the difference is
    // where one of them ends, and the message says so instead of quoting lines.
    if (lineA == lineB) lineA = lineB = "(the end of one of them)";
    return ::testing::AssertionFailure()
           << committed.string() << " is out of date; at line " << line << " it has\n  " << lineA
           << "\nwhere the program now makes\n  " << lineB << REFRESH;
}

// The same LCD frame in both pictures, whatever bytes the PNG encoder chose.
::testing::AssertionResult SameFrame(const fs::path& committed, const fs::path& fresh) {
    uint8_t old[LCD_BYTES], now[LCD_BYTES];
    std::string why;
    // The fresh picture is read first. If the tool made one that cannot be read, no refresh would
    // help, so that failure carries no REFRESH hint; a committed picture that cannot be read does
    // get the hint.
    if (!ReadLcdPng(fresh.c_str(), GALLERY_SCALE, now, why))
        return ::testing::AssertionFailure() << fresh.string() << ": " << why;
    if (!ReadLcdPng(committed.c_str(), GALLERY_SCALE, old, why))
        return ::testing::AssertionFailure() << committed.string() << ": " << why << REFRESH;
    int differ = 0;
    std::string first;
    // Counts every differing pixel but records only the first one's coordinates, since differ++ ==
    // 0 holds just once.
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x)
            if (LcdPixelLit(old, x, y) != LcdPixelLit(now, x, y) && differ++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << committed.string() << " is out of date: " << differ
           << " LCD pixels differ from what its script shows now, the first at " << first
           << "; now:\n"
           << LcdAsText(now) << REFRESH;
}

// Sorted names of the .png files directly in dir, so two folders compare equal whatever order the
// directory lists them in.
std::vector<std::string> PicturesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the gallery tool over the committed docs into a scratch out folder. It then checks that the
// tool made exactly the committed set of pictures, that each shows the same LCD frame, and that
// screens.md is the same.
TEST(Docs, TheGalleryShowsWhatItsScriptsReachNow) {
    ScriptDir dir;
    const ScriptRun run =
        dir.RunOther(TQ5_GALLERY_PATH, {DOCS.string(), (dir.path / "out").string()}, "");
    ASSERT_EQ(0, run.status) << run.err
                             << "every screen of the registry needs a script docs/gallery/NAME.tq5 "
                                "that ends on it"
                             << REFRESH;
    const std::vector<std::string> fresh = PicturesIn(dir.path / "out" / "gallery");
    EXPECT_EQ(PicturesIn(DOCS / "gallery"), fresh)
        << "every picture in docs/gallery comes from the script of its name" << REFRESH;
    for (const std::string& name : fresh)
        EXPECT_TRUE(SameFrame(DOCS / "gallery" / name, dir.path / "out" / "gallery" / name));
    EXPECT_TRUE(SameText(DOCS / "screens.md", ReadText(dir.path / "out" / "screens.md")));
}

// Given only the text path, the screen map tool writes the list of transitions, which must match
// the committed screen-map.txt line for line.
TEST(Docs, TheScreenMapListsWhereEveryKeyLeadsNow) {
    ScriptDir dir;
    const ScriptRun run = dir.RunOther(TQ5_SCREENMAP_PATH, {"map.txt"}, "");
    ASSERT_EQ(0, run.status) << run.err << "every screen of the registry must be reached by keys";
    EXPECT_TRUE(SameText(DOCS / "screen-map.txt", dir.Read("map.txt")));
}

// What the committed documents hold, screen by screen: a picture, a row on the page, and at least
// one key that leads away from it and one that leads to it (ScreenMain is where power-on starts).
TEST(Docs, EveryScreenIsInTheGalleryAndTheMap) {
    // Reads the committed files rather than making them afresh, so this test does not depend on
    // running either tool.
    const std::string page = ReadText(DOCS / "screens.md");
    const std::string map = ReadText(DOCS / "screen-map.txt");
    for (const ScreenEntry& entry : AllScreens()) {
        const std::string name = entry.name;
        EXPECT_TRUE(fs::exists(DOCS / "gallery" / (name + ".png"))) << name;
        EXPECT_NE(std::string::npos, page.find("](gallery/" + name + ".png)")) << name;
        EXPECT_NE(std::string::npos, map.find("\n" + name + " ")) << name << " leads nowhere";
        if (entry.screen != ScreenMain) {
            EXPECT_NE(std::string::npos, map.find("-> " + name + "\n")) << name << " is not led to";
        }
    }
}

// A gallery with one good script, one that ends elsewhere, one named after no screen and one that
// sets fields instead of pressing keys: the good one gets its picture and its row, the others are
// named, and so is every screen without a script.
// Every link between the README and the pages of docs/ and the folders' READMEs leads to a file
// that is there; a link to a heading needs the heading.
TEST(Docs, EveryLinkBetweenThePagesLeadsSomewhere) {
    // The pages checked are the top README, every .md directly in docs, and the README of each
    // top-level folder that has one.
    const fs::path root = TQ5_SOURCE_DIR;
    std::vector<fs::path> pages = {root / "README.md"};
    for (const auto& entry : fs::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") pages.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory() && fs::exists(entry.path() / "README.md"))
            pages.push_back(entry.path() / "README.md");
    int links = 0;
    for (const fs::path& page : pages) {
        std::ifstream in(page);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // Each "](" starts a Markdown link target running to the next ')'. Targets starting with
        // http or mailto: lead outside the source tree and are skipped.
        for (std::size_t at = text.find("]("); at != std::string::npos;
             at = text.find("](", at + 2)) {
            const std::size_t end = text.find(')', at);
            std::string target = text.substr(at + 2, end - at - 2);
            if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
            std::string anchor;
            // Text after '#' names a heading. An empty file part, as in (#usage), points into the
            // linking page itself; other targets are taken relative to that page's folder.
            if (const std::size_t hash = target.find('#'); hash != std::string::npos) {
                anchor = target.substr(hash + 1);
                target = target.substr(0, hash);
            }
            const fs::path file = target.empty() ? page : page.parent_path() / target;
            ++links;
            EXPECT_TRUE(fs::exists(file))
                << page.lexically_relative(root) << " links to " << target;
            if (anchor.empty() || !fs::exists(file)) continue;
            // A heading's anchor: its words in lower case joined by hyphens.
            std::ifstream linked(file);
            bool found = false;
            for (std::string line; std::getline(linked, line) && !found;) {
                if (line.rfind("#", 0) != 0) continue;
                std::string slug;
                // Builds the slug from the heading text after its leading '#' marks and spaces.
                // Letters and digits are lower-cased, spaces and hyphens become hyphens, and
                // anything else is dropped, so "## Key rules, in order" gives key-rules-in-order.
                for (char c : line.substr(line.find_first_not_of("# "))) {
                    if (std::isalnum(static_cast<unsigned char>(c)))
                        slug += static_cast<char>(std::tolower(c));
                    else if (c == ' ' || c == '-')
                        slug += '-';
                }
                found = slug == anchor;
            }
            EXPECT_TRUE(found) << page.lexically_relative(root) << " links to #" << anchor;
        }
    }
    // A floor on the number of links checked, so a scan that finds too few pages or links cannot
    // pass by checking next to nothing.
    EXPECT_GT(links, 40);
}

TEST(GalleryTool, NamesEveryScreenWithoutItsPicture) {
    ScriptDir dir;
    fs::create_directories(dir.path / "docs" / "gallery");
    std::ofstream(dir.path / "docs" / "gallery" / "ScreenMainMenu.tq5")
        << "# The menu on its third entry.\n# Keys: they move.\n#   Still the keys.\non\n"
           "key push\ncycle\nkey cw\ncycle   # FLIGHT LOG\nkey cw\ncycle\nslider 10\nwait 1s\n";
    std::ofstream(dir.path / "docs" / "gallery" / "ScreenMaxRpm.tq5") << "on\n";
    std::ofstream(dir.path / "docs" / "gallery" / "Nonsense.tq5") << "on\n";
    std::ofstream(dir.path / "docs" / "gallery" / "ScreenContrast.tq5")
        << "# Poked, not pressed.\non\nset Contrast 10\nset CurrentScreen ScreenContrast\n";
    const ScriptRun run = dir.RunOther(TQ5_GALLERY_PATH, {"docs", "out"}, "");
    // Status 1 reports bad scripts; it is distinct from the 2 the tool gives below for bad usage
    // or an output it cannot write.
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos,
              run.err.find("ScreenMaxRpm.tq5 did not end on ScreenMaxRpm with its picture"))
        << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Nonsense.tq5: its name is not a screen's name"))
        << run.err;
    EXPECT_NE(std::string::npos,
              run.err.find("ScreenContrast.tq5: line 3 sets a field; a picture is reached by keys"))
        << run.err;
    for (const ScreenEntry& entry : AllScreens()) {
        const std::string name = entry.name;
        // Every screen except the three given scripts here must be reported as having no script.
        const bool missing =
            name != "ScreenMainMenu" && name != "ScreenMaxRpm" && name != "ScreenContrast";
        EXPECT_EQ(missing, run.err.find(name + " has no script") != std::string::npos) << run.err;
    }

    EXPECT_EQ(std::vector<std::string>{"ScreenMainMenu.png"},
              PicturesIn(dir.path / "out" / "gallery"));
    uint8_t frame[LCD_BYTES];
    std::string why;
    ASSERT_TRUE(ReadLcdPng((dir.path / "out" / "gallery" / "ScreenMainMenu.png").c_str(),
                           GALLERY_SCALE, frame, why))
        << why;
    EXPECT_NE(std::string::npos, LcdAsText(frame).find("#"));  // the menu, drawn after its keys
    const std::string page = dir.Read("out/screens.md");
    // The row shows how the tool reads a script. The first comment line is the caption, and key
    // lines are joined by ·, leaving out on and cycle. A comment after cycle appears as → *FLIGHT
    // LOG*, and the comment lines after "Keys:" are joined into the last column.
    EXPECT_NE(std::string::npos,
              page.find("| ![ScreenMainMenu](gallery/ScreenMainMenu.png)<br>**ScreenMainMenu**: "
                        "The menu on its third entry. | `push` · `cw` → *FLIGHT LOG*; `cw` · "
                        "`slider 10` · `wait 1s` | they move. Still the keys. |\n"))
        << page;
    EXPECT_EQ(std::string::npos, page.find("ScreenMaxRpm.png")) << page;
}

// A single argument is bad usage and gives status 2. An output path that is a plain file leaves no
// way to make its gallery subfolder, which also gives 2.
TEST(GalleryTool, RefusesBadUsageAndAnOutputItCannotWrite) {
    ScriptDir dir;
    EXPECT_EQ(2, dir.RunOther(TQ5_GALLERY_PATH, {"docs"}, "").status);
    std::ofstream(dir.path / "file") << "not a directory";
    const ScriptRun run = dir.RunOther(TQ5_GALLERY_PATH, {DOCS.string(), "file"}, "");
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("gallery: cannot make file/gallery")) << run.err;
}

// With a second path the tool also draws the map with Graphviz. The text must still match the
// committed list, and the picture must start with the PNG signature.
TEST(ScreenMapTool, DrawsTheMapWithGraphviz) {
    ScriptDir dir;
    const ScriptRun run = dir.RunOther(TQ5_SCREENMAP_PATH, {"map.txt", "map.png"}, "");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ(ReadText(DOCS / "screen-map.txt"), dir.Read("map.txt"));
    const std::string png = dir.Read("map.png");
    EXPECT_EQ(0u, png.rfind("\x89PNG\r\n", 0)) << "not a PNG picture";
}

// Zero or three arguments are bad usage. An unwritable text path and an unwritable picture path
// each give 2, and the picture's message names the dot failure.
TEST(ScreenMapTool, RefusesBadUsageAndFilesItCannotWrite) {
    ScriptDir dir;
    EXPECT_EQ(2, dir.RunOther(TQ5_SCREENMAP_PATH, {}, "").status);
    EXPECT_EQ(2, dir.RunOther(TQ5_SCREENMAP_PATH, {"a", "b", "c"}, "").status);
    ScriptRun run = dir.RunOther(TQ5_SCREENMAP_PATH, {"no/such/dir/map.txt"}, "");
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("cannot write no/such/dir/map.txt")) << run.err;
    run = dir.RunOther(TQ5_SCREENMAP_PATH, {"map.txt", "no/such/dir/map.png"}, "");
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("cannot draw no/such/dir/map.png: dot failed"))
        << run.err;
}

}  // namespace
