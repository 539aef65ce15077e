// Font strips: lines of codes drawn chunk by chunk into the display memory and copied out.
#include "tools/contactsheet/lcdstrip.h"

#include <algorithm>
#include <string>

#include "lcd/fonts.h"
#include "lcd/lcd.h"
#include "lcd/text.h"

namespace {

constexpr int PAD = 2;  // unlit LCD pixels around the lines

struct FontRun {
    int advance;                     // columns per character
    int rows;                        // rows one line takes
    int gap;                         // unlit rows between lines
    int perChunk;                    // characters that fit the LCD's width at once
    void (*draw)(const char* text);  // draws at the LCD's top left corner
};

std::string Codes(int first, int last) {
    std::string text;
    for (int code = first; code <= last; ++code) text += static_cast<char>(code);
    return text;
}

LcdStrip Render(const FontRun& font, const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const auto& line : lines) longest = std::max(longest, line.size());
    LcdStrip strip;
    strip.width = 2 * PAD + static_cast<int>(longest) * font.advance;
    strip.height = 2 * PAD + static_cast<int>(lines.size()) * (font.rows + font.gap) - font.gap;
    strip.lit.assign(static_cast<std::size_t>(strip.width * strip.height), false);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int top = PAD + static_cast<int>(n) * (font.rows + font.gap);
        for (std::size_t start = 0; start < lines[n].size(); start += font.perChunk) {
            const std::string chunk = lines[n].substr(start, font.perChunk);
            LcdClear();
            font.draw(chunk.c_str());
            const int left = PAD + static_cast<int>(start) * font.advance;
            const int columns = static_cast<int>(chunk.size()) * font.advance;
            for (int r = 0; r < font.rows; ++r)
                for (int c = 0; c < columns; ++c)
                    strip.lit[(top + r) * strip.width + left + c] =
                        LcdGetPixel(static_cast<uint8_t>(c), static_cast<uint8_t>(r)) != 0;
        }
    }
    LcdClear();
    return strip;
}

}  // namespace

LcdStrip Font8x8Strip() {
    const FontRun font{8, 8, 2, LCD_WIDTH / 8,
                       [](const char* t) { LcdText8(0, 0, t, single, normal); }};
    return Render(font, {Codes(32, 79), Codes(80, FONT8X8_FIRST + FONT8X8_COUNT - 1)});
}

// Bit 7 of a small glyph column lands on the row above y, so drawing at y = 1 keeps all eight.
LcdStrip SmallFontStrip() {
    const FontRun font{6, 8, 1, LCD_WIDTH / 6, [](const char* t) { LcdTextSmall(0, 1, t, 255); }};
    return Render(font, {Codes(32, 79), Codes(80, SMALLFONT_FIRST + SMALLFONT_COUNT - 1)});
}

// '-' ... ':' reach glyphs 0 ... 13 and '%' the last one.
LcdStrip BigDigitStrip() {
    const FontRun font{BIGDIGIT_WIDTH, 32, 0, LCD_WIDTH / BIGDIGIT_WIDTH,
                       [](const char* t) { LcdBigText(0, 0, t); }};
    return Render(font, {Codes('-', ':') + "%"});
}
