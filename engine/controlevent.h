// The controls as a stream of events, the one meaning of each for every driver that reads them in
// order: tq5-script from its text, the board from its stimulus table.
#pragma once
#include <cstdint>

#include "engine/runner.h"

struct ControlEvent {
    enum class Kind : uint8_t {
        on,       // "ON"; the splash plays to its end before the next event
        off,      // "OFF"
        key,      // value: a key code, keyPush ... keyF2
        slider,   // value: the slider's position, 0 ... SLIDER_MAX
        keyFast,  // value: 1 checked, 0 not
        cycle,    // value: main-loop cycles with no time passing; only while on
        wait,     // value: 100 ms steps, each followed by a cycle while on
        play,     // run: a recorded run starts on the slider
        stopRun,  // the run stops where it is
        waitRun,  // time passes, step by step, until the run has ended
    };
    Kind kind;
    uint64_t value = 0;
    RunSampleSource run{};  // for play; read as the run goes
};

enum class Applied : uint8_t {
    done,
    stopped,         // the runner's watch stopped the run
    cycleWhileOff,   // a cycle was asked for while the instrument is off: nothing ran
};

Applied Apply(Runner& runner, const ControlEvent& event);
