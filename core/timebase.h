// The timebase's counts: ticks of the 100 ms timer per instrument second and per blink phase.
#pragma once
#include <cstdint>

// 100 ms ticks in one instrument second: ten, so the instrument's clocks keep wall time.
constexpr uint8_t TICKS_PER_SECOND = 10;
// 100 ms ticks in one phase of the blink: a cadence of 1.1 s, not a clock.
constexpr uint8_t TICKS_PER_BLINK = 11;
