// The panel reads the contrast setting only when ApplyContrast is called, as the real driver chip
// would: a setting written by other means shows from the next call of the hook.
#include "engine/lcdpanel.h"

#include "core/state.h"

namespace {

uint8_t contrast = LCD_CONTRAST_FACTORY;
bool backlight = true;

}  // namespace

void PanelHookCalled(Hook hook) {
    switch (hook) {
    case Hook::ApplyContrast:
        contrast = State.Contrast;
        break;
    case Hook::BacklightOn:
        backlight = true;
        break;
    case Hook::BacklightOff:
        backlight = false;
        break;
    default:
        break;
    }
}

LcdColours LcdPanelColours() {
    return LcdColoursFor(contrast, backlight);
}

void ResetLcdPanel() {
    contrast = LCD_CONTRAST_FACTORY;
    backlight = true;
}
