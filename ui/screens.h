// Every screen of the instrument, declared from the registry, and the dispatcher's idle return.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "core/screen.h"
#include "ui/screenlist.h"

#define TQ5_DECLARE_SCREEN(name, lastCursor) void name();
TQ5_SCREENS(TQ5_DECLARE_SCREEN)
#undef TQ5_DECLARE_SCREEN

// The registry's mark for a screen that selects nothing with Cursor.
constexpr uint8_t anyCursor = 255;

struct ScreenEntry {
    Screen screen;
    const char* name;    // the routine's own name, "ScreenMain" ...
    uint8_t lastCursor;  // the highest Cursor it selects with, or anyCursor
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
