// LCD pictures as text for tests, and the golden-frame check.
#include "tests/support/lcdtext.h"

#include <fstream>
#include <sstream>

// One text line per LCD row, '#' lit and '.' unlit, each row ended by '\n'; hence the reserve of
// width + 1 per row.
std::string LcdAsText(const uint8_t (&buffer)[LCD_BYTES]) {
    std::string text;
    text.reserve((LCD_WIDTH + 1) * LCD_HEIGHT);
    for (int y = 0; y < LCD_HEIGHT; ++y) {
        for (int x = 0; x < LCD_WIDTH; ++x) text += LcdPixelLit(buffer, x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

// Both corners are inclusive, and pixels are read through LcdGetPixel rather than from a buffer
// passed in.
PixelSet LitPixelsIn(int x0, int y0, int x1, int y1) {
    PixelSet lit;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (LcdGetPixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y))) lit.insert({x, y});
    return lit;
}

PixelSet LitPixels() {
    return LitPixelsIn(0, 0, LCD_WIDTH - 1, LCD_HEIGHT - 1);
}

// Columns come out sorted, from the same LcdGetPixel reads as LitPixelsIn.
std::set<int> LitColumnsOnRow(int y) {
    std::set<int> columns;
    for (int x = 0; x < LCD_WIDTH; ++x)
        if (LcdGetPixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y))) columns.insert(x);
    return columns;
}

::testing::AssertionResult MatchesGolden(const std::string& name) {
    return MatchesGoldenText(name, LcdAsText());
}

::testing::AssertionResult MatchesGoldenText(const std::string& name, const std::string& actual) {
    // The reference is name.txt under the source tree's tests/golden.
    const std::string base = std::string(TQ5_SOURCE_DIR) + "/tests/golden/" + name;
    std::ifstream in(base + ".txt");
    // With no reference, the actual text is written beside it as name.actual.txt and the check
    // fails, with the message naming that file.
    if (!in) {
        std::ofstream(base + ".actual.txt") << actual;
        return ::testing::AssertionFailure()
               << "no reference " << base << ".txt; the actual frame is in " << base
               << ".actual.txt";
    }
    std::stringstream expected;
    expected << in.rdbuf();
    // An exact text comparison; on a mismatch the actual text overwrites any earlier
    // name.actual.txt.
    if (expected.str() == actual) return ::testing::AssertionSuccess();
    std::ofstream(base + ".actual.txt") << actual;
    return ::testing::AssertionFailure()
           << "frame differs from " << base << ".txt; the actual frame is in " << base
           << ".actual.txt";
}
