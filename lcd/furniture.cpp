// Screen furniture: the title line, menu rows, the scroll indicator and the icons.
#include "lcd/furniture.h"

#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "lcd/textbuffer.h"

namespace {

constexpr int32_t TITLE_RULE_ROW = 4;
constexpr int32_t TITLE_RULE_END = 118;  // past the right edge: the extra points are dropped
constexpr uint8_t TITLE_BAND_LAST_ROW = 7;

constexpr int32_t SCROLL_TRACK_X = 111;
constexpr int32_t SCROLL_TOP = 8;
constexpr int32_t SCROLL_BOTTOM = 63;
constexpr uint8_t SCROLL_THUMB_LEFT = 109;
constexpr uint8_t SCROLL_THUMB_END = 114;  // LcdFillRect leaves this column out
constexpr float SCROLL_SPAN = 56.0f;

constexpr int ICON_FIRST_COLUMN = 4;

// The float is truncated toward zero in 32 bits first, then wraps to 8 bits like every position;
// converting a large float straight to 8 bits would be undefined.
uint8_t TruncToPosition(float value) {
    return static_cast<uint8_t>(static_cast<int32_t>(value));
}

}  // namespace

void DrawTitle(const char* text) {
    const uint8_t n = TextLength(text);
    LcdText8(static_cast<uint8_t>(LCD_CENTRE_COLUMN - 4 * n), 0, text, single, normal);
    // The rules reach three columns into the first cell and two into the last, both spaces.
    // Signed ends: a long title pulls the left rule's end below zero, where it is dropped.
    LcdLine(0, TITLE_RULE_ROW, 59 - 4 * int32_t{n}, TITLE_RULE_ROW, pxSet);
    LcdLine(55 + 4 * int32_t{n}, TITLE_RULE_ROW, TITLE_RULE_END, TITLE_RULE_ROW, pxSet);
}

void DrawTitleConst(const char* text) {
    const ConstText copy(text);
    DrawTitle(copy.buffer);
}

void DrawRowText(uint8_t x, uint8_t y, const char* text, uint8_t inverse) {
    if (y <= TITLE_BAND_LAST_ROW) return;  // a row never overwrites the title band
    LcdText8(x, y, text, single, inverse);
}

void DrawMenuRow(uint8_t line, const char* label, const char* value, RowHighlight highlight) {
    const uint8_t y = static_cast<uint8_t>(8 * line + 8);
    DrawRowText(0, y, label, highlight == rowSelected ? inverse : normal);
    DrawRowText(static_cast<uint8_t>(8 * TextLength(label)), y, value,
                highlight != rowPlain ? inverse : normal);
}

void DrawMenuRowConstLabel(uint8_t line, const char* label, const char* value,
                           RowHighlight highlight) {
    const ConstText labelCopy(label);
    DrawMenuRow(line, labelCopy.buffer, value, highlight);
}

void DrawMenuRowConst(uint8_t line, const char* label, const char* value, RowHighlight highlight) {
    const ConstText labelCopy(label);
    const ConstText valueCopy(value);
    DrawMenuRow(line, labelCopy.buffer, valueCopy.buffer, highlight);
}

// Single precision on purpose: the thumb rows follow the float roundings, not exact fractions.
void DrawScrollIndicator(uint8_t index, uint8_t count) {
    if (count == 0) return;  // no entries, no indicator (and no division by zero)
    LcdLine(SCROLL_TRACK_X, SCROLL_TOP, SCROLL_TRACK_X, SCROLL_BOTTOM, pxSet);
    const float step = SCROLL_SPAN / static_cast<float>(count);
    const float top = static_cast<float>(index) * step + static_cast<float>(SCROLL_TOP);
    const float bottom = top + step;
    LcdFillRect(SCROLL_THUMB_LEFT, TruncToPosition(top), SCROLL_THUMB_END, TruncToPosition(bottom),
                pxSet);
}

// The icon's bytes replace what was there: the icon area shows the icon and nothing else.
void LcdIcon(uint8_t number) {
    if (number >= ICON_COUNT) return;
    const int firstPage = number == iconQuestion ? 1 : 2;
    for (int p = 0; p < ICON_PAGES; ++p)
        for (int c = 0; c < ICON_SIZE; ++c)
            LcdBuffer[(firstPage + p) * LCD_WIDTH + ICON_FIRST_COLUMN + c] =
                IconSheet[IconSheetIndex(number, p, c)];
}
