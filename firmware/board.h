// The board's driver: the instrument run from the stimulus table as tq5-script runs it from a
// script, on the same runner, with what it prints going out through semihosting.
#pragma once
#include <cstdint>

#include "engine/controlevent.h"
#include "engine/runner.h"
#include "firmware/console.h"
#include "firmware/cyclecounter.h"
#include "firmware/runsamples.h"
#include "firmware/stimulusreader.h"

class RamMemory;

class Board {
public:
    // The runs' samples come through `samples`; `memory` is the memory the table may start.
    Board(StimulusReader& stimulus, RunSampleReader& samples, RamMemory& memory, Console& out,
          Console& err, CycleCounter* counter);

    // Runs the whole table; the exit status, as tq5-script's for the same script. A memory the
    // table started is handed back at the end, whatever the status.
    int Run();

private:
    enum class Outcome : uint8_t { next, stop };

    Outcome RunNext();
    Outcome Fail(int exitStatus);  // the reason follows in the table
    Outcome BrokenTable();
    Outcome Control(const ControlEvent& event);
    Outcome Cycle();
    Outcome Frames();
    Outcome Lcd();
    Outcome Print();
    Outcome Expect();
    Outcome Play();
    Outcome Match();
    Outcome Memory();
    void HandMemoryBack();

    StimulusReader& stimulus;
    RunSampleReader& samples;
    RamMemory& memory;
    Console& out;
    Console& err;
    CycleCounter* counter;  // counts the instructions of `cycle` runs, when measuring

    // Each step of a wait is followed by one cycle while on, as in a script.
    Runner runner{Pace::oneCycle};

    int memoryBack = -1;  // where the final record goes, once the table started the memory
    uint32_t line = 0;
    bool finished = false;
    int status = 0;
};
