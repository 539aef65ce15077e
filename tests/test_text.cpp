// The text renderers: placement, inversion, centring, 8-bit wrap, Const cut-off, unknown codes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "lcd/fonts.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/lcdtext.h"

namespace {

// Each test starts from a blank display buffer.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override { LcdClear(); }
};

// LcdBuffer is laid out by page: page p covers rows 8p to 8p+7 and starts at p * LCD_WIDTH, with
// one byte per column. For example, page 1 at x0 8 starts at LcdBuffer + LCD_WIDTH + 8.
std::vector<uint8_t> PageBytes(int page, int x0, int count) {
    const uint8_t* first = LcdBuffer + page * LCD_WIDTH + x0;
    return {first, first + count};
}

// Font8x8 holds 8 column bytes per code, starting at FONT8X8_FIRST. This returns columns
// firstColumn to lastColumn inclusive, so (3, 7) gives the last five.
std::vector<uint8_t> Glyph8(uint8_t code, int firstColumn = 0, int lastColumn = 7) {
    const auto glyph = Font8x8.begin() + (code - FONT8X8_FIRST) * 8;
    return {glyph + firstColumn, glyph + lastColumn + 1};
}

std::vector<uint8_t> Zeros(int count) {
    return std::vector<uint8_t>(count, 0);
}

// a is taken by value, so the caller's vector is left unchanged.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pixels of one glyph of a font placed with its top left at (x, y), kept if on the display.
PixelSet Placed(int x, int y, int width, int height, const std::function<bool(int, int)>& lit) {
    PixelSet pixels;
    // Pixels outside 0 to LCD_WIDTH - 1 and 0 to LCD_HEIGHT - 1 are dropped, never wrapped, so a
    // cell placed at row -1 loses its top row.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (lit(c, r) && x + c >= 0 && x + c < LCD_WIDTH && y + r >= 0 && y + r < LCD_HEIGHT)
                pixels.insert({x + c, y + r});
    return pixels;
}

// A small cell is 6 columns by 8 rows from y - 1; its top row and its last column are background.
PixelSet SmallCell(int x, int y, uint8_t code, bool inverted) {
    // SmallFont has 5 column bytes per code, starting at SMALLFONT_FIRST. Cell row r from 1 to 7
    // reads bit 0x40 >> (r - 1), so the ink sits on display rows y to y + 6. When inverted, every
    // one of the 48 cell pixels is flipped, including the blank column and the blank row.
    return Placed(x, y - 1, 6, 8, [code, inverted](int c, int r) {
        const bool ink =
            c < 5 && r > 0 && (SmallFont[(code - SMALLFONT_FIRST) * 5 + c] & (0x40 >> (r - 1)));
        return ink != inverted;
    });
}

// Big-digit glyphs: '0' ... '9' are 3 ... 12, '%' is 14.
constexpr int kBigZero = 3;
constexpr int kBigPercent = 14;

// Each big glyph is BIGDIGIT_BYTES long: four bands of 8 rows, each BIGDIGIT_WIDTH column bytes
// wide. Row r reads bit r % 8 of band r / 8.
PixelSet BigGlyphAt(int x, int y, int glyph) {
    return Placed(x, y, BIGDIGIT_WIDTH, 32, [glyph](int c, int r) {
        return BigDigitFont[glyph * BIGDIGIT_BYTES + (r / 8) * BIGDIGIT_WIDTH + c] & (1 << (r % 8));
    });
}

PixelSet Union(std::initializer_list<PixelSet> sets) {
    PixelSet all;
    for (const auto& s : sets) all.insert(s.begin(), s.end());
    return all;
}

// Fills one whole page, 8 rows across every column, with the same byte.
void FillPage(int page, uint8_t value) {
    std::memset(LcdBuffer + page * LCD_WIDTH, value, LCD_WIDTH);
}

}  // namespace

// ---- 8 x 8 text ----

TEST_F(TextTest, GlyphAtPageAlignedRowLandsByteForByte) {
    // Row 8 is the top of page 1, so the glyph's bytes land unshifted in page 1.
    LcdText8(0, 8, "A", single, normal);
    EXPECT_EQ(PageBytes(1, 0, 8),
              (std::vector<uint8_t>{0x7C, 0x7E, 0x13, 0x11, 0x13, 0x7E, 0x7C, 0x00}));
    EXPECT_EQ(LitPixels(), LitPixelsIn(0, 8, 7, 15)) << "nothing outside the cell";
}

TEST_F(TextTest, InverseWritesTheComplementWhateverWasThere) {
    const std::vector<uint8_t> complement{0x83, 0x81, 0xEC, 0xEE, 0xEC, 0x81, 0x83, 0xFF};
    for (const uint8_t before : {0x00, 0xFF, 0xA5}) {
        FillPage(1, before);
        LcdText8(0, 8, "A", single, inverse);
        EXPECT_EQ(PageBytes(1, 0, 8), complement) << "page held " << int(before);
        // The rest of the page keeps its earlier byte, so inversion stays within the 8-column
        // cell.
        EXPECT_EQ(PageBytes(1, 8, LCD_WIDTH - 8), std::vector<uint8_t>(LCD_WIDTH - 8, before));
    }
}

TEST_F(TextTest, NormalTextLeavesLitPixelsLit) {
    // Normal text only adds ink: on a fully lit page, nothing changes.
    FillPage(1, 0xFF);
    LcdText8(0, 8, "AB", single, normal);
    EXPECT_EQ(PageBytes(1, 0, LCD_WIDTH), std::vector<uint8_t>(LCD_WIDTH, 0xFF));
}

TEST_F(TextTest, FlagsCountOnlyWhenExactlyOne) {
    // The flag values 2 and 255 draw a plain single-height, non-inverted glyph, the same as single
    // and normal.
    LcdText8(0, 8, "A", 2, 255);
    EXPECT_EQ(PageBytes(1, 0, 8), Glyph8('A'));
    EXPECT_EQ(LitPixels(), LitPixelsIn(0, 8, 7, 15));
}

TEST_F(TextTest, DoubleHeightDoublesEveryGlyphRow) {
    LcdText8(0, 18, "A", doubleHeight, normal);
    const auto glyph = Glyph8('A');
    // Display row r of the doubled glyph uses glyph bit r / 2, so each bit covers two rows, 18 to
    // 33 in all.
    const PixelSet expected =
        Placed(0, 18, 8, 16, [&](int c, int r) { return glyph[c] & PixelMask[r / 2]; });
    EXPECT_EQ(LitPixels(), expected);
    // 'A' has its top row on columns 2 ... 4.
    EXPECT_EQ(LitColumnsOnRow(18), (std::set<int>{2, 3, 4}));
    EXPECT_EQ(LitColumnsOnRow(19), (std::set<int>{2, 3, 4}));
}

TEST_F(TextTest, DoubleHeightInverseCoversRowsEighteenToThirtyThree) {
    const auto glyph = Glyph8('A');
    const auto ink = [&](int c, int r) { return (glyph[c] & PixelMask[r / 2]) != 0; };

    LcdText8(0, 18, "A", doubleHeight, inverse);
    EXPECT_EQ(LitPixels(), Placed(0, 18, 8, 16, [&](int c, int r) { return !ink(c, r); }));

    // On a fully lit buffer, the pixels the inverse text clears must be exactly the glyph's ink.
    // Together with the first draw, this shows inverse both sets and clears pixels, and only
    // within the 8 by 16 cell.
    std::memset(LcdBuffer, 0xFF, LCD_BYTES);
    LcdText8(0, 18, "A", doubleHeight, inverse);
    PixelSet cleared;
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y)
            if (!LcdGetPixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y)))
                cleared.insert({x, y});
    EXPECT_EQ(cleared, Placed(0, 18, 8, 16, ink));
}

TEST_F(TextTest, EmptyTextDrawsNothingInAnyRenderer) {
    // The buffer is not cleared between renderers, because each must leave it blank.
    const std::vector<std::function<void()>> renderers = {
        [] { LcdText8(10, 10, "", single, inverse); },
        [] { LcdText8Const(10, 10, "", doubleHeight, inverse); },
        [] { LcdText8Centred(57, 10, "", single, inverse); },
        [] { LcdText8CentredConst(57, 10, "", doubleHeight, inverse); },
        [] { LcdTextSmall(10, 10, "", 0); },
        [] { LcdTextSmallConst(10, 10, "", 0); },
        [] { LcdTextSmallCentred(57, 10, "", 0); },
        [] { LcdTextSmallCentredConst(57, 10, "", 0); },
        [] { LcdBigText(10, 10, ""); },
    };
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        renderers[i]();
        EXPECT_TRUE(LitPixels().empty()) << "renderer " << i;
    }
}

TEST_F(TextTest, CentredTextStartsHalfItsWidthLeftOfTheColumn) {
    struct Case {
        const char* text;
        int start;
    };
    // The start is 57 - 4 * length: "ABC" gives 57 - 12 = 45, and twelve characters give 57 - 48 =
    // 9.
    const Case cases[] = {{"ABC", 45}, {"*** DONE ***", 9}};
    for (const auto& c : cases) {
        for (const bool viaConst : {false, true}) {
            LcdClear();
            if (viaConst)
                LcdText8CentredConst(57, 8, c.text, single, normal);
            else
                LcdText8Centred(57, 8, c.text, single, normal);
            const int n = static_cast<int>(std::strlen(c.text));
            // Columns left of the start stay blank.
            EXPECT_EQ(PageBytes(1, 0, c.start), Zeros(c.start)) << c.text;
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(PageBytes(1, c.start + 8 * i, 8), Glyph8(c.text[i]))
                    << c.text << " " << i;
        }
    }
}

// 57 - 4 * 15 wraps to 253: the first three columns fall on 253 ... 255 and are dropped.
TEST_F(TextTest, CentredTextTooWideForTheLeftEdgeContinuesFromColumnZero) {
    LcdText8Centred(57, 8, "ABCDEFGHIJKLMNO", single, normal);
    // 'A' starts on 253, so its columns 3 to 7 land on display columns 0 to 4.
    EXPECT_EQ(PageBytes(1, 0, 5), Glyph8('A', 3, 7));
    // 'B' to 'N' then follow every 8 columns, starting from column 5.
    for (int i = 1; i < 14; ++i)
        EXPECT_EQ(PageBytes(1, 5 + 8 * (i - 1), 8), Glyph8(static_cast<uint8_t>('A' + i))) << i;
    // 'O' starts on 109; its columns from 114 on are dropped.
    EXPECT_EQ(PageBytes(1, 109, 5), Glyph8('O', 0, 4));
}

TEST_F(TextTest, DoubleHeightTextPastColumn255ShowsItsLastTwoCharacters) {
    // 'A' covers 240 to 247 and 'B' 248 to 255. Both drop, and the 8-bit x wraps to 0 for 'C' and
    // to 8 for 'D'.
    LcdText8(240, 0, "ABCD", doubleHeight, normal);
    const auto c = Glyph8('C');
    const auto d = Glyph8('D');
    const PixelSet expected =
        Union({Placed(0, 0, 8, 16, [&](int col, int r) { return c[col] & PixelMask[r / 2]; }),
               Placed(8, 0, 8, 16, [&](int col, int r) { return d[col] & PixelMask[r / 2]; })});
    EXPECT_EQ(LitPixels(), expected);
}

TEST_F(TextTest, TextWrapsVerticallyPastRow255) {
    LcdText8(0, 252, "A", single, normal);  // glyph rows 4 ... 7 land on display rows 0 ... 3
    const auto glyph = Glyph8('A');
    EXPECT_EQ(LitPixels(),
              Placed(0, 0, 8, 4, [&](int c, int r) { return glyph[c] & PixelMask[r + 4]; }));
}

// ---- small text ----

TEST_F(TextTest, SmallGlyphInkSitsOnRowsYToYPlusSix) {
    // Every code in the small font is checked. A highlight index of 100 lies past the text, so
    // nothing is inverted.
    for (int code = SMALLFONT_FIRST; code < SMALLFONT_FIRST + SMALLFONT_COUNT; ++code) {
        LcdClear();
        const char text[] = {static_cast<char>(code), '\0'};
        LcdTextSmall(0, 10, text, 100);
        EXPECT_EQ(LitPixels(), SmallCell(0, 10, static_cast<uint8_t>(code), false))
            << "code " << code;
    }
    LcdClear();
    LcdTextSmall(0, 10, "A", 100);
    // Spot rows: row 10 is the top ink row, and row 16 is the lowest, y + 6.
    EXPECT_EQ(LitColumnsOnRow(10), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(LitColumnsOnRow(13), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(LitColumnsOnRow(16), (std::set<int>{0, 4}));
}

TEST_F(TextTest, SmallHighlightInvertsFromItsIndexOn) {
    const char* text = "Ab.1";
    // Character i is inverted exactly when i >= from: 0 inverts all four, while 4 and 100 invert
    // none.
    for (const uint8_t from : {0, 2, 3, 4, 100}) {
        LcdClear();
        LcdTextSmall(0, 10, text, from);
        PixelSet expected;
        for (int i = 0; i < 4; ++i) {
            const auto cell = SmallCell(6 * i, 10, static_cast<uint8_t>(text[i]), i >= from);
            expected.insert(cell.begin(), cell.end());
        }
        EXPECT_EQ(LitPixels(), expected) << "highlightFrom " << int(from);
    }
}

TEST_F(TextTest, SmallHighlightLightsTheWholeCellBackground) {
    // Two inverted spaces light both full cells: 12 columns by the 8 rows 9 to 16, 96 pixels.
    LcdTextSmall(0, 10, "  ", 0);
    EXPECT_EQ(LitPixels(), LitPixelsIn(0, 9, 11, 16));
    EXPECT_EQ(LitPixels().size(), std::size_t{12 * 8});
}

TEST_F(TextTest, SmallHighlightNeverClearsWhatWasLit) {
    FillPage(1, 0xFF);
    LcdTextSmall(0, 9, "A", 0);  // the cell covers rows 8 ... 15, page 1 exactly
    // The page is still all 0xFF, so an inverted small cell only lights its background and does
    // not clear the glyph's ink pixels. This differs from 8x8 inverse, which writes the
    // complement.
    EXPECT_EQ(PageBytes(1, 0, LCD_WIDTH), std::vector<uint8_t>(LCD_WIDTH, 0xFF));
}

TEST_F(TextTest, SmallHighlightAtRowZeroDropsTheRowAbove) {
    // At y 0 the cell's top row would be row -1. That row is dropped, not wrapped to the bottom of
    // the display.
    LcdTextSmall(0, 0, "A", 0);
    EXPECT_EQ(LitPixels(), SmallCell(0, 0, 'A', true));
    EXPECT_TRUE(LitPixelsIn(0, 7, LCD_WIDTH - 1, 63).empty()) << "row -1 must not wrap to 63";
}

TEST_F(TextTest, SmallCentredTextStartsThreeColumnsPerCharacterLeft) {
    struct Case {
        const char* text;
        uint8_t start;
    };
    // The start is 57 - 3 * length: 17 characters give 6, 16 give 9, and 4 give 45.
    const Case cases[] = {{"www.karvelon.tech", 6}, {"karvelontech.com", 9}, {"1.01", 45}};
    for (const auto& c : cases) {
        // Plain text drawn at the computed start is the reference that both centred renderers must
        // match.
        LcdTextSmall(c.start, 56, c.text, 100);
        const std::string expected = LcdAsText();
        LcdClear();
        LcdTextSmallCentred(57, 56, c.text, 100);
        EXPECT_EQ(LcdAsText(), expected) << c.text;
        LcdClear();
        LcdTextSmallCentredConst(57, 56, c.text, 100);
        EXPECT_EQ(LcdAsText(), expected) << c.text << " (Const)";
        LcdClear();
    }
}

TEST_F(TextTest, SmallTextWrapsPastColumn255) {
    LcdTextSmall(250, 10, "AB", 100);  // 'A' on 250 ... 255 is dropped, 'B' lands on 0 ... 5
    EXPECT_EQ(LitPixels(), SmallCell(0, 10, 'B', false));
}

// ---- big digits ----

TEST_F(TextTest, BigTextSkipsTheSpaceAndPlacesEachGlyphTwentyTwoColumnsOn) {
    // The space at 6 draws nothing but still advances 22 columns, so '7' lands at 28, '5' at 50
    // and '%' at 72.
    LcdBigText(6, 8, " 75%");
    EXPECT_EQ(LitPixelsIn(0, 0, 27, 63), PixelSet{}) << "nothing for the space";
    EXPECT_EQ(LitPixelsIn(28, 0, 49, 63), BigGlyphAt(28, 8, kBigZero + 7));
    EXPECT_EQ(LitPixelsIn(50, 0, 71, 63), BigGlyphAt(50, 8, kBigZero + 5));
    EXPECT_EQ(LitPixelsIn(72, 0, 93, 63), BigGlyphAt(72, 8, kBigPercent));
    // All ink lies within columns 28 to 93 and rows 8 to 39, the 32 rows of the glyphs.
    EXPECT_EQ(LitPixels(), LitPixelsIn(28, 8, 93, 39));
}

TEST_F(TextTest, BigTextMapsEachCharacterToItsGlyph) {
    struct Case {
        char ch;
        int glyph;
    };
    // From '.' to ':', the glyph index is the character minus 45: '.' (46) gives 1, '0' (48) gives
    // 3, and ':' (58) gives 13. '%' is the one extra mapping.
    const Case cases[] = {{'.', 1}, {'/', 2},  {'0', 3},  {'1', 4},
                          {'5', 8}, {'9', 12}, {':', 13}, {'%', 14}};
    for (const auto& c : cases) {
        LcdClear();
        const char text[] = {c.ch, '\0'};
        LcdBigText(0, 0, text);
        EXPECT_EQ(LitPixels(), BigGlyphAt(0, 0, c.glyph)) << c.ch;
        EXPECT_FALSE(LitPixels().empty()) << c.ch;
    }
}

TEST_F(TextTest, BigTextDashDrawsNothingButAdvances) {
    // The dash advances one 22-column step but draws nothing, so '0' lands at 22.
    LcdBigText(0, 0, "-0");
    EXPECT_EQ(LitPixels(), BigGlyphAt(22, 0, kBigZero));
}

TEST_F(TextTest, BigTextWrapsPastColumn255) {
    LcdBigText(240, 0, "12");  // '1' spans 240 ... 261: only its columns 16 ... 21 show, on 0 ... 5
    // The columns of '1' from 16 to 21 wrap onto display columns 0 to 5. '2' starts at 240 + 22 =
    // 262, which wraps to 6.
    const PixelSet oneTail = Placed(0, 0, 6, 32, [](int c, int r) {
        return BigDigitFont[(kBigZero + 1) * BIGDIGIT_BYTES + (r / 8) * BIGDIGIT_WIDTH + 16 + c] &
               (1 << (r % 8));
    });
    EXPECT_EQ(LitPixels(), Union({oneTail, BigGlyphAt(6, 0, kBigZero + 2)}));
}

// ---- Const cut-off and codes without a glyph ----

// From x 16 the 31st character lands on columns 0 ... 7 (8-bit wrap) and a 32nd would follow on
// 8 ... 15, so the cut shows on the display. Run under the sanitizers this also checks the copy.
TEST_F(TextTest, ConstTextIsCutToThirtyOneCharacters) {
    // The 40-character text is longer than the cut of TEXT_BUFFER_SIZE - 1. Each Const renderer
    // must draw the long text exactly as it draws the cut prefix.
    const std::string longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    const std::string cut = longText.substr(0, TEXT_BUFFER_SIZE - 1);
    struct Case {
        const char* name;
        std::function<void(const char*)> draw;
    };
    const Case cases[] = {
        {"LcdText8Const", [](const char* t) { LcdText8Const(16, 8, t, single, normal); }},
        {"LcdText8CentredConst",
         [](const char* t) { LcdText8CentredConst(57, 8, t, doubleHeight, normal); }},
        {"LcdTextSmallConst", [](const char* t) { LcdTextSmallConst(76, 8, t, 100); }},
        {"LcdTextSmallCentredConst", [](const char* t) { LcdTextSmallCentredConst(57, 8, t, 3); }},
    };
    for (const auto& c : cases) {
        LcdClear();
        c.draw(cut.c_str());
        const std::string expected = LcdAsText();
        LcdClear();
        c.draw(longText.c_str());
        EXPECT_EQ(LcdAsText(), expected) << c.name;
    }
    LcdClear();
    LcdText8Const(16, 8, longText.c_str(), single, normal);
    // The 31st character of longText is '4'. It starts at 16 + 30 * 8 = 256, which wraps to column
    // 0.
    EXPECT_EQ(PageBytes(1, 0, 8), Glyph8('4')) << "the 31st character";
    EXPECT_EQ(PageBytes(1, 8, 8), Zeros(8)) << "no 32nd character";
}

TEST_F(TextTest, CodeWithoutAGlyphDrawsNothingButAdvances) {
    // Codes below and above the 8x8 font's range. 132 follows 131, the last code the final test
    // shows still drawing.
    for (const uint8_t code : {1, 31, 132, 200, 255}) {
        LcdClear();
        const char text[] = {static_cast<char>(code), 'A', '\0'};
        LcdText8(0, 8, text, single, normal);
        // The unknown code leaves its cell blank, and 'A' follows in the next cell at column 8.
        EXPECT_EQ(PageBytes(1, 0, 16), Concat(Zeros(8), Glyph8('A'))) << "8x8 code " << int(code);
        EXPECT_EQ(LitPixels(), LitPixelsIn(8, 8, 15, 15)) << "8x8 code " << int(code);
        LcdClear();
        LcdText8(0, 8, text, single, inverse);  // not even an inverse box
        EXPECT_EQ(PageBytes(1, 0, 8), Zeros(8)) << "inverse 8x8 code " << int(code);
        // The inverse 'A' follows in the next cell: its first column is the complement of 7C.
        EXPECT_EQ(PageBytes(1, 8, 1), std::vector<uint8_t>{0x83})
            << "inverse 8x8 code " << int(code);
    }
    // 131 follows 130, the small font's last drawn code. Even with the highlight starting at 0,
    // the unknown code leaves no inverted cell, while 'A' is drawn at 6.
    for (const uint8_t code : {1, 31, 131, 200, 255}) {
        LcdClear();
        const char text[] = {static_cast<char>(code), 'A', '\0'};
        LcdTextSmall(0, 10, text, 100);
        EXPECT_EQ(LitPixels(), SmallCell(6, 10, 'A', false)) << "small code " << int(code);
        LcdClear();
        LcdTextSmall(0, 10, text, 0);
        EXPECT_EQ(LitPixels(), SmallCell(6, 10, 'A', true)) << "inverted small code " << int(code);
    }
    // Characters outside the big-digit mapping, including the neighbours ';', '+' and ',', each
    // advance 22 columns without drawing.
    for (const char ch : {';', '+', ',', 'A', '\x01', '\xFF'}) {
        LcdClear();
        const char text[] = {ch, '1', '\0'};
        LcdBigText(0, 0, text);
        EXPECT_EQ(LitPixels(), BigGlyphAt(22, 0, kBigZero + 1)) << "big code " << int(uint8_t(ch));
    }
}

TEST_F(TextTest, LastCodesWithAGlyphStillDraw) {
    // Code 131 in the 8x8 font must still draw a non-blank glyph.
    LcdText8(0, 8, "\x83", single, normal);
    EXPECT_EQ(PageBytes(1, 0, 8), Glyph8(131));
    EXPECT_NE(PageBytes(1, 0, 8), Zeros(8));
    LcdClear();
    // Code 130 in the small font must still draw.
    LcdTextSmall(0, 10, "\x82", 100);
    EXPECT_EQ(LitPixels(), SmallCell(0, 10, 130, false));
    EXPECT_FALSE(LitPixels().empty());
}
