// Display memory and primitives; every point goes through LcdPutPixel, which drops outside ones.
#include "lcd/lcd.h"

#include <cstring>

uint8_t LcdBuffer[LCD_BYTES];

namespace {
bool Outside(uint8_t x, uint8_t y) {
    return x >= LCD_WIDTH || y >= LCD_HEIGHT;
}
uint8_t& ByteOf(uint8_t x, uint8_t y) {
    return LcdBuffer[(y / 8) * LCD_WIDTH + x];
}
int32_t AbsInt(int32_t v) {
    return v < 0 ? -v : v;
}
}  // namespace

void LcdClear() {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
}

uint8_t LcdGetPixel(uint8_t x, uint8_t y) {
    if (Outside(x, y)) return 0;
    return LcdPixelLit(LcdBuffer, x, y) ? 1 : 0;
}

void LcdPutPixel(uint8_t x, uint8_t y, uint8_t mode) {
    if (Outside(x, y)) return;
    uint8_t& b = ByteOf(x, y);
    const uint8_t m = PixelMask[y % 8];
    switch (mode) {
    case pxClear:
        b &= static_cast<uint8_t>(~m);
        break;
    case pxSet:
        b |= m;
        break;
    case pxToggle:
        if (LcdGetPixel(x, y))
            b &= static_cast<uint8_t>(~m);
        else
            b |= m;
        break;
    default:
        break;
    }
}

// Bresenham whose diagonal step needs a strictly positive decision, so ties stay on the major axis.
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode) {
    const int32_t dx = AbsInt(x1 - x0), dy = AbsInt(y1 - y0);
    const int32_t sx = x0 > x1 ? -1 : 1, sy = y0 > y1 ? -1 : 1;
    int32_t x = x0, y = y0;
    // The low 8 bits of each coordinate are plotted, so -1 arrives as 255 and is dropped.
    auto plot = [&] { LcdPutPixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y), mode); };
    if (dx >= dy) {
        int32_t d = 2 * dy - dx;
        const int32_t straight = 2 * dy, diagonal = 2 * dy - 2 * dx;
        for (int32_t i = 0; i <= dx; ++i) {
            plot();
            if (d > 0) {
                x += sx, y += sy, d += diagonal;
            } else {
                x += sx, d += straight;
            }
        }
    } else {
        int32_t d = 2 * dx - dy;
        const int32_t straight = 2 * dx, diagonal = 2 * dx - 2 * dy;
        for (int32_t i = 0; i <= dy; ++i) {
            plot();
            if (d > 0) {
                x += sx, y += sy, d += diagonal;
            } else {
                y += sy, d += straight;
            }
        }
    }
}

void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    LcdLine(x0, y0, x0, y1, mode);
    LcdLine(x0, y0, x1, y0, mode);
    LcdLine(x1, y0, x1, y1, mode);
    LcdLine(x0, y1, x1, y1, mode);
}

void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    for (uint8_t x = x0; x < x1; ++x) LcdLine(x, y0, x, y1, mode);
}
