// Display memory of the 114 x 64 LCD and the primitives everything is drawn with.
#pragma once
#include <cstdint>

constexpr int LCD_WIDTH = 114;
constexpr int LCD_HEIGHT = 64;
// The column that centred texts are centred on: 57, the first of the right half of the display.
constexpr uint8_t LCD_CENTRE_COLUMN = LCD_WIDTH / 2;
constexpr int LCD_PAGES = 8;
constexpr int LCD_BYTES = LCD_PAGES * LCD_WIDTH;

// Eight pages of eight rows, one byte per column; bit 0 is the top row of a page, 1 is lit.
extern uint8_t LcdBuffer[LCD_BYTES];

constexpr uint8_t PixelMask[8] = {1, 2, 4, 8, 16, 32, 64, 128};

// Whether pixel (x, y) of a picture in the display memory's layout is lit; no bounds test.
constexpr bool LcdPixelLit(const uint8_t (&buffer)[LCD_BYTES], int x, int y) {
    return (buffer[(y / 8) * LCD_WIDTH + x] & PixelMask[y % 8]) != 0;
}

// Lights pixel (x, y) of such a picture, as a picture read back from a file is built; no bounds
// test.
constexpr void LcdLightPixel(uint8_t (&buffer)[LCD_BYTES], int x, int y) {
    buffer[(y / 8) * LCD_WIDTH + x] |= PixelMask[y % 8];
}

// Any other value draws nothing.
enum PixelMode : uint8_t { pxClear = 0, pxSet = 1, pxToggle = 2 };

void LcdClear();
uint8_t LcdGetPixel(uint8_t x, uint8_t y);
void LcdPutPixel(uint8_t x, uint8_t y, uint8_t mode);
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode);
void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode);
void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode);
