// The registry as a table: each screen with its name, for the script driver, tools and tests.
#include "ui/screens.h"

#include <iterator>

namespace {

#define TQ5_LAST_CURSOR_selects(name) &name##LastCursor
#define TQ5_LAST_CURSOR_selectsNothing(name) nullptr
// Each registry line becomes its routine, its name as a string literal, and either the address of
// NameLastCursor or nullptr, chosen by pasting its cursor word onto TQ5_LAST_CURSOR_.
#define TQ5_SCREEN_ENTRY(name, cursor) {name, #name, TQ5_LAST_CURSOR_##cursor(name)},
constexpr ScreenEntry SCREENS[] = {TQ5_SCREENS(TQ5_SCREEN_ENTRY)};
#undef TQ5_SCREEN_ENTRY
#undef TQ5_LAST_CURSOR_selects
#undef TQ5_LAST_CURSOR_selectsNothing

}  // namespace

std::span<const ScreenEntry> AllScreens() {
    return SCREENS;
}

// A linear search in registry order. A screen not found, nullptr included, gives
// std::size(SCREENS), which ScreenName turns into nullptr.
std::size_t ScreenIndex(Screen screen) {
    std::size_t index = 0;
    while (index < std::size(SCREENS) && SCREENS[index].screen != screen) ++index;
    return index;
}

const char* ScreenName(Screen screen) {
    const std::size_t index = ScreenIndex(screen);
    return index < std::size(SCREENS) ? SCREENS[index].name : nullptr;
}

// The name must match the routine's name exactly: "ScreenMain" finds it, "main" gives nullptr.
Screen ScreenNamed(std::string_view name) {
    for (const ScreenEntry& entry : SCREENS)
        if (name == entry.name) return entry.screen;
    return nullptr;
}
