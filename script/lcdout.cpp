// The LCD as text.
#include "script/lcdout.h"

namespace {

bool Lit(const uint8_t (&lcd)[LCD_BYTES], int x, int y) {
    return (lcd[(y / 8) * LCD_WIDTH + x] & PixelMask[y % 8]) != 0;
}

}  // namespace

void PrintLcd(std::FILE* out, const uint8_t (&lcd)[LCD_BYTES]) {
    char line[LCD_WIDTH + 1];
    line[LCD_WIDTH] = '\n';
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        for (int x = 0; x < LCD_WIDTH; ++x) line[x] = Lit(lcd, x, y) ? '#' : '.';
        std::fwrite(line, 1, sizeof line, out);
    }
}
