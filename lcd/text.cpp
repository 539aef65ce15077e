// Text renderers: each glyph column becomes one column word, written into just the pages its cell
// covers (two for 8 rows off a page boundary); x steps modulo 256 column by column.
#include "lcd/text.h"

#include <array>

#include "lcd/columns.h"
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

// A cell whose columns all lie on 114 ... 255 draws nothing (it may wrap round to column 0 only
// when it starts past 256 - width).
bool CellOffDisplay(uint8_t x, unsigned width) {
    return x >= LCD_WIDTH && x + width <= 256;
}

// Normal text ORs its ink into the cell and leaves the background as it was; inverse text
// replaces the whole cell with the complement of the glyph.
void DrawGlyph8(uint8_t x, uint8_t y, const uint8_t* glyph, bool tall, bool inverse) {
    if (!glyph || CellOffDisplay(x, 8)) return;  // no glyph: nothing drawn, the cell still advances
    const unsigned height = tall ? 16 : 8;
    const uint64_t cover = columns::Place(tall ? 0xFFFF : 0xFF, height, y);
    const columns::Pages pages = columns::PagesOf(cover);
    for (uint8_t c = 0; c < 8; ++c, ++x) {
        if (x >= LCD_WIDTH) continue;
        const uint64_t ink = columns::Place(tall ? DoubledRows[glyph[c]] : glyph[c], height, y);
        if (inverse)
            columns::Replace(x, cover, cover & ~ink, pages);
        else
            columns::Set(x, ink, pages);
    }
}

// Bit 7 of a small glyph column lands on the row above y; an inverted cell lights every 0 bit and
// clears nothing.
void DrawGlyphSmall(uint8_t x, uint8_t y, const uint8_t* glyph, bool inverted) {
    if (!glyph || CellOffDisplay(x, 6)) return;
    const uint8_t top = static_cast<uint8_t>(y - 1);
    const columns::Pages pages = columns::PagesOf(columns::Place(0xFF, 8, top));
    for (uint8_t c = 0; c < 6; ++c, ++x) {
        if (x >= LCD_WIDTH) continue;
        const uint8_t ink = c < 5 ? ReversedBits[glyph[c]] : 0;
        const uint8_t lit = inverted ? static_cast<uint8_t>(~ink) : ink;
        columns::Set(x, columns::Place(lit, 8, top), pages);
    }
}

// The four page bytes of a big glyph column make one 32-row column.
void DrawGlyphBig(uint8_t x, uint8_t y, const uint8_t* glyph) {
    if (CellOffDisplay(x, BIGDIGIT_WIDTH)) return;
    const columns::Pages pages = columns::PagesOf(columns::Place(0xFFFFFFFF, 32, y));
    for (uint8_t c = 0; c < BIGDIGIT_WIDTH; ++c, ++x) {
        if (x >= LCD_WIDTH) continue;
        uint32_t rows = 0;
        for (int p = 0; p < 4; ++p) rows |= uint32_t{glyph[p * BIGDIGIT_WIDTH + c]} << (8 * p);
        columns::Set(x, columns::Place(rows, 32, y), pages);
    }
}

}  // namespace

// The flags count only when they are exactly 1.
void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    for (; *text; ++text, x = static_cast<uint8_t>(x + 8))
        DrawGlyph8(x, y, Glyph8(static_cast<uint8_t>(*text)), doubleHeight == 1, inverse == 1);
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
    bool inverted = false;
    for (uint8_t index = 0; *text; ++text, ++index, x = static_cast<uint8_t>(x + 6)) {
        if (index == highlightFrom) inverted = true;
        DrawGlyphSmall(x, y, GlyphSmall(static_cast<uint8_t>(*text)), inverted);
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
    for (; *text; ++text, x = static_cast<uint8_t>(x + BIGDIGIT_WIDTH)) {
        if (*text == ' ') continue;
        const uint8_t* glyph = GlyphBig(static_cast<uint8_t>(*text));
        if (glyph) DrawGlyphBig(x, y, glyph);
    }
}
