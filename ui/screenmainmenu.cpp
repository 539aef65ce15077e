// MAIN MENU: five entries shown one at a time as two large words beside an icon.
#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/dispatch.h"
#include "ui/listcursor.h"
#include "ui/mainmenu.h"
#include "ui/screens.h"

namespace {

struct MenuEntry {
    const char* upper;
    const char* lower;
    uint8_t icon;
    Screen opens;
    void (*leaving)();  // run when the entry is opened, or null
};

constexpr MenuEntry ENTRIES[] = {
    {"EXIT", "MENU", iconExitMenu, ScreenMain, StoreSettings},
    {"FLIGHT", "LOG", iconFlightLog, ScreenFlightLogMenu, nullptr},
    {"DISPLAY", "SETUP", iconDisplaySetup, ScreenDisplaySetup, nullptr},
    {"HOBBS", "METER", iconClock, ScreenHobbsMenu, nullptr},
    {"RPM", "SETUP", iconSpiral, ScreenRpmSetup, nullptr},
};
constexpr uint8_t ENTRY_COUNT = sizeof ENTRIES / sizeof ENTRIES[0];
constexpr uint8_t LAST_ENTRY = ENTRY_COUNT - 1;

constexpr uint8_t WORD_CENTRE = 73;  // the middle of the columns between the icon and the track
constexpr uint8_t UPPER_TOP = 18;
constexpr uint8_t LOWER_TOP = 36;

// Every opened screen starts on its line 0 with Editing 0.
void Open(const MenuEntry& entry) {
    if (entry.leaving) entry.leaving();
    GoToLine(entry.opens, 0);
}

}  // namespace

const uint8_t ScreenMainMenuLastCursor = LAST_ENTRY;

void ReturnToMainMenu() {
    uint8_t entry = 0;
    while (entry < LAST_ENTRY && ENTRIES[entry].opens != State.CurrentScreen) ++entry;
    GoToLine(ScreenMainMenu, ENTRIES[entry].opens == State.CurrentScreen ? entry : 0);
}

// Nothing is inverse: the one entry on display is the selection. The entries do not wrap.
void ScreenMainMenu() {
    DrawTitleConst(" MAIN MENU ");
    DrawScrollIndicator(State.Cursor, ENTRY_COUNT);
    const MenuEntry* shown = State.Cursor < ENTRY_COUNT ? &ENTRIES[State.Cursor] : nullptr;
    if (shown) {
        LcdText8CentredConst(WORD_CENTRE, UPPER_TOP, shown->upper, doubleHeight, normal);
        LcdText8CentredConst(WORD_CENTRE, LOWER_TOP, shown->lower, doubleHeight, normal);
        LcdIcon(shown->icon);
    }
    const uint8_t key = TakeKey();
    if (key == keyPush) {
        if (shown) Open(*shown);
    } else {
        MoveCursor(key, LAST_ENTRY);
    }
}
