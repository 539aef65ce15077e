// The LCD as text.
#include "script/lcdout.h"

void PrintLcd(std::FILE* out, const uint8_t (&lcd)[LCD_BYTES]) {
    char line[LCD_WIDTH + 1];
    line[LCD_WIDTH] = '\n';
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        for (int x = 0; x < LCD_WIDTH; ++x) line[x] = LcdPixelLit(lcd, x, y) ? '#' : '.';
        std::fwrite(line, 1, sizeof line, out);
    }
}
