// The contact sheet: fonts and icons enlarged and at LCD size, then the sample text renders.
#include <algorithm>
#include <string>

#include "lcd/fonts.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "tools/contactsheet/canvas.h"
#include "tools/contactsheet/lcdstrip.h"
#include "tools/contactsheet/sheets.h"

namespace {

constexpr int MARGIN = 16;
constexpr int HEADING_SCALE = 3;
constexpr int LABEL_SCALE = 2;
constexpr int SHEET_WIDTH = 1000;
constexpr int SHEET_HEIGHT = 5000;  // cropped to the content

// A grid of cells, `perRow` to a row, each a picture with a label under it.
struct Grid {
    int pitchX, pitchY, perRow;
    int X(int i) const { return MARGIN + (i % perRow) * pitchX; }
    int Y(int top, int i) const { return top + (i / perRow) * pitchY; }
    int Bottom(int top, int count) const { return Y(top, count - 1) + pitchY; }
};

int Heading(Canvas& canvas, int y, const std::string& text) {
    canvas.Label(MARGIN, y, text, HEADING_SCALE, 0x000000);
    return y + LabelHeight(HEADING_SCALE) + 8;
}

// The strip as the LCD has it (1x) and as the window shows it (2x), one under the other.
int StripSection(Canvas& canvas, int top, const LcdStrip& strip) {
    const int x = MARGIN + 48;
    const auto lit = [&strip](int c, int r) { return strip.At(c, r); };
    canvas.Label(MARGIN, top, "1x", LABEL_SCALE);
    canvas.PixelPlain(x, top, strip.width, strip.height, 1, lit);
    top += std::max(strip.height, LabelHeight(LABEL_SCALE)) + 8;
    canvas.Label(MARGIN, top, "2x", LABEL_SCALE);
    canvas.PixelPlain(x, top, strip.width, strip.height, 2, lit);
    return top + 2 * strip.height;
}

int Font8x8Section(Canvas& canvas, int top) {
    constexpr int SCALE = 5;
    top = Heading(canvas, top, "Font8x8  codes 32 ... 131");
    const Grid grid{60, 8 * SCALE + 1 + LabelHeight(LABEL_SCALE) + 12, 16};
    for (int i = 0; i < FONT8X8_COUNT; ++i) {
        const int x = grid.X(i), y = grid.Y(top, i);
        canvas.PixelGrid(x, y, 8, 8, SCALE,
                         [i](int c, int r) { return (Font8x8[i * 8 + c] & PixelMask[r]) != 0; });
        canvas.Label(x, y + 8 * SCALE + 4, std::to_string(FONT8X8_FIRST + i), LABEL_SCALE);
    }
    return StripSection(canvas, grid.Bottom(top, FONT8X8_COUNT), Font8x8Strip());
}

// Bit 7 of a small glyph column is the row above the glyph and always blank; bit 6 is the top.
int SmallFontSection(Canvas& canvas, int top) {
    constexpr int SCALE = 6;
    top = Heading(canvas, top, "SmallFont  codes 32 ... 130");
    const Grid grid{60, 7 * SCALE + 1 + LabelHeight(LABEL_SCALE) + 12, 16};
    for (int i = 0; i < SMALLFONT_COUNT; ++i) {
        const int x = grid.X(i), y = grid.Y(top, i);
        canvas.PixelGrid(x, y, 5, 7, SCALE,
                         [i](int c, int r) { return (SmallFont[i * 5 + c] & (0x40 >> r)) != 0; });
        canvas.Label(x, y + 7 * SCALE + 4, std::to_string(SMALLFONT_FIRST + i), LABEL_SCALE);
    }
    return StripSection(canvas, grid.Bottom(top, SMALLFONT_COUNT), SmallFontStrip());
}

// Glyph g is reached by the character '-' + g, except the last one, reached by '%'.
std::string BigGlyphLabel(int g) {
    const char reachedBy = g == BIGDIGIT_COUNT - 1 ? '%' : static_cast<char>('-' + g);
    return std::to_string(g) + " '" + reachedBy + "'";
}

int BigDigitSection(Canvas& canvas, int top) {
    constexpr int SCALE = 4;
    top = Heading(canvas, top, "BigDigitFont  glyphs 0 ... 14");
    const Grid grid{120, 32 * SCALE + 1 + LabelHeight(LABEL_SCALE) + 12, 8};
    for (int g = 0; g < BIGDIGIT_COUNT; ++g) {
        const int x = grid.X(g), y = grid.Y(top, g);
        canvas.PixelGrid(x, y, BIGDIGIT_WIDTH, 32, SCALE, [g](int c, int r) {
            return (BigDigitFont[g * BIGDIGIT_BYTES + (r / 8) * BIGDIGIT_WIDTH + c] &
                    PixelMask[r % 8]) != 0;
        });
        canvas.Label(x, y + 32 * SCALE + 4, BigGlyphLabel(g), LABEL_SCALE);
    }
    return StripSection(canvas, grid.Bottom(top, BIGDIGIT_COUNT), BigDigitStrip());
}

constexpr const char* ICON_NAMES[ICON_COUNT] = {
    "iconFlightLog", "iconExitMenu",    "iconDisplaySetup", "iconQuestion",
    "iconGraph",     "iconExclamation", "iconClock",        "iconSpiral",
};

bool IconLit(int n, int x, int y) {
    return IconSheet[IconSheetIndex(n, y / 8, x)] & PixelMask[y % 8];
}

// Each icon enlarged, with the sizes the window shows (2x) and the LCD has (1x) beside it.
int IconSection(Canvas& canvas, int top) {
    constexpr int SCALE = 5;
    top = Heading(canvas, top, "Icons 0 ... 7  (enlarged, 2x, 1x)");
    const Grid grid{240, 32 * SCALE + 1 + LabelHeight(LABEL_SCALE) + 16, 4};
    for (int n = 0; n < ICON_COUNT; ++n) {
        const int x = grid.X(n), y = grid.Y(top, n);
        const auto lit = [n](int c, int r) { return IconLit(n, c, r); };
        canvas.PixelGrid(x, y, 32, 32, SCALE, lit);
        canvas.PixelPlain(x + 32 * SCALE + 10, y, 32, 32, 2, lit);
        canvas.PixelPlain(x + 32 * SCALE + 10, y + 72, 32, 32, 1, lit);
        canvas.Label(x, y + 32 * SCALE + 5, std::to_string(n) + " " + ICON_NAMES[n], LABEL_SCALE);
    }
    return grid.Bottom(top, ICON_COUNT);
}

}  // namespace

bool WriteContactSheet(const char* path) {
    Canvas canvas(SHEET_WIDTH, SHEET_HEIGHT);
    int y = MARGIN;
    y = Font8x8Section(canvas, y);
    y = SmallFontSection(canvas, y + MARGIN);
    y = BigDigitSection(canvas, y + MARGIN);
    y = IconSection(canvas, y + MARGIN);
    y = Heading(canvas, y + MARGIN, "Sample texts on the LCD  (2x)");
    y = TextSampleSection(canvas, MARGIN, y);
    y = Heading(canvas, y + MARGIN, "Every screen, drawn by its routine  (2x)");
    y = ScreenSection(canvas, MARGIN, y);
    canvas.CropHeight(y + MARGIN);
    return canvas.Save(path);
}
