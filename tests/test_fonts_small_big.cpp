// The small font and the big digits: telling bytes, metrics, and the rows each glyph may use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lcd/fonts.h"

namespace {

// A small glyph uses 7 rows. A big glyph uses 32 rows, which is four 8-row pages.
constexpr int kSmallRows = 7;
constexpr int kBigRows = 32;

// Bit 6 of a small glyph column is its top row, bit 0 its bottom row.
bool SmallLit(int code, int column, int row) {
    // Each small glyph is 5 column bytes. Row r tests bit 0x40 >> r, so row 0 is 0x40 and row 6 is
    // 0x01.
    return SmallFont[(code - SMALLFONT_FIRST) * 5 + column] & (0x40 >> row);
}

bool BigLit(int glyph, int column, int row) {
    // Glyphs are stored page by page, BIGDIGIT_WIDTH bytes per page. Row 13 reads page 1, bit 5,
    // so the low bit is the top row, the reverse of the small font.
    return BigDigitFont[glyph * BIGDIGIT_BYTES + (row / 8) * BIGDIGIT_WIDTH + column] &
           (1 << (row % 8));
}

// Every column of every row is scanned, so a single lit pixel is enough to add a row.
std::set<int> BigInkRows(int glyph) {
    std::set<int> rows;
    for (int r = 0; r < kBigRows; ++r)
        for (int c = 0; c < BIGDIGIT_WIDTH; ++c)
            if (BigLit(glyph, c, r)) rows.insert(r);
    return rows;
}

std::set<int> BigInkColumns(int glyph) {
    std::set<int> columns;
    for (int r = 0; r < kBigRows; ++r)
        for (int c = 0; c < BIGDIGIT_WIDTH; ++c)
            if (BigLit(glyph, c, r)) columns.insert(c);
    return columns;
}

// Both ends are included, so Range(3, 5) is {3, 4, 5}.
std::set<int> Range(int first, int last) {
    std::set<int> values;
    for (int v = first; v <= last; ++v) values.insert(v);
    return values;
}

// The glyph bytes are copied out so whole glyphs can be compared for equality.
std::vector<uint8_t> SmallGlyph(int code) {
    const auto first = SmallFont.begin() + (code - SMALLFONT_FIRST) * 5;
    return {first, first + 5};
}

std::vector<uint8_t> BigGlyph(int glyph) {
    const auto first = BigDigitFont.begin() + glyph * BIGDIGIT_BYTES;
    return {first, first + BIGDIGIT_BYTES};
}

// These are glyph indices in BigDigitFont. Digit d sits at kDigitZero + d, so the digits fill 3 to
// 12, and the point is 13.
constexpr int kBlank = 0, kPlus = 1, kMinus = 2, kDigitZero = 3, kDigitOne = 4, kPoint = 13;

// `what` names the case in the failure message.
struct TellingBytes {
    const char* what;
    std::vector<uint8_t> actual;
    std::vector<uint8_t> expected;
};

}  // namespace

TEST(FontTables, TellingBytesMatch) {
    // These are the first BIGDIGIT_WIDTH bytes of glyph '1', its page 0 (rows 0 to 7). The 22-byte
    // expectation also fails if BIGDIGIT_WIDTH differs.
    const std::vector<uint8_t> bigOnePage0(BigDigitFont.begin() + kDigitOne * BIGDIGIT_BYTES,
                                           BigDigitFont.begin() + kDigitOne * BIGDIGIT_BYTES +
                                               BIGDIGIT_WIDTH);
    const TellingBytes cases[] = {
        {"small 'A'", SmallGlyph('A'), {0x3F, 0x48, 0x48, 0x48, 0x3F}},
        {"small '0'", SmallGlyph('0'), {0x3E, 0x45, 0x49, 0x51, 0x3E}},
        {"small '.'", SmallGlyph('.'), {0x00, 0x03, 0x03, 0x00, 0x00}},
        {"big '1' page 0", bigOnePage0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x80,
                                         0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(SmallFont, RowAboveTheGlyphIsBlankInEveryGlyph) {
    for (std::size_t i = 0; i < SmallFont.size(); ++i)
        EXPECT_EQ(SmallFont[i] & 0x80, 0)
            << "code " << SMALLFONT_FIRST + i / 5 << " column " << i % 5;
}

TEST(SmallFont, SlashedZeroDiffersFromCapitalO) {
    EXPECT_NE(SmallGlyph('0'), SmallGlyph('O'));
    // Column 2, row 3 is the centre of the 5 x 7 cell.
    EXPECT_TRUE(SmallLit('0', 2, 3)) << "the slash crosses the middle of the zero";
    EXPECT_FALSE(SmallLit('O', 2, 3));
}

// A glyph pasted twice shows up here; only the two omegas are meant to be the same picture.
TEST(SmallFont, OnlyTheTwoOmegasShareAPicture) {
    EXPECT_EQ(SmallGlyph(125), SmallGlyph(127));
    for (int a = SMALLFONT_FIRST; a < SMALLFONT_FIRST + SMALLFONT_COUNT; ++a)
        for (int b = a + 1; b < SMALLFONT_FIRST + SMALLFONT_COUNT; ++b) {
            // Only the one allowed pair is skipped. Every other pair must differ.
            if (a == 125 && b == 127) continue;
            EXPECT_NE(SmallGlyph(a), SmallGlyph(b)) << a << " " << b;
        }
}

TEST(SmallFont, ChevronUsesGlyphRowsThreeToFive) {
    std::set<int> rows;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < kSmallRows; ++r)
            if (SmallLit('~', c, r)) rows.insert(r);
    // Any pixel of '~' outside rows 3 to 5 fails here.
    EXPECT_EQ(rows, Range(3, 5));
}

TEST(SmallFont, OnlyTheSpaceIsBlank) {
    for (int code = SMALLFONT_FIRST; code < SMALLFONT_FIRST + SMALLFONT_COUNT; ++code) {
        const auto glyph = SmallGlyph(code);
        // A glyph is blank only when all five of its bytes are zero.
        const bool blank = std::all_of(glyph.begin(), glyph.end(), [](uint8_t b) { return !b; });
        EXPECT_EQ(blank, code == ' ') << "code " << code;
    }
}

TEST(BigDigitFont, BottomTwoRowsAreBlankInEveryGlyph) {
    for (int g = 0; g < BIGDIGIT_COUNT; ++g)
        for (int c = 0; c < BIGDIGIT_WIDTH; ++c)
            EXPECT_FALSE(BigLit(g, c, 30) || BigLit(g, c, 31)) << "glyph " << g << " column " << c;
}

TEST(BigDigitFont, DigitsReachTheTopAndRowTwentyNine) {
    for (int g = kDigitZero; g < kDigitZero + 10; ++g) {
        const auto rows = BigInkRows(g);
        ASSERT_FALSE(rows.empty()) << "digit " << g - kDigitZero;
        EXPECT_EQ(*rows.begin(), 0) << "digit " << g - kDigitZero;
        // Because the set is sorted, its first and last entries are the topmost and lowest inked
        // rows.
        EXPECT_EQ(*rows.rbegin(), 29) << "digit " << g - kDigitZero;
    }
}

TEST(BigDigitFont, DigitsAreTenDifferentPictures) {
    for (int a = kDigitZero; a < kDigitZero + 10; ++a)
        for (int b = a + 1; b < kDigitZero + 10; ++b)
            EXPECT_NE(BigGlyph(a), BigGlyph(b)) << a - kDigitZero << " " << b - kDigitZero;
}

TEST(BigDigitFont, BlankGlyphIsEmpty) {
    EXPECT_TRUE(BigInkRows(kBlank).empty());
}

TEST(BigDigitFont, MinusIsABarOnRowsThirteenToSeventeen) {
    // Exactly rows 13 to 17 carry ink, and no other row.
    EXPECT_EQ(BigInkRows(kMinus), Range(13, 17));
    // A bar: every inked column is inked on all five rows.
    for (int c : BigInkColumns(kMinus))
        for (int r = 13; r <= 17; ++r) EXPECT_TRUE(BigLit(kMinus, c, r)) << c << "," << r;
}

TEST(BigDigitFont, PointFillsOnlyRowsTwentyFiveToTwentyNineColumnsNineToFourteen) {
    EXPECT_EQ(BigInkRows(kPoint), Range(25, 29));
    // The inked rows and the inked columns are each pinned exactly.
    EXPECT_EQ(BigInkColumns(kPoint), Range(9, 14));
}

TEST(BigDigitFont, PlusCrossesTheMinusBar) {
    const auto minusRows = BigInkRows(kMinus);
    const auto plusRows = BigInkRows(kPlus);
    // std::includes needs sorted ranges, which std::set provides. Plus must hold every minus row
    // and also extend beyond 13 to 17 on both sides.
    EXPECT_TRUE(
        std::includes(plusRows.begin(), plusRows.end(), minusRows.begin(), minusRows.end()));
    EXPECT_LT(*plusRows.begin(), 13) << "the upright reaches above the bar";
    EXPECT_GT(*plusRows.rbegin(), 17) << "and below it";
}
