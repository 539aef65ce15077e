// Timer handlers: the counters are tested before their increment, so the blink toggles every
// 11th tick and the instrument second comes every 10th.
#include "core/timebase.h"

#include "core/state.h"
#include "engine/instrument.h"

void TimebaseTick() {
    const uint8_t b = State.BlinkTicks;
    State.BlinkTicks = b + 1;
    if (b >= TICKS_PER_BLINK - 1) {
        State.BlinkTicks = 0;
        State.BlinkPhase = State.BlinkPhase == 0 ? 1 : 0;
    }
    const uint8_t s = State.SecondTicks;
    State.SecondTicks = s + 1;
    if (s >= TICKS_PER_SECOND - 1) {
        State.SecondTicks = 0;
        State.SecondElapsed = 1;
        if (State.IdleSeconds > 0) --State.IdleSeconds;
    }
}

void ClosePulseWindow() {
    State.LastWindowPulses = State.PulseCount;
    State.PulseCount = 0;
}
