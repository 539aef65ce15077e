// The virtual clock: time from program start, moved on in 100 ms steps that drive the window's two
// timers, and within a step by the splash's wait for its frames.
#pragma once
#include <chrono>
#include <cstdint>

class VirtualClock {
public:
    static constexpr std::chrono::milliseconds STEP{100};

    // One step, to the next 100 ms mark: Timer1 ticks, and Timer2 on every fifth step, so it
    // fires at 500 ms, 1 s, ...
    void Step();
    // Time moves on to `time`, with a step at every 100 ms mark it reaches on the way; an earlier
    // time leaves the clock where it is.
    void AdvanceTo(std::chrono::milliseconds time);
    uint64_t Steps() const { return steps; }
    // The time of the next 100 ms mark.
    std::chrono::milliseconds NextStep() const { return STEP * (steps + 1); }
    std::chrono::milliseconds Now() const { return now; }

private:
    uint64_t steps = 0;
    std::chrono::milliseconds now{};
};
