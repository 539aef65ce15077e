// Screen names for the script driver and for test messages.
#include "ui/screens.h"

namespace {

struct NamedScreen {
    Screen screen;
    const char* name;
};

constexpr NamedScreen SCREEN_NAMES[] = {
    {ScreenMain, "ScreenMain"},
    {ScreenMaxRpm, "ScreenMaxRpm"},
    {ScreenFlightStartStop, "ScreenFlightStartStop"},
    {ScreenMainMenu, "ScreenMainMenu"},
    {ScreenContrast, "ScreenContrast"},
    {ScreenDone, "ScreenDone"},
};

}  // namespace

const char* ScreenName(Screen screen) {
    if (!screen) return nullptr;
    for (const auto& named : SCREEN_NAMES)
        if (named.screen == screen) return named.name;
    return nullptr;
}
