// The virtual clock runs whether the instrument is on or off, as the window's timers do.
#include "shell/engine/virtualclock.h"

#include "shell/engine/timebase.h"

namespace {
constexpr uint64_t STEPS_PER_TIMER2 = 5;  // 500 ms in 100 ms steps
}

void VirtualClock::Step() {
    ++steps;
    now = STEP * steps;
    Timer1Timer();
    if (steps % STEPS_PER_TIMER2 == 0) Timer2Timer();
}

void VirtualClock::AdvanceTo(std::chrono::milliseconds time) {
    while (NextStep() <= time) Step();
    if (time > now) now = time;
}
