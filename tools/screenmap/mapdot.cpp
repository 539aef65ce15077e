// Drawing the screen map: thumbnails and a graph in a temporary directory, then dot.
#include "tools/screenmap/mapdot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "png/lcdpng.h"
#include "script/keynames.h"
#include "tools/htmltext.h"
#include "tools/screenmap/maptext.h"
#include "ui/screens.h"

// Handed to posix_spawnp, so dot runs with this process's environment, including the PATH that is
// searched to find it.
extern char** environ;

namespace {

// One thumbnail pixel per LCD pixel; AppendNode sizes each node's frame from this factor, as the
// LCD width or height times it plus 2.
constexpr int THUMBNAIL_SCALE = 1;

// Opens the digraph but does not close it: MapGraph appends the nodes, the arrows and the closing
// brace. The frame sizes in AppendNode are in points and rely on the dpi set here.
constexpr const char* GRAPH_HEAD =
    "digraph screens {\n"
    "  graph [dpi=72, rankdir=TB, nodesep=0.35, ranksep=0.7, fontname=\"DejaVu Sans\", "
    "fontsize=13,\n"
    "         labelloc=b, label=\"Keys that stay on a screen are not drawn; every key and where "
    "it leads: docs/screen-map.txt\"];\n"
    "  node [shape=plain, fontname=\"DejaVu Sans\", fontsize=12];\n"
    "  edge [fontname=\"DejaVu Sans\", fontsize=11, color=\"#505050\", arrowsize=0.7];\n";

// Used both to write each PNG in DrawScreenMap and to name it in the IMG SRC of AppendNode, so the
// two always agree.
std::string ThumbnailPath(const std::string& dir, uint8_t screen) {
    return dir + "/" + ScreenIndexName(screen) + ".png";
}

// Only reached screens get an IMG, since only they have a picture in the map and so a PNG on disk;
// an unreached screen gets a red name instead.
void AppendNode(std::string& graph, uint8_t screen, const std::string& thumbnails, bool reached) {
    const std::string name = ScreenIndexName(screen);
    graph += "  " + name + " [label=<";
    if (reached)
        // A frame of fixed size, one pixel round the thumbnail, so that a long name below does
        // not widen it; at 72 dpi a point is a pixel.
        graph += "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"1\"><TR><TD BORDER=\"1\" "
                 "FIXEDSIZE=\"TRUE\" WIDTH=\"" +
                 std::to_string(LCD_WIDTH * THUMBNAIL_SCALE + 2) + "\" HEIGHT=\"" +
                 std::to_string(LCD_HEIGHT * THUMBNAIL_SCALE + 2) + "\"><IMG SRC=\"" +
                 // a temporary directory's name is not ours to trust
                 HtmlText(ThumbnailPath(thumbnails, screen)) + "\"/></TD></TR><TR><TD>" + name +
                 "</TD></TR></TABLE>";
    else
        graph += "<FONT COLOR=\"red\">" + name + " (not reached)</FONT>";
    // Closes the HTML-like label opened with "label=<".
    graph += ">];\n";
}

// Runs dot on the graph; the exit status, or -1 when it could not be run.
int RunDot(const std::string& graphPath, const char* picturePath) {
    // The strings must outlive the spawn, because argv holds pointers into them; arg.data() yields
    // the non-const char* that posix_spawnp takes.
    std::vector<std::string> args{"dot", "-Tpng", "-o", picturePath, graphPath};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp looks up "dot" on PATH; a nonzero result means it never started, reported as
    // -1.
    if (posix_spawnp(&child, "dot", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A failed wait or a child ended by a signal is also -1, so the caller reports it as dot not
    // running.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// Emits a node for every registry index from 0 up, in registry order, whether or not it was
// reached.
std::string MapGraph(const ScreenMap& map, const std::string& thumbnails) {
    std::string graph = GRAPH_HEAD;
    const auto screens = AllScreens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const auto screen = static_cast<uint8_t>(i);
        AppendNode(graph, screen, thumbnails, map.pictures.contains(screen));
    }
    // Keyed by (from, to), so all keys between the same two screens share one arrow, and arrows
    // come out sorted by source, then target. Example: F1 and F2 both leading from A to B give one
    // arrow labelled "F1, F2".
    std::map<std::pair<uint8_t, uint8_t>, std::string> keys;  // one arrow per pair of screens
    for (const Transition& t : map.transitions) {
        // A key that stays on its screen gets no arrow.
        if (t.from == t.to) continue;
        std::string& label = keys[{t.from, t.to}];
        if (!label.empty()) label += ", ";
        label += KEY_NAMES[t.key].name;
    }
    for (const auto& [ends, label] : keys)
        graph += "  " + std::string(ScreenIndexName(ends.first)) + " -> " +
                 ScreenIndexName(ends.second) + " [label=\" " + label + " \"];\n";
    graph += "}\n";
    return graph;
}

bool DrawScreenMap(const ScreenMap& map, const char* picturePath, std::string& why) {
    // mkdtemp replaces the XXXXXX in place, so the name must sit in this writable string.
    std::string dir = (std::filesystem::temp_directory_path() / "screenmap-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        why = "cannot make a temporary directory";
        return false;
    }
    bool drawn = false;
    const std::string graphPath = dir + "/screens.gv";
    // Once one write fails, the && skips the remaining thumbnails.
    bool thumbnails = true;
    for (const auto& [screen, picture] : map.pictures)
        thumbnails = thumbnails &&
                     WriteLcdPng(ThumbnailPath(dir, screen).c_str(), THUMBNAIL_SCALE, picture.lcd);
    // The graph is written even after a failed thumbnail, and checking the stream after close also
    // catches a failed flush.
    std::ofstream graph(graphPath);
    graph << MapGraph(map, dir);
    graph.close();
    if (!thumbnails || !graph)
        why = "cannot write the thumbnails and the graph in " + dir;
    else if (const int status = RunDot(graphPath, picturePath); status != 0)
        why = status < 0 ? "cannot run dot (install graphviz: tools/deps.sh)"
                         : "dot failed with status " + std::to_string(status);
    else
        drawn = true;
    // Every path after mkdtemp reaches this cleanup; the error_code keeps a failed removal from
    // throwing or changing the result.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return drawn;
}
