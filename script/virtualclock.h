// The virtual clock: 100 ms steps counted from program start, driving the window's two timers.
#pragma once
#include <cstdint>

class VirtualClock {
public:
    // One step: Timer1 ticks, and Timer2 on every fifth step, so it fires at 500 ms, 1 s, ...
    void Step();
    uint64_t Steps() const { return steps; }

private:
    uint64_t steps = 0;
};
