// The bar graph in RPM mode: 0 ... ScaleRpm across the frame, eight ticks, the scale at the right.
#include "core/state.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/barparts.h"
#include "ui/barscale.h"
#include "ui/maindisplay.h"

void DrawRpmBar() {
    const int32_t scale = static_cast<int32_t>(State.ScaleRpm);
    const BarScale barScale = RpmBarScale(State.ScaleRpm);
    DrawBarFrame();
    LcdText8Const(0, 56, "0", single, normal);

    // Integer eighths of the scale: ScaleRpm 3000 gives step 375 and ticks at 0, 375 ... 2625,
    // long for even i, so 0, 750, 1500 and 2250 get long ticks.
    const int32_t step = scale / 8;
    for (int32_t i = 0; i < 8; ++i)
        DrawBarTick(BarColumn(static_cast<uint32_t>(i * step), barScale), i % 2 == 0);
    DrawDoubleMark(BarColumn(scale, barScale));

    char label[TEXT_BUFFER_SIZE];
    // Right-aligned in six characters, so scales of up to six digits fit.
    NumberText(label).Number(State.ScaleRpm, 6);
    LcdText8(67, 56, label, single, normal);

    // The alarm mark is drawn only when the enabled AlarmRpm is at or below ScaleRpm.
    if (State.AlarmEnabled == 1 && static_cast<int32_t>(State.AlarmRpm) <= scale)
        DrawAlarmMark(BarColumn(static_cast<int32_t>(State.AlarmRpm), barScale));
    // The peak marker is drawn before the live bar.
    DrawPeakMarker(ReadingColumn(State.MaxRpm, State.ScaleRpm, barScale));
    DrawBar(ReadingColumn(State.Rpm, State.ScaleRpm, barScale));
}
