// LCD renders of sample texts, to check spacing and icons in place, and the grid they share.
#include <string>
#include <vector>

#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tools/contactsheet/canvas.h"
#include "tools/contactsheet/sheets.h"

namespace {

// A sample's LCD frame and its caption are both drawn at twice their size.
constexpr int LCD_SCALE = 2;
constexpr int LABEL_SCALE = 2;
constexpr int PER_ROW = 3;
constexpr int FRAME_W = LCD_WIDTH * LCD_SCALE;
constexpr int FRAME_H = LCD_HEIGHT * LCD_SCALE;
// The grid's pitch. Across, it is one frame plus a 24 px gap. Down, it is the caption's height, a
// 4 px gap, the frame and a 16 px gap.
constexpr int PITCH_X = FRAME_W + 24;
constexpr int PITCH_Y = LabelHeight(LABEL_SCALE) + 4 + FRAME_H + 16;

// The list is built on the first call and kept. Each draw function assumes a cleared display,
// which LcdSampleGrid provides.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"Title", [] { DrawTitleConst(" MAIN MENU "); }},
        {"8x8 plain, inverse",
         [] {
             LcdText8CentredConst(57, 20, "USE { } OR ~", single, normal);
             LcdText8CentredConst(57, 36, "USE { } OR ~", single, inverse);
         }},
        {"8x8 double height",
         [] { LcdText8CentredConst(57, 20, "KARVELONTECH", doubleHeight, normal); }},
        {"Big text at 6,8", [] { LcdBigText(6, 8, " 75%"); }},
        {"Small plain, inverse",
         [] {
             LcdTextSmallCentredConst(57, 20, "SmallFont 01234567", 100);
             LcdTextSmallCentredConst(57, 36, " Ohm } Up \x80 Dn \x81 \x82", 0);
         }},
        {"Icon 3: pages 1-4", [] { LcdIcon(iconQuestion); }},
        {"Icon 5: pages 2-5", [] { LcdIcon(iconExclamation); }},
    };
    return samples;
}

}  // namespace

int TextSampleSection(Canvas& canvas, int left, int top) {
    return LcdSampleGrid(canvas, left, top, Samples());
}

int LcdSampleGrid(Canvas& canvas, int left, int top, const std::vector<Sample>& samples) {
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
        // Samples fill the grid row by row. For example, i = 4 lies at column 1, row 1, so x =
        // left + PITCH_X and y = top + PITCH_Y.
        const int x = left + (i % PER_ROW) * PITCH_X, y = top + (i / PER_ROW) * PITCH_Y;
        canvas.Label(x, y, samples[i].caption, LABEL_SCALE);
        // Clearing first keeps the previous sample's pixels out of this render.
        LcdClear();
        samples[i].draw();
        // The LCD's current contents are copied beneath the caption, so this copy must come after
        // draw().
        canvas.Lcd(x, y + LabelHeight(LABEL_SCALE) + 4, LCD_SCALE);
    }
    // The last sample is not left on the display for whatever draws next.
    LcdClear();
    // The row count rounds up: 7 samples give (7 + 2) / 3 = 3 rows. An empty list gives 0 rows, so
    // the function returns top.
    const int rows = (static_cast<int>(samples.size()) + PER_ROW - 1) / PER_ROW;
    return top + rows * PITCH_Y;
}
