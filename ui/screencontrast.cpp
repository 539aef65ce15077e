// CONTRAST: a bar of the setting inside its frame; opened from the main display and DISP SETUP.
#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "ui/adjusthelp.h"
#include "ui/dispatch.h"
#include "ui/editors.h"
#include "ui/keys.h"
#include "ui/screens.h"

// Two columns per step, so 57 fills the frame's 114 columns. Every change key applies the
// contrast, also one that meets an end and changes nothing.
void ScreenContrast() {
    DrawTitleConst(" CONTRAST ");
    LcdFillRect(0, 15, static_cast<uint8_t>(2 * State.Contrast), 25, pxSet);
    LcdRect(0, 15, 113, 25, pxSet);
    DrawAdjustHelp(40, 8, {"CONTRAST"});

    const uint8_t key = TakeKey();
    if (key == keyPush) {
        GoToCursor(State.ReturnScreen, 1);  // back on DISP SETUP, ADJ CONTRAST is selected
        StoreSettings();
    } else if (IsTurnOrArrowKey(key)) {
        EditClamped(key, State.Contrast, CONTRAST_MAX);
        ApplyContrast();
    }
}
