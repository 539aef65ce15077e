// The LCD presenter: paints the display memory into the LCD picture, every pixel as a 2 x 2
// block.
#pragma once
#include <QImage>
#include <array>

#include "lcd/lcd.h"
#include "engine/lcdcolours.h"

constexpr int LCD_IMAGE_WIDTH = 229;
constexpr int LCD_IMAGE_HEIGHT = 133;

// The LCD picture as first created: the panel's colour, which the unpainted strip keeps.
QImage NewLcdImage();

// The picture's painted rows, looked up once per frame so that a pixel costs four stores.
using LcdImageRows = std::array<QRgb*, 2 * LCD_HEIGHT>;

// The four image pixels of LCD pixel (x, y).
inline void PlotLcdPixel(const LcdImageRows& rows, int x, int y, QRgb colour) {
    QRgb* top = rows[2 * y];
    QRgb* bottom = rows[2 * y + 1];
    top[2 * x] = colour;
    top[2 * x + 1] = colour;
    bottom[2 * x] = colour;
    bottom[2 * x + 1] = colour;
}

// Paints all 114 x 64 pixels in the panel's two colours: image columns 0 ... 227, rows 0 ... 127.
// Column 228 and rows 128 ... 132 are never written. An image that is not yet an LCD picture
// becomes a new one first.
void PresentLcd(QImage& image, const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer,
                LcdColours colours = {});
