// The instrument stepped for tests as tq5-script steps it: program start, "ON" up to the main
// loop, cycles and waits on the runner, and a look at every step, splash frame and cycle, with the
// frames shown recorded.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/instrument.h"
#include "engine/runner.h"
#include "lcd/lcd.h"

// Every field the instrument holds and everything a front end shows (the read-out's names, the LCD
// and its colours), as text to compare between two ways of running it.
std::string InstrumentSnapshot();

// "ON" and its 80 frames on a clock of their own with no timer ticking, up to the main loop's
// first cycle: power-on as it is whatever the splash took.
void PowerOnWithoutTicks();

class InstrumentRun : public RunWatch {
public:
    using Picture = std::vector<uint8_t>;

    // Program start.
    InstrumentRun();
    InstrumentRun(const InstrumentRun&) = delete;
    InstrumentRun& operator=(const InstrumentRun&) = delete;

    // Each step of a wait is followed by one cycle while on.
    Runner runner{Pace::oneCycle, this};

    // Runs after every step, splash frame and cycle; returning false stops the run there.
    std::function<bool(Moment)> onEvent;
    // Every splash frame and cycle shown, in order, with the runner's time when it was shown.
    std::vector<Picture> shown;
    std::vector<Runner::Millis> shownAt;
    int steps = 0;
    int splashFrames = 0;
    int cycles = 0;

    // "ON", and the splash to its end; the main loop's first cycle comes next.
    void PowerOnToLoop();
    void Cycles(uint64_t count) { runner.RunCycles(count); }
    // `steps` of 100 ms, each followed by a cycle while on.
    void Wait(int count) { runner.AdvanceTo(runner.Now() + Runner::STEP * count); }

    bool After(Moment moment) override;
};
