// The 8 x 8 font: fixed glyph bytes, its row and column rules, and how LcdText8 lays a glyph down.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#include "lcd/fonts.h"
#include "lcd/lcd.h"
#include "lcd/text.h"

namespace {

// These are the first and last codes held in Font8x8. Every loop below covers this range
// inclusively.
constexpr int FirstCode = FONT8X8_FIRST;
constexpr int LastCode = FONT8X8_FIRST + FONT8X8_COUNT - 1;

using GlyphBytes = std::array<uint8_t, 8>;

// Each glyph is 8 bytes, one per column, found at offset (code - FirstCode) * 8.
GlyphBytes Glyph(int code) {
    GlyphBytes bytes{};
    std::memcpy(bytes.data(), &Font8x8[(code - FirstCode) * 8], 8);
    return bytes;
}

// A row has ink when any of the eight column bytes has that row's PixelMask bit set.
bool RowHasInk(int code, int row) {
    for (uint8_t column : Glyph(code))
        if (column & PixelMask[row]) return true;
    return false;
}

// The set comes back sorted, so it can be compared whole with an expected set. Any missing or
// extra code then fails.
std::set<int> CodesWhere(bool (*test)(int code)) {
    std::set<int> codes;
    for (int code = FirstCode; code <= LastCode; ++code)
        if (test(code)) codes.insert(code);
    return codes;
}

// Top and bottom rows that carry ink, or {-1, -1} for a blank glyph.
std::pair<int, int> InkRows(int code) {
    // `top` is set only at the first inked row, while `bottom` is overwritten at every inked row
    // and so ends at the last one. A glyph with no ink never enters either branch.
    int top = -1, bottom = -1;
    for (int row = 0; row < 8; ++row) {
        if (!RowHasInk(code, row)) continue;
        if (top < 0) top = row;
        bottom = row;
    }
    return {top, bottom};
}

// Bit n moves to bit 7 - n. For example, 0x0C becomes 0x30, and 0x3C stays 0x3C.
uint8_t Reversed(uint8_t byte) {
    uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1u << bit)) out |= static_cast<uint8_t>(0x80u >> bit);
    return out;
}

TEST(Font8x8, TellingGlyphsMatchByteForByte) {
    const struct {
        int code;
        GlyphBytes bytes;
    } cases[] = {
        {'A', {0x7C, 0x7E, 0x13, 0x11, 0x13, 0x7E, 0x7C, 0x00}},
        {'1', {0x00, 0x40, 0x42, 0x7F, 0x7F, 0x40, 0x40, 0x00}},
        {'{', {0x20, 0x30, 0x38, 0x3C, 0x38, 0x30, 0x20, 0x00}},
    };
    // A change to any single column byte of these glyphs fails here.
    for (const auto& c : cases) EXPECT_EQ(Glyph(c.code), c.bytes) << "code " << c.code;
}

TEST(Font8x8, RowSevenHoldsOnlyDescendersAndTheVGlyphs) {
    const std::set<int> expected = {',', ';', 'Q', '_', 'g', 'j', 'p',
                                    'q', 'y', 128, 129, 130, 131};
    // Apart from descenders, only codes 128 to 131 use the bottom row.
    EXPECT_EQ(CodesWhere([](int code) { return RowHasInk(code, 7); }), expected);
}

TEST(Font8x8, ColumnSevenIsTheGapBetweenCharactersExceptInFourGlyphs) {
    const std::set<int> expected = {'Y', '\\', '_', '~'};
    // Byte 7 is the cell's last column. When it is blank, adjacent characters stay one column
    // apart.
    EXPECT_EQ(CodesWhere([](int code) { return Glyph(code)[7] != 0; }), expected);
}

TEST(Font8x8, CapitalsAndDigitsStandOnRowsZeroToSix) {
    for (int code = FirstCode; code <= LastCode; ++code) {
        const bool capital = code >= 'A' && code <= 'Z';
        const bool digit = code >= '0' && code <= '9';
        if (!capital && !digit) continue;
        // 'Q' is the one capital whose tail reaches row 7, as the row-seven test also lists.
        const int bottom = code == 'Q' ? 7 : 6;
        EXPECT_EQ(InkRows(code), std::make_pair(0, bottom)) << "'" << char(code) << "'";
    }
}

TEST(Font8x8, SymbolGlyphsKeepToTheirRows) {
    const struct {
        int code;
        int top, bottom;
    } cases[] = {
        {'{', 2, 5},  // up triangle
        {'|', 0, 3},  // degree sign
        {'}', 2, 5},  // down triangle
        {127, 0, 3},  // down triangle at the top of the cell
    };
    // Each symbol's top and bottom inked rows are pinned, not only whether the glyph has ink.
    for (const auto& c : cases)
        EXPECT_EQ(InkRows(c.code), std::make_pair(c.top, c.bottom)) << "code " << c.code;
}

TEST(Font8x8, DownTrianglesAreTheUpTriangleUpsideDown) {
    const GlyphBytes up = Glyph('{');
    const GlyphBytes down = Glyph('}');
    const GlyphBytes downHigh = Glyph(127);
    for (int c = 0; c < 8; ++c) {
        // Mirroring the byte maps rows 2 ... 5 onto rows 5 ... 2.
        EXPECT_EQ(down[c], Reversed(up[c])) << "column " << c;
        // Shifting right by 2 moves rows 2 to 5 up to rows 0 to 3, the rows required of code 127
        // above.
        EXPECT_EQ(downHigh[c], down[c] >> 2) << "column " << c;
    }
}

TEST(Font8x8, OnlyZeroAndCapitalOShareAGlyph) {
    std::set<std::pair<int, int>> identical;
    // Every unordered pair is compared once, by taking b only after a.
    for (int a = FirstCode; a <= LastCode; ++a)
        for (int b = a + 1; b <= LastCode; ++b)
            if (Glyph(a) == Glyph(b)) identical.insert({a, b});
    const std::set<std::pair<int, int>> expected = {{'0', 'O'}};
    EXPECT_EQ(identical, expected);
}

TEST(Font8x8, EveryPrintableCharacterHasInkAndSpaceHasNone) {
    // The space is all zero bytes, and codes 33 to 126 must each carry some ink.
    EXPECT_EQ(Glyph(' '), GlyphBytes{});
    for (int code = 33; code <= 126; ++code)
        EXPECT_NE(Glyph(code), GlyphBytes{}) << "'" << char(code) << "' is blank";
}

// At a y on a page boundary a glyph lands byte for byte in one page: bytes 114 ... 121 are page 1.
TEST(Font8x8, Text8PutsTheGlyphColumnsIntoOnePage) {
    LcdClear();
    // y 8 is the start of page 1 and x 0 its first column. The glyph's 8 column bytes therefore
    // land unshifted in consecutive bytes.
    LcdText8(0, 8, "A", single, normal);
    const GlyphBytes expected = {0x7C, 0x7E, 0x13, 0x11, 0x13, 0x7E, 0x7C, 0x00};
    GlyphBytes page{};
    std::memcpy(page.data(), &LcdBuffer[114], 8);
    EXPECT_EQ(page, expected);
}

TEST(Font8x8, InverseText8WritesTheComplementWhateverWasThere) {
    // Each byte is the complement of the glyph 'A' bytes: 0x7C becomes 0x83, and the blank column
    // 0x00 becomes 0xFF.
    const GlyphBytes expected = {0x83, 0x81, 0xEC, 0xEE, 0xEC, 0x81, 0x83, 0xFF};
    // Three different fills give the same bytes, so the inverse write replaces the page bytes
    // instead of combining with them.
    for (uint8_t before : {0x00, 0xFF, 0x5A}) {
        std::memset(LcdBuffer, before, LCD_BYTES);
        LcdText8(0, 8, "A", single, inverse);
        GlyphBytes page{};
        std::memcpy(page.data(), &LcdBuffer[114], 8);
        EXPECT_EQ(page, expected) << "buffer filled with " << int(before);
        // The cell ends at column 7: the next column of the page keeps what it held.
        EXPECT_EQ(LcdBuffer[122], before);
    }
}

}  // namespace
