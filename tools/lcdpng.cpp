// PNG writer for the display memory, through Qt's image classes.
#include "tools/lcdpng.h"

#include <QImage>

#include "shell/engine/lcdcolours.h"

bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES]) {
    if (scale < 1) return false;
    QImage image(LCD_WIDTH * scale, LCD_HEIGHT * scale, QImage::Format_RGB32);
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const bool lit = buffer[(y / 8) * LCD_WIDTH + x] & PixelMask[y % 8];
            const QRgb colour = 0xFF000000u | (lit ? LCD_LIT_RGB : LCD_UNLIT_RGB);
            for (int dy = 0; dy < scale; ++dy) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * scale + dy));
                for (int dx = 0; dx < scale; ++dx) line[x * scale + dx] = colour;
            }
        }
    }
    return image.save(path, "PNG");
}
