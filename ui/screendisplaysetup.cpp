// DISP SETUP: the contrast screen and the backlight switch. Leaving it stores nothing; the main
// loop applies the backlight from the next cycle.
#include "core/state.h"
#include "lcd/furniture.h"
#include "ui/editors.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

constexpr const char* BACKLIGHT_WORDS[] = {"OFF", "ON"};

void OpenContrast() {
    State.Cursor = 0;
    State.ReturnScreen = ScreenDisplaySetup;
    State.CurrentScreen = ScreenContrast;
}

constexpr ListLine LINES[] = {
    DoneLine(),
    ActionLine("ADJ CONTRAST", OpenContrast),
    ValueLine(
        [](uint8_t line) {
            DrawMenuRowConst(line, "BACKLIGHT: ", BACKLIGHT_WORDS[State.Backlight != 0]);
        },
        [](uint8_t key) { EditToggle(key, State.Backlight); }),
};

constexpr ListForm FORM{" DISP SETUP ", LINES, nullptr};

}  // namespace

void ScreenDisplaySetup() {
    RunListScreen(FORM);
}
