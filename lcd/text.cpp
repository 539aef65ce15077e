// Text renderers: pixel by pixel through LcdPutPixel, x stepping modulo 256 column by column.
#include "lcd/text.h"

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

void DrawGlyph8(uint8_t x, uint8_t y, const uint8_t* glyph, uint8_t doubleHeight, uint8_t inverse) {
    for (uint8_t c = 0; c < 8; ++c, ++x) {
        if (!glyph) continue;  // no glyph: nothing drawn, the cell still advances
        for (uint8_t r = 0; r < 8; ++r) {
            const bool ink = glyph[c] & PixelMask[r];
            uint8_t mode;
            if (ink)
                mode = inverse == 1 ? pxClear : pxSet;
            else if (inverse == 1)
                mode = pxSet;
            else
                continue;  // normal text leaves its background as it was
            if (doubleHeight == 1) {
                LcdPutPixel(x, static_cast<uint8_t>(y + 2 * r), mode);
                LcdPutPixel(x, static_cast<uint8_t>(y + 2 * r + 1), mode);
            } else {
                LcdPutPixel(x, static_cast<uint8_t>(y + r), mode);
            }
        }
    }
}

// Bit 7 of a small glyph column lands on the row above y; an inverted cell lights every 0 bit.
void DrawGlyphSmall(uint8_t x, uint8_t y, const uint8_t* glyph, bool inverted) {
    for (uint8_t c = 0; c < 6; ++c, ++x) {
        if (!glyph) continue;
        const uint8_t column = c < 5 ? glyph[c] : 0;
        for (uint8_t k = 0; k < 8; ++k) {
            const bool ink = column & (0x80u >> k);
            if (ink != inverted) LcdPutPixel(x, static_cast<uint8_t>(y + k - 1), pxSet);
        }
    }
}

}  // namespace

void LcdText8(uint8_t x, uint8_t y, const char* text, uint8_t doubleHeight, uint8_t inverse) {
    for (; *text; ++text, x = static_cast<uint8_t>(x + 8))
        DrawGlyph8(x, y, Glyph8(static_cast<uint8_t>(*text)), doubleHeight, inverse);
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
        if (!glyph) continue;
        for (uint8_t p = 0; p < 4; ++p)
            for (uint8_t c = 0; c < BIGDIGIT_WIDTH; ++c)
                for (uint8_t b = 0; b < 8; ++b)
                    if (glyph[p * BIGDIGIT_WIDTH + c] & PixelMask[b])
                        LcdPutPixel(static_cast<uint8_t>(x + c),
                                    static_cast<uint8_t>(y + 8 * p + b), pxSet);
    }
}
