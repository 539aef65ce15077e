// LCD pictures as PNG files: each pixel a scale x scale block in the LCD's lit and unlit colours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "lcd/lcd.h"
#include "engine/lcdcolours.h"

// The scales pictures are written at: 1 ... LCD_PNG_SCALE_MAX screen pixels a side for each LCD
// pixel.
constexpr int LCD_PNG_SCALE_MAX = 16;

// Writes the picture to exactly `path`, in the colours given (the factory's by default); false
// when it cannot be written (with errno giving the cause when the system gave one).
bool WriteLcdPng(const char* path, int scale, const uint8_t (&buffer)[LCD_BYTES] = LcdBuffer,
                 LcdColours colours = {});

// Reads such a picture back into display memory, so that pictures compare as frames, whatever
// the PNG encoder made of them. False, with the reason in `why`, when the file cannot be read or
// is not an LCD picture at that scale in those colours: another size, or a block that is not
// wholly lit or unlit.
bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why,
                LcdColours colours);

// The same in the colours of any contrast and backlight; also false for colours that no one
// contrast and backlight give. A blank picture reads as blank.
bool ReadLcdPng(const char* path, int scale, uint8_t (&buffer)[LCD_BYTES], std::string& why);

// The contrast and backlight whose lit and unlit colours a picture's colours (one or two, 0xRRGGBB)
// are: false when no one pair has them all. A picture in one colour is a blank LCD in the first
// pair that has it as the unlit colour, else a wholly lit one.
bool FindLcdColours(const std::vector<uint32_t>& seen, LcdColours& found);
