// The board's front end: the instrument driven from the stimulus table as tq5-script drives it
// from a script, on the same virtual clock, with what it prints going out through semihosting.
#pragma once
#include <chrono>
#include <cstdint>

#include "firmware/console.h"
#include "firmware/cyclecounter.h"
#include "firmware/stimulusreader.h"
#include "engine/virtualclock.h"
#include "engine/window.h"

// As in tq5-script's window, the power cycle blocks inside "ON" and hands out control only through
// PumpMessages and MainLoopStarting: the table's commands run at the top level while the
// instrument is off, and from inside those two calls while it is on.
class BoardWindow final : public WindowSeam {
public:
    BoardWindow(StimulusReader& stimulus, Console& out, Console& err, CycleCounter* counter);

    // Runs the whole table; the exit status, as tq5-script's for the same script.
    int Run();

    uint32_t SliderPosition() override { return slider; }
    bool KeyFastChecked() override { return keyFast; }
    void HideLcdImage() override {}
    void ShowLcdImage() override {}
    void PresentLcd() override {}
    void PumpMessages() override;
    std::chrono::nanoseconds MonotonicNow() override { return clock.Now(); }
    void WaitForEvents(std::chrono::nanoseconds deadline) override;
    void MainLoopStarting() override;

private:
    enum class Outcome : uint8_t { next, resume, stop };

    Outcome RunNext();
    void RunUntilResume();
    Outcome Fail(int exitStatus);  // the reason follows in the table
    Outcome BrokenTable();
    Outcome On();
    Outcome Off();
    Outcome Cycle();
    Outcome Wait();
    Outcome Lcd();
    Outcome Print();
    Outcome Expect();

    StimulusReader& stimulus;
    Console& out;
    Console& err;
    CycleCounter* counter;  // counts the instructions of `cycle` runs, when measuring

    // The controls as they stand when the program starts.
    uint32_t slider = 1;
    bool keyFast = false;

    VirtualClock clock;
    // Work handed to the main loop by `cycle` and `wait`, counted down between its cycles.
    uint32_t cyclesLeft = 0;
    uint32_t waitStepsLeft = 0;
    bool inSplash = false;

    bool counting = false;  // a `cycle` run is being counted
    uint32_t countedCycles = 0;

    uint32_t line = 0;
    bool finished = false;
    int status = 0;
};
