// The per-pixel drawing routines: every point is tested and plotted on its own, every glyph bit
// looked at one by one. Kept apart from the library's drawing on purpose: it shares nothing with
// the code it checks but the font and icon tables and the Const routines' working buffer, which
// draws nothing.
#include "tests/support/perpixel.h"

#include "lcd/fonts.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/textbuffer.h"

namespace perpixel {

namespace {

// Coordinates are unsigned, so a negative position cast to uint8_t (-1 becomes 255) lands outside
// and is dropped.
bool Outside(uint8_t x, uint8_t y) {
    return x >= LCD_WIDTH || y >= LCD_HEIGHT;
}
// Each byte holds eight vertical pixels of one column, and page y/8 starts at (y/8)*LCD_WIDTH:
// pixel (5, 10) is in byte LCD_WIDTH+5, under PixelMask[2].
uint8_t& ByteOf(uint8_t x, uint8_t y) {
    return LcdBuffer[(y / 8) * LCD_WIDTH + x];
}
int32_t AbsInt(int32_t v) {
    return v < 0 ? -v : v;
}

// Codes outside the font give nullptr; each glyph is 8 bytes, one per column.
const uint8_t* Glyph8(uint8_t code) {
    if (code < FONT8X8_FIRST || code >= FONT8X8_FIRST + FONT8X8_COUNT) return nullptr;
    return &Font8x8[(code - FONT8X8_FIRST) * 8];
}

const uint8_t* GlyphSmall(uint8_t code) {
    if (code < SMALLFONT_FIRST || code >= SMALLFONT_FIRST + SMALLFONT_COUNT) return nullptr;
    return &SmallFont[(code - SMALLFONT_FIRST) * 5];
}

// A code below '-' wraps around in the uint8_t index and is refused by the range check; the second
// test refuses a code other than '%' that happens to land on the last index, which only '%' may
// use.
const uint8_t* GlyphBig(uint8_t code) {
    constexpr uint8_t kPercentGlyph = BIGDIGIT_COUNT - 1;
    const uint8_t index = code == '%' ? kPercentGlyph : static_cast<uint8_t>(code - '-');
    if (index > kPercentGlyph || (index == kPercentGlyph && code != '%')) return nullptr;
    return &BigDigitFont[index * BIGDIGIT_BYTES];
}

// Only the value 1 switches on inverse or double height. In normal mode only ink is set and the
// background is left as it was; in inverse mode ink is cleared and the background set, so the
// whole 8-column cell is rewritten.
void DrawGlyph8(uint8_t x, uint8_t y, const uint8_t* glyph, uint8_t doubleHeight, uint8_t inverse) {
    for (uint8_t c = 0; c < 8; ++c, ++x) {
        if (!glyph) continue;
        for (uint8_t r = 0; r < 8; ++r) {
            const bool ink = glyph[c] & PixelMask[r];
            uint8_t mode;
            if (ink)
                mode = inverse == 1 ? pxClear : pxSet;
            else if (inverse == 1)
                mode = pxSet;
            else
                continue;
            // Each glyph row is drawn twice, at 2r and 2r+1, so a doubled glyph covers 16 rows
            // from y.
            if (doubleHeight == 1) {
                perpixel::LcdPutPixel(x, static_cast<uint8_t>(y + 2 * r), mode);
                perpixel::LcdPutPixel(x, static_cast<uint8_t>(y + 2 * r + 1), mode);
            } else {
                perpixel::LcdPutPixel(x, static_cast<uint8_t>(y + r), mode);
            }
        }
    }
}

// Columns are read most significant bit first, with bit 0x80 one row above y. A sixth, empty
// spacing column is added, so inverted text lights a full spacer. Pixels are only ever set, never
// cleared.
void DrawGlyphSmall(uint8_t x, uint8_t y, const uint8_t* glyph, bool inverted) {
    for (uint8_t c = 0; c < 6; ++c, ++x) {
        if (!glyph) continue;
        const uint8_t column = c < 5 ? glyph[c] : 0;
        for (uint8_t k = 0; k < 8; ++k) {
            const bool ink = column & (0x80u >> k);
            if (ink != inverted) perpixel::LcdPutPixel(x, static_cast<uint8_t>(y + k - 1), pxSet);
        }
    }
}

}  // namespace

// Off-screen pixels read as unlit.
uint8_t LcdGetPixel(uint8_t x, uint8_t y) {
    if (Outside(x, y)) return 0;
    return (ByteOf(x, y) & PixelMask[y % 8]) != 0 ? 1 : 0;
}

// A mode other than clear, set or toggle leaves the byte unchanged.
void LcdPutPixel(uint8_t x, uint8_t y, uint8_t mode) {
    if (Outside(x, y)) return;
    uint8_t& b = ByteOf(x, y);
    const uint8_t m = PixelMask[y % 8];
    switch (mode) {
    case pxClear:
        b &= static_cast<uint8_t>(~m);
        break;
    case pxSet:
        b |= m;
        break;
    case pxToggle:
        if (LcdGetPixel(x, y))
            b &= static_cast<uint8_t>(~m);
        else
            b |= m;
        break;
    default:
        break;
    }
}

// This is Bresenham's stepping with both endpoints plotted, max(dx, dy) + 1 points in all. For
// (0,0) to (4,2): dx 4, dy 2, d starts at 0, giving (0,0) (1,0) (2,1) (3,1) (4,2).
void LcdLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t mode) {
    const int32_t dx = AbsInt(x1 - x0), dy = AbsInt(y1 - y0);
    const int32_t sx = x0 > x1 ? -1 : 1, sy = y0 > y1 ? -1 : 1;
    int32_t x = x0, y = y0;
    auto plot = [&] {
        perpixel::LcdPutPixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y), mode);
    };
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

// The four sides share their corner pixels, so each corner is plotted by two of the lines.
void LcdRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    LcdLine(x0, y0, x0, y1, mode);
    LcdLine(x0, y0, x1, y0, mode);
    LcdLine(x1, y0, x1, y1, mode);
    LcdLine(x0, y1, x1, y1, mode);
}

// Columns x0 to x1-1 are filled, each from row y0 to row y1 inclusive: (2,0,5,3) fills columns 2
// to 4 and rows 0 to 3. Nothing is drawn when x0 >= x1.
void LcdFillRect(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t mode) {
    for (uint8_t x = x0; x < x1; ++x) LcdLine(x, y0, x, y1, mode);
}

void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    for (; *text; ++text, x = static_cast<uint8_t>(x + 8))
        DrawGlyph8(x, y, Glyph8(static_cast<uint8_t>(*text)), doubleHeight, inverse);
}

void LcdText8Const(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    // The text is copied into the ConstText working buffer first, and the copy is what gets drawn.
    ConstText copy(text);
    LcdText8(x, y, copy.buffer, doubleHeight, inverse);
}

void LcdText8Centred(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                     uint8_t inverse) {
    // The start moves left by half the 8-pixel advance for each character TextLength counts: with
    // a count of 3 at x 60, the text starts at 48.
    LcdText8(static_cast<uint8_t>(x - 4 * TextLength(text)), y, text, doubleHeight, inverse);
}

void LcdText8CentredConst(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight,
                          uint8_t inverse) {
    ConstText copy(text);
    LcdText8Centred(x, y, copy.buffer, doubleHeight, inverse);
}

// From index highlightFrom on, every glyph is drawn inverted; an index at or past the text's end
// leaves the whole text plain.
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
    // 3 is half of the 6-pixel advance, so the text straddles x.
    LcdTextSmall(static_cast<uint8_t>(x - 3 * TextLength(text)), y, text, highlightFrom);
}

void LcdTextSmallCentredConst(uint8_t x, uint8_t y, const char* text, uint8_t highlightFrom) {
    ConstText copy(text);
    LcdTextSmallCentred(x, y, copy.buffer, highlightFrom);
}

// Spaces and codes without a glyph still advance by BIGDIGIT_WIDTH. A glyph is 4 pages of
// BIGDIGIT_WIDTH bytes, page p covering rows y+8p to y+8p+7, and only lit bits are set.
void LcdBigText(uint8_t x, uint8_t y, const char* text) {
    for (; *text; ++text, x = static_cast<uint8_t>(x + BIGDIGIT_WIDTH)) {
        if (*text == ' ') continue;
        const uint8_t* glyph = GlyphBig(static_cast<uint8_t>(*text));
        if (!glyph) continue;
        for (uint8_t p = 0; p < 4; ++p)
            for (uint8_t c = 0; c < BIGDIGIT_WIDTH; ++c)
                for (uint8_t b = 0; b < 8; ++b)
                    if (glyph[p * BIGDIGIT_WIDTH + c] & PixelMask[b])
                        perpixel::LcdPutPixel(static_cast<uint8_t>(x + c),
                                              static_cast<uint8_t>(y + 8 * p + b), pxSet);
    }
}

// Icons were byte copies from the start: four pages of 32 columns from column 4, replacing what
// was there; icon 3 starts a page higher. Here pixel by pixel, as the other routines.
void LcdIcon(uint8_t number) {
    // Numbers from ICON_COUNT up draw nothing. Lit and unlit bits are both written, so the icon
    // replaces whatever lay under it from column 4.
    if (number >= ICON_COUNT) return;
    // iconQuestion starts at row 8 (page 1), every other icon at row 16 (page 2).
    const int firstPage = number == iconQuestion ? 1 : 2;
    for (int p = 0; p < ICON_PAGES; ++p)
        for (int c = 0; c < ICON_SIZE; ++c)
            for (int b = 0; b < 8; ++b) {
                const bool lit = IconSheet[IconSheetIndex(number, p, c)] & PixelMask[b];
                perpixel::LcdPutPixel(static_cast<uint8_t>(4 + c),
                                      static_cast<uint8_t>((firstPage + p) * 8 + b),
                                      lit ? pxSet : pxClear);
            }
}

}  // namespace perpixel
