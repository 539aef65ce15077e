// Bar graph pieces; points off the display are dropped by the primitives, not clipped here.
#include "ui/barparts.h"

#include "core/state.h"
#include "lcd/lcd.h"
#include "ui/barscale.h"

bool AlarmBlinkOff() {
    return State.AlarmEnabled == 1 && State.AlarmActive == 1 && State.BlinkPhase != 1;
}

void DrawBarFrame() {
    LcdRect(0, 42, 113, 53, pxSet);
    LcdLine(0, 42, 0, 53, pxSet);
}

void DrawBarTick(int32_t x, bool isLong) {
    if (isLong)
        LcdLine(x, 43, x, 52, pxSet);
    else
        LcdLine(x, 45, x, 50, pxSet);
}

void DrawDoubleMark(int32_t x) {
    LcdLine(x, 42, x, 53, pxSet);
    LcdLine(x + 1, 42, x + 1, 53, pxSet);
}

void DrawAlarmMark(int32_t x) {
    LcdLine(x, 41, x, 54, pxSet);
}

void DrawPeakMarker(int32_t p) {
    if (p > BAR_LAST_COLUMN) p = BAR_LAST_COLUMN;
    LcdLine(p, 42, p, 53, pxSet);
    LcdLine(p - 2, 39, p + 2, 39, pxSet);
    LcdLine(p - 1, 40, p + 1, 40, pxSet);
    LcdPutPixel(static_cast<uint8_t>(p), 41, pxSet);
}

// Toggled, so the ticks and marks inside the bar show as gaps.
void DrawBar(int32_t b) {
    if (AlarmBlinkOff()) return;
    LcdFillRect(1, 45, static_cast<uint8_t>(b), 50, pxToggle);
}
