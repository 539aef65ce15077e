// The virtual clock runs whether the instrument is on or off, as the window's timers do.
#include "engine/virtualclock.h"

#include "engine/instrument.h"

namespace {
constexpr uint64_t STEPS_PER_TIMER2 = 5;  // 500 ms in 100 ms steps
}

void VirtualClock::Step() {
    ++steps;
    now = STEP * steps;
    TimebaseTick();
    if (steps % STEPS_PER_TIMER2 == 0) ClosePulseWindow();
}

void VirtualClock::AdvanceTo(std::chrono::milliseconds time) {
    while (NextStep() <= time) Step();
    if (time > now) now = time;
}
