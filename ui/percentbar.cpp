// The bar graph in percent mode: 0 ... 125 % of FullScaleRpm, with marks at 50 % and 100 %.
#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "ui/barparts.h"
#include "ui/barscale.h"
#include "ui/maindisplay.h"

namespace {

// Eighths of the full scale up to one step past 100 %: short and long in turn, nine ticks when
// FullScaleRpm is a multiple of 8 and ten when it is not.
void DrawPercentTicks(int32_t full, BarScale barScale) {
    const uint32_t step = static_cast<uint32_t>(full >> 3);
    const uint32_t end = static_cast<uint32_t>(full) + 2 * step;
    bool isLong = false;
    for (uint32_t m = step; m < end; m += step, isLong = !isLong)
        DrawBarTick(BarColumn(m, barScale), isLong);
}

}  // namespace

void DrawPercentBar() {
    const int32_t full = static_cast<int32_t>(State.FullScaleRpm);
    const PercentScale scale = PercentBarScale(full);
    DrawBarFrame();
    LcdText8Const(0, 56, "0%", single, normal);

    const int32_t half = BarColumn(full >> 1, scale.barScale);
    LcdLine(half, 42, half, 53, pxSet);
    LcdText8CentredConst(static_cast<uint8_t>(half + 3), 56, "50%", single, normal);

    const int32_t hundred = BarColumn(full, scale.barScale);
    DrawDoubleMark(hundred);
    LcdText8CentredConst(static_cast<uint8_t>(hundred + 3), 56, "100%", single, normal);

    DrawPercentTicks(full, scale.barScale);
    // Against the 100 % point, not the 125 % span.
    if (State.AlarmEnabled == 1 && static_cast<int32_t>(State.AlarmRpm) <= full)
        DrawAlarmMark(BarColumn(static_cast<int32_t>(State.AlarmRpm), scale.barScale));

    const uint32_t top = static_cast<uint32_t>(scale.top);
    DrawPeakMarker(ReadingColumn(State.MaxRpm, top, scale.barScale));
    DrawBar(ReadingColumn(State.Rpm, top, scale.barScale));
}
