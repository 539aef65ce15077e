// The pieces both bar graphs are built from: frame, ticks, marks, peak marker and the bar itself.
#pragma once
#include <cstdint>

// The off phase of an alarm blink hides the readout and the bar, acknowledged or not.
bool AlarmBlinkOff();

// Rows 42 ... 53, columns 0 ... 113, the left edge drawn twice as the instrument does.
void DrawBarFrame();
// A long tick spans rows 43 ... 52, a short one rows 45 ... 50.
void DrawBarTick(int32_t x, bool isLong);
// Two lines, x and x + 1, the height of the frame: the end of the RPM scale, the 100 % point.
void DrawDoubleMark(int32_t x);
// One pixel beyond the frame at top and bottom.
void DrawAlarmMark(int32_t x);
// A downward triangle above the frame on a line through it; p above 113 is drawn at 113.
void DrawPeakMarker(int32_t p);
// Inverts columns 1 ... b - 1 of rows 45 ... 50 unless the alarm blink is off.
void DrawBar(int32_t b);
