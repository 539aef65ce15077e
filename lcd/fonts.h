// The three bitmap fonts of the LCD.
#pragma once
#include <array>
#include <cstdint>

// 8 x 8, codes 32 ... 131, 8 column bytes per glyph, bit 0 the top row.
constexpr int FONT8X8_FIRST = 32;
constexpr int FONT8X8_COUNT = 100;
extern const std::array<uint8_t, FONT8X8_COUNT * 8> Font8x8;

// 5 x 7, codes 32 ... 130, 5 column bytes per glyph, bit 7 above the top row (always 0),
// bit 6 the top row, bit 0 the bottom row.
constexpr int SMALLFONT_FIRST = 32;
constexpr int SMALLFONT_COUNT = 99;
extern const std::array<uint8_t, SMALLFONT_COUNT * 5> SmallFont;

// 22 x 32 digits, 15 glyphs of four pages of 22 column bytes; bit 0 the top row of its page.
// Glyph order: blank, plus, minus, 0 ... 9, decimal point, percent.
constexpr int BIGDIGIT_WIDTH = 22;
constexpr int BIGDIGIT_COUNT = 15;
constexpr int BIGDIGIT_BYTES = BIGDIGIT_WIDTH * 4;
extern const std::array<uint8_t, BIGDIGIT_COUNT * BIGDIGIT_BYTES> BigDigitFont;
