// Reference pictures to compare the LCD with: a picture `shot` wrote, at any of its scales and in
// the colours of any contrast and backlight, read back as a frame; and the difference picture
// written beside it when the LCD shows something else.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lcd/lcd.h"
#include "engine/lcdcolours.h"

struct LcdReference {
    uint8_t frame[LCD_BYTES] = {};  // display memory as the picture shows it
    int scale = 0;                  // 1 ... LCD_PNG_SCALE_MAX, from the picture's size
    LcdColours colours;             // the lit and unlit colours it is in
};

// Reads the picture at PATH. NAME is the path as messages show it: as the user wrote it, quoted,
// with the bytes that do not print escaped (tq5-script's Quoted). False, with one line and no
// newline in `refusal`, when it is not an LCD picture:
//   cannot read NAME: No such file or directory       (or whatever else the system says)
//   cannot read NAME: Is a directory
//   cannot read NAME: not a regular file               (a pipe or a device: never read)
//   NAME is not a PNG picture
//   NAME is not an LCD picture: 230 x 128 pixels, not 114 x 64 times a scale from 1 to 16
//   NAME is not an LCD picture: more than two colours, among them #C6CAC0, #000000 and #FF0000
//   NAME is not an LCD picture: its colours #FFFFFF and #000000 are not the lit and unlit colours
//     of one contrast and backlight
//   NAME is not an LCD picture: its one colour #FF0000 is neither the lit nor the unlit colour of
//     any contrast and backlight
//   NAME is not an LCD picture: the 2 x 2 block of column 2, row 1 is not one colour
// The checks run in that order; a block is named by its LCD pixel, the first in reading order.
bool ReadLcdReference(const char* path, std::string_view name, LcdReference& reference,
                      std::string& refusal);

// Where the difference picture for the reference at PATH goes: beside it, with "-diff" before a
// ".png" ending in any case (x/y/ref.png gives x/y/ref-diff.png), or "-diff.png" after a name
// without one.
std::string LcdDiffPath(std::string_view path);

// The difference picture's colours: the pixels that differ stand out in two strong colours, the
// ones that agree are drawn faintly, so that the screen stays readable around them.
constexpr uint32_t DIFF_ONLY_SHOWN_RGB = 0xE00000;     // lit on the LCD, unlit in the picture
constexpr uint32_t DIFF_ONLY_EXPECTED_RGB = 0x0050F0;  // lit in the picture, unlit on the LCD
constexpr uint32_t DIFF_BOTH_LIT_RGB = 0xB4B4B4;
constexpr uint32_t DIFF_BOTH_UNLIT_RGB = 0xFFFFFF;

// Writes the difference between what the LCD SHOWN and the EXPECTED frame to exactly PATH, each
// LCD pixel a SCALE x SCALE block; false when it cannot be written (with errno giving the cause
// when the system gave one).
bool WriteLcdDiffPng(const char* path, int scale, const uint8_t (&shown)[LCD_BYTES],
                     const uint8_t (&expected)[LCD_BYTES]);
