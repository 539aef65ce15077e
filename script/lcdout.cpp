// The LCD as text.
#include "script/lcdout.h"

#include "engine/readout.h"

// The row buffer goes out whole, sizeof row bytes, with no separator added between rows.
void PrintLcd(std::FILE* out, const uint8_t (&lcd)[LCD_BYTES]) {
    LcdRowText row;
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        LcdRow(lcd, y, row);
        std::fwrite(row, 1, sizeof row, out);
    }
}
