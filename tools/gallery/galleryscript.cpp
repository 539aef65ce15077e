// Reading a gallery script's comment and route; the instrument itself runs it in tq5-script.
#include "tools/gallery/galleryscript.h"

#include <cctype>
#include <sstream>

#include "ui/screens.h"

namespace {

constexpr std::string_view KEYS_MARK = "Keys:";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void Append(std::string& text, const std::string& more) {
    if (more.empty()) return;
    if (!text.empty()) text += ' ';
    text += more;
}

bool PlainName(const std::string& name) {
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return !name.empty();
}

// `set` puts the instrument into a state directly, which may be one that no key sequence
// reaches: a gallery picture must show the instrument as it can be.
bool SetsAField(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command;
    words >> command;
    return command == "set";
}

// One line's step of the route, or nothing for lines that only look or check (cycle, expect,
// print, lcd, shot) and for the first power-on, which every script starts with; then the line's
// comment as a note.
void AddStep(std::vector<RouteStep>& route, bool& poweredOn, const std::string& line) {
    const std::size_t hash = line.find('#');
    std::istringstream words(line.substr(0, hash));
    std::string command, argument;
    words >> command >> argument;
    if (command == "on" && !poweredOn) {
        poweredOn = true;
    } else if (command == "on" || command == "off") {
        route.push_back({command == "on" ? "ON" : "OFF"});
    } else if (command == "key") {
        route.push_back({argument});
    } else if (command == "slider" || command == "wait") {
        route.push_back({command + " " + argument});
    } else if (command == "keyfast") {
        route.push_back({"KeyFast " + argument});
    }
    if (hash != std::string::npos && !command.empty()) {
        const std::string note = Trimmed(line.substr(hash + 1));
        if (!note.empty()) route.push_back({note, true});
    }
}

}  // namespace

bool ParseGalleryScript(const std::string& name, const std::string& text, GalleryScript& script,
                        std::string& why) {
    script = GalleryScript{};
    script.name = name;
    script.screen = name.substr(0, name.find('-'));
    if (!PlainName(name) || !ScreenNamed(script.screen)) {
        why = "its name is not a screen's name, with or without a -variant";
        return false;
    }
    std::istringstream in(text);
    bool opening = true, inKeys = false, poweredOn = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = Trimmed(line);
        if (SetsAField(trimmed)) {
            why = "line " + std::to_string(number) +
                  " sets a field; a picture is reached by keys, as a user reaches it";
            return false;
        }
        if (opening && !trimmed.empty() && trimmed[0] == '#') {
            std::string comment = Trimmed(trimmed.substr(1));
            if (comment.starts_with(KEYS_MARK)) {
                inKeys = true;
                comment = Trimmed(comment.substr(KEYS_MARK.size()));
            }
            Append(inKeys ? script.keys : script.shows, comment);
            continue;
        }
        opening = false;
        AddStep(script.route, poweredOn, trimmed);
    }
    return true;
}
