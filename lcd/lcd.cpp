// Display memory and primitives, drawn on the page bytes: a straight run of a line changes one
// byte per column or one mask per page, and only slanted lines go point by point.
#include "lcd/lcd.h"

#include <algorithm>
#include <bit>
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
bool DrawsSomething(uint8_t mode) {
    return mode == pxClear || mode == pxSet || mode == pxToggle;
}

// Bytes first ... last - 1 of one page, each changed by the same mask as a pixel mode says: eight
// at a time as one 64-bit word, then the rest one by one.
template <typename Change>
void ChangeBytes(uint8_t* first, uint8_t* last, uint8_t m, Change change) {
    const uint64_t eight = 0x0101010101010101u * m;
    for (; last - first >= 8; first += 8) {
        uint64_t word;
        std::memcpy(&word, first, 8);
        word = change(word, eight);
        std::memcpy(first, &word, 8);
    }
    for (; first != last; ++first) *first = static_cast<uint8_t>(change(*first, m));
}

void ApplyToBytes(uint8_t* first, uint8_t* last, uint8_t m, uint8_t mode) {
    switch (mode) {
    case pxClear:
        ChangeBytes(first, last, m, [](uint64_t b, uint64_t mask) { return b & ~mask; });
        break;
    case pxSet:
        ChangeBytes(first, last, m, [](uint64_t b, uint64_t mask) { return b | mask; });
        break;
    case pxToggle:
        ChangeBytes(first, last, m, [](uint64_t b, uint64_t mask) { return b ^ mask; });
        break;
    default:
        break;
    }
}

// A display column as a 64-bit word, row n in bit n: rows a ... b (0 <= a <= b <= 255) of it
// that lie on the display.
uint64_t Rows(unsigned a, unsigned b) {
    if (a >= LCD_HEIGHT) return 0;
    b = std::min<unsigned>(b, LCD_HEIGHT - 1);
    return (~uint64_t{0} >> (LCD_HEIGHT - 1 - b)) & (~uint64_t{0} << a);
}

// The 8-bit places hit by the points lo ... hi of a straight run, handed to `range` as ranges
// a ... b of 0 ... 255. A run of 256 points or more passes every place once per lap: for set and
// clear a single lap says it all, for toggle only whether the laps are odd in number. The rest of
// the run starts where the laps began, split in two where it wraps past 255.
template <typename Range>
void ForEachPlaceRange(int64_t lo, int64_t hi, uint8_t mode, Range range) {
    const int64_t points = hi - lo + 1;
    const int64_t laps = points / 256;
    if (laps > 0 && (mode != pxToggle || laps % 2 == 1)) range(0u, 255u);
    const auto count = static_cast<unsigned>(points % 256);
    if (count == 0) return;
    const unsigned start = static_cast<uint8_t>(lo);
    const unsigned last = start + count - 1;  // past 255 when the run wraps
    range(start, std::min(last, 255u));
    if (last > 255) range(0u, last - 256);
}

// The rows lo ... hi of an upright run as one column word.
uint64_t ColumnOf(int64_t lo, int64_t hi, uint8_t mode) {
    uint64_t word = 0;
    ForEachPlaceRange(lo, hi, mode, [&](unsigned a, unsigned b) {
        word = mode == pxToggle ? word ^ Rows(a, b) : word | Rows(a, b);
    });
    return word;
}

// Columns x0 ... x1 - 1 of the display (x0 <= x1 <= 114), each changed by the column word: one
// mask per page the word touches.
void ApplyColumns(unsigned x0, unsigned x1, uint64_t word, uint8_t mode) {
    if (word == 0) return;
    const int last = (63 - std::countl_zero(word)) / 8;
    for (int p = std::countr_zero(word) / 8; p <= last; ++p) {
        const auto m = static_cast<uint8_t>(word >> (8 * p));
        uint8_t* page = &LcdBuffer[p * LCD_WIDTH];
        if (m != 0) ApplyToBytes(page + x0, page + x1, m, mode);
    }
}

// Columns a ... b (0 <= a <= b <= 255) of row y, those on the display.
void ApplyRow(uint8_t y, unsigned a, unsigned b, uint8_t mode) {
    if (a >= LCD_WIDTH) return;
    b = std::min<unsigned>(b, LCD_WIDTH - 1);
    uint8_t* page = &LcdBuffer[(y / 8) * LCD_WIDTH];
    ApplyToBytes(page + a, page + b + 1, PixelMask[y % 8], mode);
}

void HorizontalRun(int64_t lo, int64_t hi, uint8_t y, uint8_t mode) {
    if (y >= LCD_HEIGHT) return;
    ForEachPlaceRange(lo, hi, mode, [&](unsigned a, unsigned b) { ApplyRow(y, a, b, mode); });
}

// One byte per page the run touches.
void VerticalRun(uint8_t x, int64_t lo, int64_t hi, uint8_t mode) {
    if (x < LCD_WIDTH) ApplyColumns(x, x + 1u, ColumnOf(lo, hi, mode), mode);
}

// Bresenham whose diagonal step needs a strictly positive decision, so ties stay on the major
// axis; the low 8 bits of each coordinate are plotted, so -1 arrives as 255 and is dropped.
void SlantedLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode) {
    const int32_t dx = AbsInt(x1 - x0), dy = AbsInt(y1 - y0);
    const int32_t sx = x0 > x1 ? -1 : 1, sy = y0 > y1 ? -1 : 1;
    int32_t x = x0, y = y0;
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
    ApplyToBytes(&b, &b + 1, PixelMask[y % 8], mode);
}

// A level or upright line never takes a diagonal step (its decision never becomes positive), so
// it is the run of points between its ends, each drawn once.
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode) {
    if (!DrawsSomething(mode)) return;
    if (y0 == y1)
        HorizontalRun(std::min(x0, x1), std::max(x0, x1), static_cast<uint8_t>(y0), mode);
    else if (x0 == x1)
        VerticalRun(static_cast<uint8_t>(x0), std::min(y0, y1), std::max(y0, y1), mode);
    else
        SlantedLine(x0, y0, x1, y1, mode);
}

void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    LcdLine(x0, y0, x0, y1, mode);
    LcdLine(x0, y0, x1, y0, mode);
    LcdLine(x1, y0, x1, y1, mode);
    LcdLine(x0, y1, x1, y1, mode);
}

// Columns x0 ... x1 - 1, each the upright line from y0 to y1 (in either order): one column word,
// written into every column.
void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    if (!DrawsSomething(mode) || x0 >= x1) return;
    const uint64_t word = ColumnOf(std::min(y0, y1), std::max(y0, y1), mode);
    ApplyColumns(std::min<unsigned>(x0, LCD_WIDTH), std::min<unsigned>(x1, LCD_WIDTH), word, mode);
}
