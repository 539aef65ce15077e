// The page of screens, made from the gallery scripts so that it cannot tell another story.
#include "tools/gallery/screenspage.h"

namespace {

// The page's fixed Markdown head. It ends with the table's header and delimiter rows, so
// ScreensPage only has to append one row per script after it.
constexpr const char* PAGE_HEAD =
    "<!-- Made by build/bin/gallery from the scripts in docs/gallery; refresh it with `make "
    "docs`. -->\n"
    "# The screens of the TQ-5\n"
    "\n"
    "Every screen of the instrument, as the simulator's window paints its LCD (twice its size). "
    "Each\n"
    "picture is taken by the `tq5-script` script of the same name in `docs/gallery/`, which "
    "powers the\n"
    "instrument on and presses the keys a user would; the route in the table is that script's, "
    "with\n"
    "its notes in italics.\n"
    "\n"
    "Keys: `push` presses the knob, `cw` and `ccw` turn it clockwise and anticlockwise, `f1` is "
    "the left\n"
    "button (up arrow) and `f2` the right one (down arrow). `slider N` moves the pulse slider "
    "(2250 is\n"
    "45000 RPM at the factory's 6.00 pulses per revolution) and `wait` lets time pass. After 30\n"
    "seconds without a key every screen gives way to the main display.\n"
    "\n"
    "How the screens lead to each other: [the screen map](screen-map.png), and every key as a "
    "list in\n"
    "[screen-map.txt](screen-map.txt).\n"
    "\n"
    "| Screen | How to get there | What its keys do |\n"
    "|---|---|---|\n";

// Table cells take no line breaks and no bars.
std::string Cell(const std::string& text) {
    // Bars become "\|" and line breaks become spaces, so a text stays inside one cell of one row.
    // For example, "a|b" then a newline then "c" becomes "a\|b c".
    std::string out;
    for (const char c : text) {
        if (c == '|')
            out += "\\|";
        else
            out += c == '\n' ? ' ' : c;
    }
    return out;
}

}  // namespace

// The table's middle column. An empty route reads "power on". A note starts a new group: the key
// after it is joined with "; " rather than " · ". So push, cw, cw, cw, then the note "HOBBS
// METER", then cw gives "`push` · `cw` ×3 → *HOBBS METER*; `cw`".
std::string RouteText(const std::vector<RouteStep>& route) {
    if (route.empty()) return "power on";
    std::string text;
    bool afterNote = false;
    for (std::size_t i = 0; i < route.size();) {
        // A note is never folded into a run. It goes through Cell because it may hold bars or line
        // breaks; key names go in as they are.
        if (route[i].note) {
            text += " → *" + Cell(route[i].text) + "*";
            afterNote = true;
            ++i;
            continue;
        }
        // Counts the steps right after this one that RouteStep's == calls equal, so three `cw` in
        // a row are written once as `cw` ×3.
        std::size_t run = 1;
        while (i + run < route.size() && route[i + run] == route[i]) ++run;
        if (!text.empty()) text += afterNote ? "; " : " · ";
        text += "`" + route[i].text + "`";
        if (run > 1) text += " ×" + std::to_string(run);
        afterNote = false;
        i += run;
    }
    return text;
}

// Each row puts the picture and the bold screen name, with ": " and the `shows` text only when
// that text is not empty. Then come the route and the keys, in the order the scripts are given.
std::string ScreensPage(const std::vector<GalleryScript>& scripts) {
    std::string page = PAGE_HEAD;
    for (const GalleryScript& s : scripts) {
        page += "| ![" + s.name + "](gallery/" + s.name + ".png)<br>**" + s.screen + "**";
        if (!s.shows.empty()) page += ": " + Cell(s.shows);
        page += " | " + RouteText(s.route) + " | " + Cell(s.keys) + " |\n";
    }
    return page;
}
