// The transition list: what the staleness test compares, so it holds nothing but the map.
#include "tools/screenmap/maptext.h"

#include "script/keynames.h"
#include "ui/screens.h"

namespace {

// Each line starts with '#'; the header is part of the list's text, so any edit here changes what
// the staleness test compares.
constexpr const char* HEADER =
    "# Where each key leads on each screen of the TQ-5: every key pressed on every screen, in\n"
    "# every state the keys reach from power-on, with the engine stopped and with it running "
    "above\n"
    "# the alarm RPM. One line per screen, key and the screen that follows. Made by\n"
    "# build/bin/screenmap; refresh it with `make docs`.\n";

}  // namespace

// An index past the registry yields "unregistered" rather than reading beyond it.
const char* ScreenIndexName(uint8_t index) {
    const auto screens = AllScreens();
    return index < screens.size() ? screens[index].name : "unregistered";
}

// Lines follow the order of map.transitions; nothing here sorts them. Example line: "A F1 -> B".
std::string TransitionList(const ScreenMap& map) {
    std::string text = HEADER;
    for (const Transition& t : map.transitions) {
        text += ScreenIndexName(t.from);
        text += ' ';
        text += KEY_NAMES[t.key].name;
        text += " -> ";
        text += ScreenIndexName(t.to);
        text += '\n';
    }
    return text;
}

// A screen counts as reached exactly when map.pictures holds an entry for its index.
std::vector<std::string> UnreachedScreens(const ScreenMap& map) {
    std::vector<std::string> names;
    const auto screens = AllScreens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (!map.pictures.contains(static_cast<uint8_t>(i))) names.emplace_back(screens[i].name);
    return names;
}
