// A gallery script: the keys that bring one screen into the state its picture shows, with the
// words that go with the picture in its opening comment.
#pragma once
#include <string>
#include <vector>

// One step of the route: a key, a slider move, a wait, ..., or a note that says what the steps
// before it reached (the comment at the end of a script line).
struct RouteStep {
    std::string text;
    bool note = false;
    bool operator==(const RouteStep&) const = default;
};

struct GalleryScript {
    std::string name;              // the file's name without .tq5: the screen's, or SCREEN-variant
    std::string screen;            // the screen the script ends on
    std::string shows;             // the opening comment: what the picture shows
    std::string keys;              // the comment after "Keys:": what the screen's keys do
    std::vector<RouteStep> route;  // how to get there: keys, slider moves and waits, in order
};

// Reads the script named `name` (its file's name without .tq5); false, with the reason in `why`,
// when the name is not a screen's name with an optional "-variant" of letters and digits, or
// when the script sets a field instead of pressing keys.
bool ParseGalleryScript(const std::string& name, const std::string& text, GalleryScript& script,
                        std::string& why);
