// Interim main menu and contrast screens: title only, and keyPush leaves as the full screens do.
// They stand until the menu screens are written.
#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

// The EXIT MENU entry, the one the menu opens on.
void MainMenuKey(uint8_t key) {
    if (key != keyPush) return;
    State.CurrentScreen = ScreenMain;
    StoreSettings();
    State.Cursor = 0;
    State.Editing = 0;
}

void ContrastKey(uint8_t key) {
    if (key != keyPush) return;
    State.Cursor = 1;
    State.CurrentScreen = State.ReturnScreen;
    StoreSettings();
}

}  // namespace

void ScreenMainMenu() {
    DrawTitleConst(" MAIN MENU ");
    HandlePendingKey(MainMenuKey);
}

void ScreenContrast() {
    DrawTitleConst(" CONTRAST ");
    HandlePendingKey(ContrastKey);
}
