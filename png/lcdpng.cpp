// LCD pictures as PNG files: the display memory painted block by block into an RGB picture, and
// read back block by block.
#include "png/lcdpng.h"

#include <cstring>

#include "png/rgbpng.h"

bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES],
                 LcdPngColours colours) {
    if (scale < 1) return false;
    RgbPicture picture(LCD_WIDTH * scale, LCD_HEIGHT * scale, colours.unlit);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (LcdPixelLit(buffer, x / scale, y / scale)) picture.SetPixel(x, y, colours.lit);
    return WriteRgbPng(path, picture);
}

bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why,
                LcdPngColours colours) {
    RgbPicture picture;
    if (!ReadRgbPng(path, picture, why)) return false;
    if (scale < 1 || picture.width != LCD_WIDTH * scale || picture.height != LCD_HEIGHT * scale) {
        why = std::to_string(picture.width) + " x " + std::to_string(picture.height) +
              " pixels, not the LCD at " + std::to_string(scale) + "x";
        return false;
    }
    std::memset(buffer, 0, LCD_BYTES);
    for (int y = 0; y < LCD_HEIGHT; ++y)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const uint32_t colour = picture.Pixel(x * scale, y * scale);
            bool whole = colour == colours.lit || colour == colours.unlit;
            for (int dy = 0; whole && dy < scale; ++dy)
                for (int dx = 0; whole && dx < scale; ++dx)
                    whole = picture.Pixel(x * scale + dx, y * scale + dy) == colour;
            if (!whole) {
                why = "LCD pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") is not wholly lit or unlit";
                return false;
            }
            if (colour == colours.lit) LcdLightPixel(buffer, x, y);
        }
    return true;
}
