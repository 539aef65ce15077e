// The controls as a stream of events, the one meaning of each for every driver that reads them in
// order: tq5-script from its text, the board from its stimulus table.
#pragma once
#include <cstdint>

#include "engine/runner.h"

struct ControlEvent {
    enum class Kind : uint8_t {
        on,       // "ON"; value 0: the splash plays to its end before the next event, otherwise
                  // that many of its 80 frames are shown
        frames,   // value: more splash units, each a frame or, after the 80th, the splash's end
        off,      // "OFF"
        key,      // value: a key code, keyPush ... keyF2
        slider,   // value: the slider's position, 0 ... SLIDER_MAX
        keyFast,  // value: 1 checked, 0 not
        cycle,    // value: main-loop cycles with no time passing; only while on
        wait,     // value: 100 ms steps, each followed by a cycle while on
        play,     // run: a recorded run starts on the slider, value ms into it
        stopRun,  // the run stops where it is
        pauseRun,   // the run keeps its place and leaves the slider alone
        resumeRun,  // and goes on from there
        waitRun,  // time passes, step by step, until the run has ended
    };
    Kind kind;
    uint64_t value = 0;
    RunSampleSource run{};  // for play; read as the run goes
    const char* name = nullptr;  // for play: the run's file, as a recording names it
};

enum class Applied : uint8_t {
    done,
    stopped,         // the runner's watch stopped the run
    cycleWhileOff,   // a cycle was asked for while the instrument is off: nothing ran
    cycleInSplash,   // or during the splash, which runs no cycle
    noSplash,        // splash frames were asked for while no splash plays
};

Applied Apply(Runner& runner, const ControlEvent& event);
