// Every code of a font drawn by the LCD's own text renderers, to be shown at real pixel size.
#pragma once
#include <vector>

// A picture of LCD pixels, lit or unlit, with a border of unlit pixels around the glyphs.
struct LcdStrip {
    int width = 0;
    int height = 0;
    std::vector<bool> lit;
    bool At(int x, int y) const { return lit[y * width + x]; }
};

// 8x8 codes 32 ... 79 on the first line and 80 ... 131 on the second.
LcdStrip Font8x8Strip();
// Small codes 32 ... 79 on the first line and 80 ... 130 on the second.
LcdStrip SmallFontStrip();
// The 15 big digit glyphs in a row.
LcdStrip BigDigitStrip();
