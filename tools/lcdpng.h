// LCD pictures as PNG files: each pixel a scale x scale block, lit black, unlit grey.
#pragma once
#include <cstdint>
#include <string>

#include "lcd/lcd.h"

// Writes the picture to exactly `path`; false when it cannot be written (with errno giving the
// cause when the system gave one).
bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer);

// Reads such a picture back into display memory, so that pictures compare as frames, whatever
// the PNG encoder made of them. False, with the reason in `why`, when the file cannot be read or
// is not an LCD picture at that scale: another size, or a block that is not wholly lit or unlit.
bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why);
