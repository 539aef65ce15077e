// Real time as instrument time: one rule for the window and the page.
#include "engine/liverunner.h"

#include <algorithm>

// Instrument time starts at 0 at `wallNow`; a paced runner uses Pace::settled, an unpaced one
// Pace::none.
LiveRunner::LiveRunner(bool paced, Millis wallNow, RunWatch* watch)
    : runner(paced ? Pace::settled : Pace::none, watch), paced(paced), wallBase(wallNow),
      instrumentBase(0) {}

LiveRunner::Millis LiveRunner::InstrumentTimeAt(Millis wall) const {
    // A wall clock at or before the base holds instrument time at its base, so it never runs
    // backwards.
    if (wall <= wallBase) return instrumentBase;
    return instrumentBase + (wall - wallBase) * static_cast<int64_t>(speed);
}

LiveRunner::Millis LiveRunner::WallTimeAt(Millis instrument) const {
    if (instrument <= instrumentBase) return wallBase;
    const Millis ahead = instrument - instrumentBase;
    // Rounded up, so the wake-up never comes before the work is due.
    const int64_t wall = (ahead.count() + speed - 1) / static_cast<int64_t>(speed);
    return wallBase + Millis(wall);
}

void LiveRunner::Update(Millis wallNow) {
    const Millis target = InstrumentTimeAt(wallNow);
    // The window is wall time scaled to instrument time, e.g. 20000 ms at speed 10. Anything older
    // is skipped rather than stepped through.
    const Millis catchUp = CATCH_UP * static_cast<int64_t>(std::max<uint32_t>(speed, 1));
    if (target - runner.Now() > catchUp) runner.SkipTo(target - catchUp);
    runner.AdvanceTo(target);
}

LiveRunner::Millis LiveRunner::NextUpdate() const {
    if (speed == 0) return Millis::max();
    return WallTimeAt(runner.NextDue());
}

bool LiveRunner::RunCycle() {
    if (PowerPhase() != Phase::loop) return false;
    return runner.RunCycles(1);
}

void LiveRunner::SetSpeed(uint32_t newSpeed, Millis wallNow) {
    // Rebase first, so time already elapsed keeps the old rate and instrument time stays
    // continuous across the change.
    instrumentBase = InstrumentTimeAt(wallNow);
    wallBase = wallNow;
    speed = newSpeed;
}
