// The adjust screens' help lines, in the 8x8 font whose braces and tilde are the key symbols.
#include "ui/adjusthelp.h"

#include "lcd/lcd.h"
#include "lcd/text.h"

void DrawAdjustHelp(uint8_t top, uint8_t spacing, std::initializer_list<const char*> what) {
    uint8_t y = top;
    for (const char* line : {"USE { } OR ~", "TO ADJUST THE"}) {
        LcdText8CentredConst(LCD_CENTRE_COLUMN, y, line, single, normal);
        y = static_cast<uint8_t>(y + spacing);
    }
    for (const char* line : what) {
        LcdText8CentredConst(LCD_CENTRE_COLUMN, y, line, single, normal);
        y = static_cast<uint8_t>(y + spacing);
    }
}
