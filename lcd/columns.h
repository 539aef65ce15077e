// A display column as one 64-bit word, row n in bit n: shapes and glyphs are placed in such a word
// and written into the pages a byte at a time, OR to set, AND-NOT to clear, XOR to toggle.
#pragma once
#include <bit>
#include <cstdint>

#include "lcd/lcd.h"

namespace columns {

// `height` rows (at most 32) of `bits`, bit 0 the top row, placed from row y down. Rows wrap
// modulo 256 like every coordinate, so a cell that starts near 255 shows its lower rows from row
// 0 on; rows 64 ... 255 are off the display and drop out of the word.
constexpr uint64_t Place(uint32_t bits, unsigned height, uint8_t y) {
    if (y < LCD_HEIGHT) return uint64_t{bits} << y;
    if (y + height > 256) return uint64_t{bits} >> (256 - y);
    return 0;
}

// Rows a ... b (0 <= a <= b <= 255) that lie on the display.
constexpr uint64_t Rows(unsigned a, unsigned b) {
    if (a >= LCD_HEIGHT) return 0;
    if (b >= LCD_HEIGHT) b = LCD_HEIGHT - 1;
    return (~uint64_t{0} >> (LCD_HEIGHT - 1 - b)) & (~uint64_t{0} << a);
}

// The pages a word touches, first ... last; none when first > last.
struct Pages {
    int first;
    int last;
};
constexpr Pages PagesOf(uint64_t word) {
    if (word == 0) return {1, 0};
    return {std::countr_zero(word) / 8, (63 - std::countl_zero(word)) / 8};
}

constexpr uint8_t PageByte(uint64_t word, int page) {
    return static_cast<uint8_t>(word >> (8 * page));
}

inline uint8_t& Byte(int page, int x) {
    return LcdBuffer[page * LCD_WIDTH + x];
}

// Lights the word's rows of column x (0 ... 113).
inline void Set(int x, uint64_t word, Pages pages) {
    for (int p = pages.first; p <= pages.last; ++p) Byte(p, x) |= PageByte(word, p);
}

// The rows of `cover` in column x take the value of the same rows of `value`.
inline void Replace(int x, uint64_t cover, uint64_t value, Pages pages) {
    for (int p = pages.first; p <= pages.last; ++p) {
        uint8_t& b = Byte(p, x);
        b = static_cast<uint8_t>((b & ~PageByte(cover, p)) | PageByte(value, p));
    }
}

// One page byte changed as a pixel mode says, for all the bits of m at once.
inline void Apply(uint8_t& b, uint8_t m, uint8_t mode) {
    switch (mode) {
    case pxClear:
        b &= static_cast<uint8_t>(~m);
        break;
    case pxSet:
        b |= m;
        break;
    case pxToggle:
        b ^= m;
        break;
    default:
        break;
    }
}

}  // namespace columns
