// Text renderers on the page bytes: a glyph is its column bytes, moved down across two pages when y
// is not a multiple of 8 and spread over twice the rows for double height, and written eight
// columns at a time; x and y wrap modulo 256 and columns 114 ... 255, rows 64 ... 255 are dropped.
#include "lcd/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "lcd/fonts.h"
#include "lcd/lcd.h"
#include "lcd/textbuffer.h"

namespace {

const uint8_t* Glyph8(uint8_t code) {
    if (code < FONT8X8_FIRST || code >= FONT8X8_FIRST + FONT8X8_COUNT) return nullptr;
    return &Font8x8[(code - FONT8X8_FIRST) * 8];
}

const uint8_t* GlyphSmall(uint8_t code) {
    if (code < SMALLFONT_FIRST || code >= SMALLFONT_FIRST + SMALLFONT_COUNT) return nullptr;
    return &SmallFont[(code - SMALLFONT_FIRST) * 5];
}

// Big digits: '-' ... ':' are the glyphs 0 ... 13 and '%' the last one; ';' would reach the
// percent sign through code - 45, so it is refused like every other code.
const uint8_t* GlyphBig(uint8_t code) {
    constexpr uint8_t kPercentGlyph = BIGDIGIT_COUNT - 1;
    const uint8_t index = code == '%' ? kPercentGlyph : static_cast<uint8_t>(code - '-');
    if (index > kPercentGlyph || (index == kPercentGlyph && code != '%')) return nullptr;
    return &BigDigitFont[index * BIGDIGIT_BYTES];
}

static_assert(std::endian::native == std::endian::little,
              "eight columns are read and written as one 64-bit word, column 0 in its low byte");

// Eight neighbouring columns of a glyph or of a display page as one 64-bit word, the first column
// in the low byte: a cell is drawn eight columns at a time.
constexpr uint64_t EachByte(unsigned byte) {
    return 0x0101010101010101u * (byte & 0xFFu);
}

uint64_t LoadColumns(const uint8_t* bytes, unsigned width) {
    uint64_t columns = 0;
    std::memcpy(&columns, bytes, width);
    return columns;
}

// Double height: glyph row r becomes rows 2r and 2r + 1 of the cell.
constexpr std::array<uint16_t, 256> DoubledRows = [] {
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (unsigned r = 0; r < 8; ++r)
            if (byte & (1u << r)) table[byte] |= static_cast<uint16_t>(3u << (2 * r));
    return table;
}();

// Small glyphs keep their top row in bit 7, the display in bit 0: the column turned upside down.
constexpr std::array<uint8_t, 256> ReversedBits = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (unsigned b = 0; b < 8; ++b)
            if (byte & (1u << b)) table[byte] |= static_cast<uint8_t>(0x80u >> b);
    return table;
}();

constexpr int MAX_CELL_PAGES = 4;  // big digits: 32 rows

// A cell is `pages` bytes tall (row 0 in bit 0 of the first); placed at row y it moves y mod 8
// rows down, so it spans one more display page unless y is a multiple of 8. Rows wrap modulo 256
// like every coordinate: page k of the cell lands on display page (y div 8 + k) mod 32, and
// display pages 8 ... 31 (rows 64 ... 255) are dropped.
struct CellPlace {
    unsigned shift;
    uint64_t stays;    // in each byte, the bits that stay in their page after the shift
    uint64_t crosses;  // and the bits that the shift pushes into the next page
    int pages;
    int spanned;
    uint8_t* page[MAX_CELL_PAGES + 1];  // the first byte of each display page, or null
};

CellPlace PlaceCell(uint8_t y, int pages) {
    const unsigned shift = y % 8u;
    CellPlace place{shift, EachByte(0xFFu << shift),     EachByte(0xFFu >> (8 - shift)),
                    pages, pages + (shift != 0 ? 1 : 0), {}};
    for (int k = 0; k < place.spanned; ++k) {
        const int page = (y / 8 + k) % 32;
        place.page[k] = page < LCD_PAGES ? &LcdBuffer[page * LCD_WIDTH] : nullptr;
    }
    return place;
}

// What one display page receives from page `own` of a cell: that page moved down `shift` rows,
// and what the page above it pushed across the boundary (`carry`, then set for the page below).
uint64_t Shifted(const CellPlace& place, uint64_t own, uint64_t& carry) {
    const uint64_t bytes = ((own << place.shift) & place.stays) | carry;
    carry = (own >> (8 - place.shift)) & place.crosses;
    return bytes;
}

// A cell that runs past the right edge or wraps past column 255: one column at a time, with the
// 8-bit wrap of x, dropping columns 114 ... 255.
void WriteColumnByColumn(uint8_t* page, uint8_t x, unsigned width, uint64_t area, uint64_t bytes) {
    for (unsigned c = 0; c < width; ++c, ++x) {
        if (x >= LCD_WIDTH) continue;
        const auto clear = static_cast<uint8_t>(area >> (8 * c));
        const auto set = static_cast<uint8_t>(bytes >> (8 * c));
        page[x] = static_cast<uint8_t>((page[x] & ~clear) | set);
    }
}

// Lights `bytes` and clears the rest of `area` in eight columns of a display page from x on.
inline void WriteEight(uint8_t* page, uint8_t x, uint64_t area, uint64_t bytes) {
    uint64_t eight;
    std::memcpy(&eight, page + x, 8);
    eight = (eight & ~area) | bytes;
    std::memcpy(page + x, &eight, 8);
}

// Writes a cell `width` columns wide into the display pages it spans: its lit bits are lit and,
// when it replaces what was there, every other bit of its area is cleared. Eight columns are one
// 64-bit step wherever they all lie on the display; at a row that is a multiple of 8 the cell's
// pages are display pages as they stand.
inline void WriteCell(const CellPlace& place, uint8_t x, unsigned width, const uint64_t* cell,
                      bool replace) {
    const uint64_t columns = width == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * width)) - 1;
    const uint64_t wholeArea = replace ? columns : 0;
    const bool inOneStep = x + 8 <= LCD_WIDTH;
    if (place.shift == 0 && inOneStep) {
        for (int k = 0; k < place.pages; ++k)
            if (uint8_t* page = place.page[k]) WriteEight(page, x, wholeArea, cell[k]);
        return;
    }
    uint64_t carry = 0, areaCarry = 0;
    for (int k = 0; k < place.spanned; ++k) {
        const bool own = k < place.pages;
        const uint64_t bytes = Shifted(place, own ? cell[k] : 0, carry);
        const uint64_t area = Shifted(place, own ? wholeArea : 0, areaCarry);
        uint8_t* page = place.page[k];
        if (!page) continue;
        if (inOneStep)
            WriteEight(page, x, area, bytes);
        else
            WriteColumnByColumn(page, x, width, area, bytes);
    }
}

// A cell whose columns all lie on 114 ... 255 draws nothing (it may wrap round to column 0 only
// when it starts past 256 - width).
bool CellOffDisplay(uint8_t x, unsigned width) {
    return x >= LCD_WIDTH && x + width <= 256;
}

// Normal text lights its ink and leaves the background as it was; inverse text replaces the whole
// cell with the complement of the glyph.
void DrawGlyph8(uint8_t x, const CellPlace& place, const uint8_t* glyph, bool inverse) {
    if (!glyph || CellOffDisplay(x, 8)) return;  // no glyph: nothing drawn, the cell still advances
    uint64_t ink[2] = {};
    if (place.pages == 1) {
        ink[0] = LoadColumns(glyph, 8);
    } else {
        for (unsigned c = 0; c < 8; ++c) {
            const uint16_t doubled = DoubledRows[glyph[c]];
            ink[0] |= uint64_t{static_cast<uint8_t>(doubled)} << (8 * c);
            ink[1] |= uint64_t{static_cast<uint8_t>(doubled >> 8)} << (8 * c);
        }
    }
    if (!inverse) return WriteCell(place, x, 8, ink, false);
    const uint64_t background[2] = {~ink[0], ~ink[1]};
    WriteCell(place, x, 8, background, true);
}

// Bit 7 of a small glyph column lands on the row above y; an inverted cell lights every 0 bit of
// its six columns and clears nothing.
void DrawGlyphSmall(uint8_t x, const CellPlace& place, const uint8_t* glyph, bool inverted) {
    if (!glyph || CellOffDisplay(x, 6)) return;
    uint64_t lit = 0;
    for (unsigned c = 0; c < 5; ++c) lit |= uint64_t{ReversedBits[glyph[c]]} << (8 * c);
    if (inverted) lit = ~lit & 0xFFFFFFFFFFFFu;  // column 5 is blank, so inverted it is all lit
    WriteCell(place, x, 6, &lit, false);
}

// The big glyphs are four page rows of 22 column bytes already: 8 + 8 + 6 columns at a time.
void DrawGlyphBig(uint8_t x, const CellPlace& place, const uint8_t* glyph) {
    for (unsigned first = 0; first < BIGDIGIT_WIDTH; first += 8) {
        const uint8_t at = static_cast<uint8_t>(x + first);
        const unsigned width = std::min(8u, BIGDIGIT_WIDTH - first);
        if (CellOffDisplay(at, width)) continue;
        uint64_t cell[4];
        for (int p = 0; p < 4; ++p)
            cell[p] = LoadColumns(glyph + p * BIGDIGIT_WIDTH + first, width);
        WriteCell(place, at, width, cell, false);
    }
}

}  // namespace

// The flags count only when they are exactly 1.
void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    const CellPlace place = PlaceCell(y, doubleHeight == 1 ? 2 : 1);
    for (; *text; ++text, x = static_cast<uint8_t>(x + 8))
        DrawGlyph8(x, place, Glyph8(static_cast<uint8_t>(*text)), inverse == 1);
}

void LcdText8Const(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    ConstText copy(text);
    LcdText8(x, y, copy.buffer, doubleHeight, inverse);
}

void LcdText8Centred(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                     uint8_t inverse) {
    LcdText8(static_cast<uint8_t>(x - 4 * TextLength(text)), y, text, doubleHeight, inverse);
}

void LcdText8CentredConst(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                          uint8_t inverse) {
    ConstText copy(text);
    LcdText8Centred(x, y, copy.buffer, doubleHeight, inverse);
}

void LcdTextSmall(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    const CellPlace place = PlaceCell(static_cast<uint8_t>(y - 1), 1);
    bool inverted = false;
    for (uint8_t index = 0; *text; ++text, ++index, x = static_cast<uint8_t>(x + 6)) {
        if (index == highlightFrom) inverted = true;
        DrawGlyphSmall(x, place, GlyphSmall(static_cast<uint8_t>(*text)), inverted);
    }
}

void LcdTextSmallConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    ConstText copy(text);
    LcdTextSmall(x, y, copy.buffer, highlightFrom);
}

void LcdTextSmallCentred(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    LcdTextSmall(static_cast<uint8_t>(x - 3 * TextLength(text)), y, text, highlightFrom);
}

void LcdTextSmallCentredConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    ConstText copy(text);
    LcdTextSmallCentred(x, y, copy.buffer, highlightFrom);
}

void LcdBigText(uint8_t x, uint8_t y, const char* text) {
    const CellPlace place = PlaceCell(y, 4);
    for (; *text; ++text, x = static_cast<uint8_t>(x + BIGDIGIT_WIDTH)) {
        if (*text == ' ') continue;
        const uint8_t* glyph = GlyphBig(static_cast<uint8_t>(*text));
        if (glyph) DrawGlyphBig(x, place, glyph);
    }
}
