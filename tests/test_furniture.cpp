// Screen furniture: title rules, row texts, menu highlights, the scroll thumb and the icon copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "core/state.h"
#include "lcd/fonts.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/lcdtext.h"
#include "ui/listscreen.h"

namespace {

class FurnitureTest : public ::testing::Test {
protected:
    void SetUp() override {
        LcdClear();
        State = InstrumentState{};
    }
};

bool Ink(char code, int column, int row) {
    return Font8x8[(static_cast<uint8_t>(code) - FONT8X8_FIRST) * 8 + column] & PixelMask[row];
}

// Paints single-height 8x8 text into `pixels` the way the display shows it, for any font: normal
// text adds its ink; inverse text lights its cells and clears their ink. x wraps at 256.
void Paint(PixelSet& pixels, int x, int y, const std::string& text, bool inverse) {
    for (char code : text)
        for (int c = 0; c < 8; ++c, x = (x + 1) % 256)
            for (int r = 0; r < 8; ++r) {
                if (x >= LCD_WIDTH || y + r >= LCD_HEIGHT) continue;
                const bool ink = Ink(code, c, r);
                if (ink && inverse)
                    pixels.erase({x, y + r});
                else if (ink || inverse)
                    pixels.insert({x, y + r});
            }
}

// Pixels of row `y` from column x0 to x1, clipped to the display; empty when x1 < x0.
PixelSet RowSpan(int y, int x0, int x1) {
    PixelSet pixels;
    for (int x = std::max(x0, 0); x <= std::min(x1, LCD_WIDTH - 1); ++x) pixels.insert({x, y});
    return pixels;
}

// A block of columns x0 ... x1 over rows y0 ... y1, clipped to the display.
PixelSet Block(int x0, int y0, int x1, int y1) {
    PixelSet pixels;
    for (int y = y0; y <= std::min(y1, LCD_HEIGHT - 1); ++y) pixels.merge(RowSpan(y, x0, x1));
    return pixels;
}

const std::string kLong40(40, 'A');
const std::string kLong31(31, 'A');

// ---- Title -------------------------------------------------------------------------------------

struct TitleCase {
    const char* text;
    int textX;             // first column of the text's first cell, 8-bit
    int leftFrom, leftTo;  // lit rule columns on row 4
    int rightFrom, rightTo;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& t) {
    return out << '"' << t.text << '"';
}

class TitleTest : public FurnitureTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, TextCentredOnColumn57BetweenTwoRules) {
    const TitleCase& t = GetParam();
    DrawTitleConst(t.text);
    PixelSet expected = RowSpan(4, t.leftFrom, t.leftTo);
    expected.merge(RowSpan(4, t.rightFrom, t.rightTo));
    Paint(expected, t.textX, 0, t.text, false);
    EXPECT_EQ(LitPixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleTest,
    ::testing::Values(TitleCase{" MAIN MENU ", 13, 0, 15, 99, 113},
                      TitleCase{" DISPLAY MENU ", 1, 0, 3, 111, 113},
                      // 15 characters: the left rule ends at -1, the right one starts off the
                      // display; only (0, 4) remains.
                      TitleCase{" HOBBS SETTING ", 253, 0, 0, 1, 0},
                      // 16: the left end (-5) must stay signed, or the rule would cross the row.
                      TitleCase{" FLIGHT LOG MENU", 249, 0, 0, 1, 0},
                      TitleCase{"", 57, 0, 59, 55, 113}));

// 31 characters start at 57 - 124 = -67, i.e. column 189, and wrap; of the rules only (0, 4) is
// left. The uncut 40 would start at column 153.
TEST_F(FurnitureTest, TitleConstCutsAnOverlongTextTo31Characters) {
    DrawTitleConst(kLong40.c_str());
    PixelSet expected = RowSpan(4, 0, 0);
    Paint(expected, 189, 0, kLong31, false);
    EXPECT_EQ(LitPixels(), expected);
}

// ---- Row text ----------------------------------------------------------------------------------

TEST_F(FurnitureTest, RowTextNeverDrawsIntoTheTitleBand) {
    struct Case {
        uint8_t y;
        bool drawn;
    };
    for (const Case c : {Case{0, false}, Case{7, false}, Case{8, true}, Case{40, true}}) {
        LcdClear();
        DrawRowText(10, c.y, "AB", inverse);
        PixelSet expected;
        if (c.drawn) Paint(expected, 10, c.y, "AB", true);
        EXPECT_EQ(LitPixels(), expected) << "y " << int{c.y};
    }
}

// ---- Menu rows ---------------------------------------------------------------------------------

struct MenuCase {
    uint8_t cursor, editing, line;
    bool labelInverse, valueInverse;
};

std::ostream& operator<<(std::ostream& out, const MenuCase& m) {
    return out << "cursor " << int{m.cursor} << " editing " << int{m.editing} << " line "
               << int{m.line};
}

class MenuRowTest : public FurnitureTest, public ::testing::WithParamInterface<MenuCase> {};

// "DISP: " covers columns 0 ... 47 and "RPM" 48 ... 71 of the line's eight rows.
TEST_P(MenuRowTest, HighlightShowsBrowsingOrEditing) {
    const MenuCase& m = GetParam();
    State.Cursor = m.cursor;
    State.Editing = m.editing;
    DrawMenuRow(m.line, "DISP: ", "RPM", MenuRowHighlight(m.line));
    const int y = 8 * m.line + 8;
    PixelSet expected;
    Paint(expected, 0, y, "DISP: ", m.labelInverse);
    Paint(expected, 48, y, "RPM", m.valueInverse);
    EXPECT_EQ(LitPixels(), expected);
    // Glyph row 7 is blank in these capitals, so the bar shows as an unbroken bottom row.
    std::set<int> bar;
    for (int x = m.labelInverse ? 0 : 48; x <= 71 && m.valueInverse; ++x) bar.insert(x);
    EXPECT_EQ(LitColumnsOnRow(y + 7), bar);
}

INSTANTIATE_TEST_SUITE_P(Highlights, MenuRowTest,
                         ::testing::Values(MenuCase{1, 0, 1, true, true},    // browsing: one bar
                                           MenuCase{1, 1, 1, false, true},   // editing: value only
                                           MenuCase{2, 0, 1, false, false},  // another line
                                           MenuCase{2, 1, 1, false, false},
                                           MenuCase{0, 0, 0, true, true},  // rows 8 ... 15
                                           MenuCase{6, 0, 6, true, true},  // rows 56 ... 63
                                           MenuCase{8, 0, 6, true, true},  // scrolled: last line
                                           MenuCase{8, 1, 6, false, true},
                                           MenuCase{8, 0, 0, false, false},
                                           MenuCase{255, 0, 6, true, true}));

TEST_F(FurnitureTest, MenuLine7FallsBelowTheDisplay) {
    for (uint8_t cursor : {0, 6, 7, 8}) {
        LcdClear();
        State.Cursor = cursor;
        DrawMenuRow(7, "DISP: ", "RPM", MenuRowHighlight(7));
        EXPECT_TRUE(LitPixels().empty()) << "cursor " << int{cursor};
    }
}

TEST_F(FurnitureTest, ValueFollowsTheLabelWithoutAGap) {
    DrawMenuRow(2, "ALM ON/OFF:", "ON", rowEditing);  // 11 characters: the value at column 88
    PixelSet expected;
    Paint(expected, 0, 24, "ALM ON/OFF:", false);
    Paint(expected, 88, 24, "ON", true);
    EXPECT_EQ(LitPixels(), expected);
}

// The Const variants draw from 32-byte copies: 31 characters at most, never an overrun.
TEST_F(FurnitureTest, ConstMenuRowsCutLongTextsTo31Characters) {
    struct Case {
        void (*draw)(uint8_t, const char*, const char*, RowHighlight);
        const char* label;
        const char* value;
        std::string shownLabel, shownValue;
    };
    const Case cases[] = {
        // A 31-cell label puts the value at column 248: its first cell is dropped, the rest
        // wraps to columns 0 ... 15.
        {DrawMenuRowConst, kLong40.c_str(), "RPM", kLong31, "RPM"},
        {DrawMenuRowConstLabel, kLong40.c_str(), "RPM", kLong31, "RPM"},
        // A 31-cell value from column 48 wraps over columns 0 ... 39 and spares the label's
        // last cell (40 ... 47), which 40 cells would have covered.
        {DrawMenuRowConst, "DISP: ", kLong40.c_str(), "DISP: ", kLong31},
    };
    for (const Case& c : cases) {
        LcdClear();
        c.draw(1, c.label, c.value, rowEditing);
        PixelSet expected;
        Paint(expected, 0, 16, c.shownLabel, false);
        Paint(expected, static_cast<int>(8 * c.shownLabel.size() % 256), 16, c.shownValue, true);
        EXPECT_EQ(LitPixels(), expected) << c.label << " / " << c.value;
    }
}

// ---- Scroll indicator --------------------------------------------------------------------------

struct ScrollCase {
    uint8_t index, count;
    int thumbFrom, thumbTo;  // rows, before clipping at the bottom of the display
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& s) {
    return out << "index " << int{s.index} << " of " << int{s.count};
}

class ScrollTest : public FurnitureTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, TrackAndThumbAtTheRightEdge) {
    const ScrollCase& s = GetParam();
    DrawScrollIndicator(s.index, s.count);
    PixelSet expected = Block(111, 8, 111, 63);
    expected.merge(Block(109, s.thumbFrom, 113, s.thumbTo));
    EXPECT_EQ(LitPixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Thumbs, ScrollTest,
    ::testing::Values(
        // The main menu: neighbouring thumbs share a row; the last one reaches row 64.
        ScrollCase{0, 5, 8, 19}, ScrollCase{1, 5, 19, 30}, ScrollCase{2, 5, 30, 41},
        ScrollCase{3, 5, 41, 52}, ScrollCase{4, 5, 52, 64},
        // Single-precision roundings (exact fractions would give 17 ... 22, 57 ... 57, 13 ... 15).
        ScrollCase{2, 12, 17, 21}, ScrollCase{161, 184, 56, 57}, ScrollCase{2, 21, 13, 16},
        ScrollCase{0, 1, 8, 64},
        // Out of range: rows wrap at 256 (512 -> 0, 523 -> 11; 14288 -> 208, 14344 -> 8).
        ScrollCase{45, 5, 0, 11}, ScrollCase{255, 1, 8, 63}));

TEST_F(FurnitureTest, ScrollIndicatorWithoutEntriesDrawsNothing) {
    for (uint8_t index : {0, 1, 255}) {
        DrawScrollIndicator(index, 0);
        EXPECT_TRUE(LitPixels().empty()) << int{index};
    }
}

// ---- Icons -------------------------------------------------------------------------------------

struct IconCase {
    uint8_t icon;
    int firstPage;
};

std::ostream& operator<<(std::ostream& out, const IconCase& i) {
    return out << "icon " << int{i.icon};
}

class IconTest : public FurnitureTest,
                 public ::testing::WithParamInterface<std::tuple<IconCase, uint8_t>> {};

// Every byte of the icon area is replaced; every other byte keeps the background.
TEST_P(IconTest, CopiesFourPagesOfColumns4To35) {
    const auto [icon, background] = GetParam();
    std::memset(LcdBuffer, background, sizeof LcdBuffer);
    LcdIcon(icon.icon);
    for (int page = 0; page < LCD_PAGES; ++page)
        for (int x = 0; x < LCD_WIDTH; ++x) {
            const int p = page - icon.firstPage, c = x - 4;
            const bool inArea = p >= 0 && p < 4 && c >= 0 && c < 32;
            const uint8_t expected =
                inArea ? IconSheet[(icon.icon / 4) * 512 + p * 128 + (icon.icon % 4) * 32 + c]
                       : background;
            ASSERT_EQ(LcdBuffer[page * LCD_WIDTH + x], expected) << "page " << page << " x " << x;
        }
}

INSTANTIATE_TEST_SUITE_P(AllIcons, IconTest,
                         ::testing::Combine(::testing::Values(IconCase{0, 2}, IconCase{1, 2},
                                                              IconCase{2, 2}, IconCase{3, 1},
                                                              IconCase{4, 2}, IconCase{5, 2},
                                                              IconCase{6, 2}, IconCase{7, 2}),
                                            ::testing::Values(0x00, 0xFF, 0xA5)));

TEST_F(FurnitureTest, IconNumbersAbove7DrawNothing) {
    for (uint8_t number : {8, 9, 128, 255}) {
        std::memset(LcdBuffer, 0x5A, sizeof LcdBuffer);
        LcdIcon(number);
        for (int i = 0; i < LCD_BYTES; ++i) ASSERT_EQ(LcdBuffer[i], 0x5A) << int{number};
    }
}

}  // namespace
