// Every screen of the instrument, declared from the registry, and the dispatcher's idle return.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/screen.h"
#include "ui/screenlist.h"

#define TQ5_LAST_CURSOR_selects(name) extern const uint8_t name##LastCursor;
#define TQ5_LAST_CURSOR_selectsNothing(name)
#define TQ5_DECLARE_SCREEN(name, cursor)                                                           \
    void name();                                                                                   \
    TQ5_LAST_CURSOR_##cursor(name)
TQ5_SCREENS(TQ5_DECLARE_SCREEN)
#undef TQ5_DECLARE_SCREEN
#undef TQ5_LAST_CURSOR_selects
#undef TQ5_LAST_CURSOR_selectsNothing

struct ScreenEntry {
    Screen screen;
    const char* name;  // the routine's own name, "ScreenMain" ...
    // The highest Cursor it selects with, from the screen's own table; nullptr where it selects
    // nothing.
    const uint8_t* lastCursor;
};

// Every screen of the registry, in its order.
std::span<const ScreenEntry> AllScreens();

// The screen's place in the registry, or the registry's size for no screen or one outside it.
std::size_t ScreenIndex(Screen screen);
// The screen's own name, or nullptr for no screen or one outside the registry.
const char* ScreenName(Screen screen);
// The screen of that name, or nullptr.
Screen ScreenNamed(std::string_view name);

// After 30 instrument seconds without a key any screen but ScreenMain gives way to it.
void IdleReturn();
