// The registry as a table: each screen with its name, for the script driver, tools and tests.
#include "ui/screens.h"

namespace {

#define TQ5_SCREEN_ENTRY(name, lastCursor) {name, #name, lastCursor},
constexpr ScreenEntry SCREENS[] = {TQ5_SCREENS(TQ5_SCREEN_ENTRY)};
#undef TQ5_SCREEN_ENTRY

}  // namespace

std::span<const ScreenEntry> AllScreens() {
    return SCREENS;
}

const char* ScreenName(Screen screen) {
    if (!screen) return nullptr;
    for (const ScreenEntry& entry : SCREENS)
        if (entry.screen == screen) return entry.name;
    return nullptr;
}

Screen ScreenNamed(std::string_view name) {
    for (const ScreenEntry& entry : SCREENS)
        if (name == entry.name) return entry.screen;
    return nullptr;
}
