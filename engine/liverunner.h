// The runner for the front ends that run in real time, the window and the page: instrument time
// follows their wall clock, times the speed, and they wake it when it says the work falls due.
#pragma once
#include <chrono>
#include <cstdint>

#include "engine/runner.h"
#include "engine/timespeed.h"

class LiveRunner {
public:
    using Millis = std::chrono::milliseconds;
    // Time the runner catches up after a late wake-up (a hidden browser tab, a stalled machine),
    // in wall time; what is older is merged away.
    static constexpr Millis CATCH_UP{2000};

    // `paced`: cycles only when something happened (Pace::settled); otherwise the front end runs
    // them back to back itself (RunCycle) and the runner only ticks.
    LiveRunner(bool paced, Millis wallNow, RunWatch* watch = nullptr);

    Runner& Instrument() { return runner; }
    bool Paced() const { return paced; }

    // Brings the instrument up to wall time `wallNow`: the steps and splash frames due, and in the
    // paced loop the cycles they need. Call it after every event and whenever it is due.
    void Update(Millis wallNow);
    // The wall time at which Update is next due; after an event, at once.
    Millis NextUpdate() const;
    // One main-loop cycle of the unpaced loop; false when none runs (not in the main loop).
    bool RunCycle();

    // Instrument time runs `speed` times as fast as the wall clock; 0 stops it.
    void SetSpeed(uint32_t speed, Millis wallNow);
    uint32_t Speed() const { return speed; }

private:
    Millis InstrumentTimeAt(Millis wall) const;
    Millis WallTimeAt(Millis instrument) const;

    Runner runner;
    bool paced;
    uint32_t speed = TIME_SPEED_DEFAULT;
    Millis wallBase;        // the wall time at which the speed was last set
    Millis instrumentBase;  // and the instrument's time then
};
