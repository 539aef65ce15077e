// LCD pictures as PNG files: each pixel a scale x scale block in the LCD's lit and unlit colours.
#pragma once
#include <cstdint>
#include <string>

#include "lcd/lcd.h"
#include "shell/engine/lcdcolours.h"

// The two colours a picture is painted in, and read back by: the LCD's own unless told otherwise.
struct LcdPngColours {
    uint32_t lit = LCD_LIT_RGB;
    uint32_t unlit = LCD_UNLIT_RGB;
};

// Writes the picture to exactly `path`; false when it cannot be written (with errno giving the
// cause when the system gave one).
bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer,
                 LcdPngColours colours = {});

// Reads such a picture back into display memory, so that pictures compare as frames, whatever
// the PNG encoder made of them. False, with the reason in `why`, when the file cannot be read or
// is not an LCD picture at that scale: another size, or a block that is not wholly lit or unlit.
bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why,
                LcdPngColours colours = {});
