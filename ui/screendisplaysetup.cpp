// DISP SETUP: the contrast screen and the backlight switch. Leaving it stores nothing; the main
// loop applies the backlight from the next cycle.
#include "core/state.h"
#include "ui/dispatch.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

constexpr const char* BACKLIGHT_WORDS[] = {"OFF", "ON"};

void OpenContrast() {
    OpenReturning(ScreenContrast, ScreenDisplaySetup, 0);
}

constexpr ListLine LINES[] = {
    DoneLine(),
    ActionLine("ADJ CONTRAST", OpenContrast),
    ToggleLine("BACKLIGHT: ", BACKLIGHT_WORDS, State.Backlight),
};

constexpr ListForm FORM{" DISP SETUP ", LINES, nullptr};

}  // namespace

const uint8_t ScreenDisplaySetupLastCursor = LastLineOf(FORM);

void ScreenDisplaySetup() {
    RunListScreen(FORM);
}
