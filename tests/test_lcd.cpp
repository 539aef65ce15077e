// Display memory and drawing primitives: addressing, modes, lines, rectangles, fills.
#include <gtest/gtest.h>

#include <cstring>

#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "tests/support/lcdtext.h"

namespace {

// Tests that draw without LcdClear rely on ResetProgram leaving every pixel unlit.
class Lcd : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

// byte indexes LcdBuffer and mask is the bit within it, both expected after setting (x, y).
struct PixelCase {
    uint8_t x, y;
    int byte;  // -1: outside the display
    uint8_t mask;
};

// Each page is one 114-byte row of columns, and bit y % 8 is the pixel's row. For (5, 10) that is
// page 1, so byte 114 + 5 = 119 with mask 4. For (113, 63) it is byte 7 * 114 + 113 = 911 with
// mask 128. Any x from 114 or y from 64 is dropped.
TEST_F(Lcd, PutPixelAddressesPagesAndDropsOutsidePoints) {
    const PixelCase cases[] = {
        {0, 0, 0, 1},    {113, 63, 911, 128}, {5, 10, 119, 4},   {114, 0, -1, 0},  {0, 64, -1, 0},
        {255, 0, -1, 0}, {0, 255, -1, 0},     {255, 255, -1, 0}, {113, 0, 113, 1}, {0, 8, 114, 1},
    };
    for (const auto& c : cases) {
        LcdClear();
        LcdPutPixel(c.x, c.y, pxSet);
        // Comparing the whole buffer also proves that no other byte was touched.
        uint8_t expected[LCD_BYTES] = {};
        if (c.byte >= 0) expected[c.byte] = c.mask;
        EXPECT_EQ(0, std::memcmp(expected, LcdBuffer, LCD_BYTES)) << int(c.x) << "," << int(c.y);
        EXPECT_EQ(c.byte >= 0 ? 1 : 0, LcdGetPixel(c.x, c.y)) << int(c.x) << "," << int(c.y);
    }
}

// A coordinate computed as -1 reaches the uint8_t parameter as 255, past the width.
TEST_F(Lcd, ComputedMinusOneArrivesAs255AndIsDropped) {
    const int x = -1;
    LcdPutPixel(static_cast<uint8_t>(x), 3, pxSet);
    EXPECT_TRUE(LitPixels().empty());
}

TEST_F(Lcd, ModesClearSetToggleAndIgnoreOthers) {
    LcdPutPixel(7, 9, pxToggle);
    EXPECT_EQ(1, LcdGetPixel(7, 9));
    LcdPutPixel(7, 9, pxToggle);
    EXPECT_EQ(0, LcdGetPixel(7, 9));
    LcdPutPixel(7, 9, pxSet);
    // Modes 3, 4 and 255 change nothing: (7, 9) stays lit and (8, 9) stays unlit.
    for (uint8_t mode : {3, 4, 255}) {
        LcdPutPixel(7, 9, mode);
        LcdPutPixel(8, 9, mode);
    }
    EXPECT_EQ((PixelSet{{7, 9}}), LitPixels());
    LcdPutPixel(7, 9, pxClear);
    EXPECT_TRUE(LitPixels().empty());
}

TEST_F(Lcd, ClearUnlightsEverything) {
    std::memset(LcdBuffer, 0xFF, LCD_BYTES);
    LcdClear();
    EXPECT_TRUE(LitPixels().empty());
}

struct LineCase {
    const char* name;
    int32_t x0, y0, x1, y1;
    PixelSet lit;
};

PixelSet Row(int y, int x0, int x1) {
    PixelSet s;
    for (int x = x0; x <= x1; ++x) s.insert({x, y});
    return s;
}

// In the "ties" cases, (0,0)-(6,3) reaches an exact half at x = 1 and keeps y, lighting (1,0) and
// not (1,1). Going backward, the same tie keeps (5,3). The clipped line lights only columns 55 to
// 113. In "minus one dropped", -1 becomes 255, so only (0,4) is lit.
TEST_F(Lcd, LinesLightExactlyTheirPoints) {
    const LineCase cases[] = {
        {"single point", 3, 3, 3, 3, {{3, 3}}},
        {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"ties stay on x forward",
         0,
         0,
         6,
         3,
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}}},
        {"ties stay on x backward",
         6,
         3,
         0,
         0,
         {{6, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        {"steep, tie on y", 2, 0, 3, 4, {{2, 0}, {2, 1}, {2, 2}, {3, 3}, {3, 4}}},
        {"clipped at the right", 55, 4, 118, 4, Row(4, 55, 113)},
        {"minus one dropped", 0, 4, -1, 4, {{0, 4}}},
    };
    for (const auto& c : cases) {
        LcdClear();
        LcdLine(c.x0, c.y0, c.x1, c.y1, pxSet);
        EXPECT_EQ(c.lit, LitPixels()) << c.name;
    }
}

// A point plotted twice would cancel itself, so the 7 lit pixels show each point is drawn once.
TEST_F(Lcd, ToggledLineInvertsEachPointOnce) {
    LcdLine(0, 0, 6, 3, pxToggle);
    EXPECT_EQ(7u, LitPixels().size());
    LcdLine(0, 0, 6, 3, pxToggle);
    EXPECT_TRUE(LitPixels().empty());
}

// 261 and 519 keep their low eight bits, giving 5 and 7.
TEST_F(Lcd, LineCoordinatesWrapThroughTheirLowEightBits) {
    LcdLine(256 + 5, 512 + 7, 256 + 5, 512 + 7, pxSet);
    EXPECT_EQ((PixelSet{{5, 7}}), LitPixels());
}

// Each corner belongs to two edges, so toggling it twice leaves it unlit.
TEST_F(Lcd, ToggledRectangleLeavesItsCornersUnlit) {
    LcdRect(0, 0, 3, 2, pxToggle);
    EXPECT_EQ((PixelSet{{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}}), LitPixels());
}

TEST_F(Lcd, RectangleDrawsAllFourEdges) {
    LcdRect(10, 20, 13, 22, pxSet);
    PixelSet expected = Row(20, 10, 13);
    expected.merge(Row(22, 10, 13));
    expected.insert({10, 21});
    expected.insert({13, 21});
    EXPECT_EQ(expected, LitPixels());
}

PixelSet Block(int x0, int y0, int x1, int y1) {
    PixelSet s;
    for (int y = y0; y <= y1; ++y) s.merge(Row(y, x0, x1));
    return s;
}

// Columns run from x0 to x1 - 1 and rows from y0 to y1. Swapped rows are put in order, but x1 <=
// x0 fills nothing. The first case gives 5 columns (109 to 113) times 12 rows (8 to 19), which is
// 60 pixels.
TEST_F(Lcd, FillExcludesTheRightColumnAndIncludesTheBottomRow) {
    struct FillCase {
        uint8_t x0, y0, x1, y1;
        PixelSet lit;
    };
    const FillCase cases[] = {
        {109, 8, 114, 19, Block(109, 8, 113, 19)},
        {5, 10, 5, 20, {}},
        {9, 10, 5, 20, {}},
        {1, 45, 4, 50, Block(1, 45, 3, 50)},
        {1, 50, 4, 45, Block(1, 45, 3, 50)},
    };
    for (const auto& c : cases) {
        LcdClear();
        LcdFillRect(c.x0, c.y0, c.x1, c.y1, pxSet);
        EXPECT_EQ(c.lit, LitPixels()) << int(c.x0) << "," << int(c.y0);
    }
    EXPECT_EQ(60u, cases[0].lit.size());
}

// (2, 47) was lit before the fill, so the toggle unlights it.
TEST_F(Lcd, ToggledFillInvertsWhatWasThere) {
    LcdPutPixel(2, 47, pxSet);
    LcdFillRect(1, 45, 4, 50, pxToggle);
    PixelSet expected = Block(1, 45, 3, 50);
    expected.erase({2, 47});
    EXPECT_EQ(expected, LitPixels());
}

// With x1 = 255, columns up to 254 are filled, and the fill does not go on to column 0. From 250
// that lights nothing, since every column is past 113. From 110 it lights only 110 to 113.
TEST_F(Lcd, FillToColumn255StopsWithoutWrapping) {
    LcdFillRect(250, 0, 255, 0, pxSet);
    EXPECT_TRUE(LitPixels().empty());
    LcdFillRect(110, 0, 255, 0, pxSet);
    EXPECT_EQ(Row(0, 110, 113), LitPixels());
}

}  // namespace
