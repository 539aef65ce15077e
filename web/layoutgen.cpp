// Writes the page's layout from the controls' table at build time: controls.css, each control at
// its place in the form, and index.html from its template, each {{ROLE.WHAT}} filled in with the
// control's caption, tooltip or key, the slider's range and the RPM field's start, the face's
// keyboard keys, or the entries of the runs' and the speeds' lists. One table, two front ends.
//
// Usage: layoutgen TEMPLATE INDEX.html CONTROLS.css   (run under node by the page's build)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/bundledruns.h"
#include "engine/controls.h"
#include "engine/facekeys.h"
#include "engine/instrument.h"
#include "engine/rpmfield.h"
#include "engine/timespeed.h"

namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The LCD picture is sized by the page itself, to whole device pixels; the panel's border places
// it.
std::string Css() {
    std::ostringstream css;
    css << "/* Made from the controls' table (engine/controls.h) by the page's build. */\n"
        << "#form { width: " << FORM_WIDTH << "px; height: " << FORM_HEIGHT
        << "px; --face-size: " << PlaceOf(Control::face).rect.width << "; }\n";
    // The place also as bare numbers, for a layout that scales the face and what lies on it.
    for (const ControlPlace& place : CONTROLS) {
        if (place.control == Control::lcd) continue;
        const ControlRect& r = place.rect;
        css << "[data-control=\"" << place.id << "\"] { left: " << r.x << "px; top: " << r.y
            << "px; width: " << r.width << "px; height: " << r.height << "px; --x: " << r.x
            << "; --y: " << r.y << "; --w: " << r.width << "; --h: " << r.height << "; }\n";
    }
    return css.str();
}

// The lists' entries: the bundled runs by name, the speeds with the default chosen.
std::string RunOptions() {
    std::string options;
    for (const BundledRun& run : BUNDLED_RUNS)
        options +=
            "<option value=\"" + Escaped(run.name) + "\">" + Escaped(run.title) + "</option>";
    return options;
}

std::string SpeedOptions() {
    std::string options;
    for (const TimeSpeed& speed : TIME_SPEEDS)
        options += "<option value=\"" + std::to_string(speed.times) + "\"" +
                   (speed.times == TIME_SPEED_DEFAULT ? " selected" : "") + ">" +
                   Escaped(speed.caption) + "</option>";
    return options;
}

// The face's keys as a JSON object, the keyboard's key name to the instrument's key: page.js
// reads it from the face.
std::string FaceKeys() {
    std::string keys = "{";
    for (const FaceKey& k : FACE_KEYS)
        keys += std::string(keys.size() > 1 ? "," : "") + "\"" + k.code + "\":" +
                std::to_string(k.key);
    return Escaped(keys + "}");
}

// The value of ROLE.WHAT, or false for a name the table does not have.
bool Value(std::string_view name, std::string& value) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view role = name.substr(0, dot);
    const std::string_view what = name.substr(dot + 1);
    if (what == "options" && (role == "runs" || role == "speed")) {
        value = role == "runs" ? RunOptions() : SpeedOptions();
        return true;
    }
    if (role == "play" && what == "pause") {
        value = Escaped(PAUSE_CAPTION);
        return true;
    }
    if (role == "slider" && what == "max") {
        value = std::to_string(SLIDER_MAX);
        return true;
    }
    if (role == "slider" && what == "start") {
        value = std::to_string(SLIDER_START);
        return true;
    }
    if (role == "rpm" && what == "start") {
        value = std::to_string(RpmOfPulses(SLIDER_START));
        return true;
    }
    if (role == "face" && what == "keys") {
        value = FaceKeys();
        return true;
    }
    for (const ControlPlace& place : CONTROLS) {
        if (role != place.id) continue;
        // A tooltip with the keyboard's keys of its control, as the window shows it.
        char hint[CONTROL_HINT_SIZE];
        ControlHintText(place, hint);
        const char* text = what == "caption" ? place.caption
                           : what == "hint"  ? (hint[0] ? hint : nullptr)
                                             : nullptr;
        if (text) {
            value = Escaped(text);
            return true;
        }
        if (what == "key" && place.key != keyNone) {
            value = std::to_string(place.key);
            return true;
        }
    }
    return false;
}

bool Fill(const std::string& page, std::string& out, std::string& why) {
    std::size_t at = 0;
    for (std::size_t open; (open = page.find("{{", at)) != std::string::npos;) {
        const std::size_t close = page.find("}}", open);
        if (close == std::string::npos) {
            why = "an unclosed {{";
            return false;
        }
        std::string value;
        const std::string name = page.substr(open + 2, close - open - 2);
        if (!Value(name, value)) {
            why = "no value for {{" + name + "}}";
            return false;
        }
        out += page.substr(at, open - at) + value;
        at = close + 2;
    }
    out += page.substr(at);
    return true;
}

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: layoutgen TEMPLATE INDEX.html CONTROLS.css\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "layoutgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string filled, why;
    if (!Fill(page.str(), filled, why)) {
        std::fprintf(stderr, "layoutgen: %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    if (!Write(argv[2], filled) || !Write(argv[3], Css())) {
        std::fprintf(stderr, "layoutgen: cannot write the page's files\n");
        return 1;
    }
    return 0;
}
