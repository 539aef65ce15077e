// Instrument time and the work it brings, written once for every front end: the 100 ms steps
// that tick the timers (the 500 ms tick on every fifth), the splash frames at their times, and
// the main-loop cycles that follow. A script moves the time by its commands, the board by its
// stimulus table, the window and the page by the wall clock (engine/liveclock.h).
#pragma once
#include <chrono>
#include <cstdint>

#include "engine/instrument.h"
#include "engine/runplay.h"

// A look after every step, splash frame and cycle: how the random-use check and a progress line
// see each event.
class RunWatch {
public:
    enum class Moment : uint8_t { step, splashFrame, cycle };
    virtual ~RunWatch() = default;
    // False stops the run where it is.
    virtual bool After(Moment moment) = 0;
};

// What the runner does, told as it does it, in the instrument's own time: the controls it is
// handed, each 100 ms step, each splash frame and the splash's end, each main-loop cycle. A
// session recorder turns it into a script that plays the same.
class RunRecorder {
public:
    enum class Control : uint8_t {
        on, off, key, slider, keyFast, play, pauseRun, resumeRun, stopRun
    };
    virtual ~RunRecorder() = default;
    // `value`: the key, the slider's position, 1 or 0 for "KeyFast", where into the run a play
    // starts (ms); `name`: the run's file for a play.
    virtual void Controlled(Control control, uint64_t value, const char* name) = 0;
    virtual void Stepped() = 0;
    virtual void SplashFrame() = 0;
    virtual void SplashEnded() = 0;
    // `changed`: the cycle changed the state record.
    virtual void Cycled(bool changed) = 0;
    // Steps merged away after the front end was held up: they cannot be played back.
    virtual void Merged(uint64_t steps) = 0;
};

// What follows a step while the main loop runs.
enum class Pace : uint8_t {
    none,      // nothing: the front end runs its cycles back to back itself
    oneCycle,  // one cycle, as a script's wait has it
    // As many cycles as the instrument needs to show what happened: cycles until one changes
    // nothing in the state record. Screens keep no state between cycles and time comes only
    // from the ticks, so a further cycle would draw the same frame and leave the same state.
    // Events (a key, the slider, "KeyFast", "ON") are followed the same way.
    settled,
};

class Runner {
public:
    using Millis = std::chrono::milliseconds;
    static constexpr Millis STEP{100};
    static constexpr uint64_t STEPS_PER_PULSE_WINDOW = 5;  // the 500 ms tick
    // A settled run never spins: at most this many cycles follow one event.
    static constexpr int SETTLE_CYCLES_MAX = 64;

    explicit Runner(Pace pace, RunWatch* watch = nullptr) : pace(pace), watch(watch) {}

    // Instrument time since the runner started, and the steps it has made or merged.
    Millis Now() const { return now; }
    uint64_t Steps() const { return steps; }
    uint64_t MergedSteps() const { return merged; }
    uint64_t Cycles() const { return cycles; }

    // The controls, handed to the instrument at once. In the settled pace the cycles they need
    // run with the next AdvanceTo, before any time passes.
    void On();
    void Off();
    void Key(uint8_t key);
    // The slider moved by hand: a run that plays stops.
    void Slider(uint32_t position);
    void KeyFast(bool checked);

    // A recorded run on the slider (engine/runplay.h): it starts at the step the runner last
    // made, `from` into the run (0, or where the user put it), and sets the slider to the run's
    // value there at once. Each later step takes the run's value 100 ms further on, before its
    // ticks, until the step at or just past the last sample, where the run has ended. The source
    // is read as the run goes and must last as long as it plays.
    void Play(RunSampleSource source, Millis from = Millis(0), const char* name = nullptr);
    // A paused run keeps its place and leaves the slider where it is.
    void PauseRun(bool paused);
    void StopRun();
    enum class RunState : uint8_t { none, playing, paused, ended };
    RunState RunStatus() const { return runState; }
    // How far into the run the slider is.
    Millis RunTime() const { return STEP * static_cast<int64_t>(runSteps); }
    // Time moves on, a step at a time with what the pace asks after each, until the run has
    // ended; at once when none plays.
    bool FinishRun();

    // Moves instrument time on to `time`: every splash frame and step due by then, in their
    // order (a step due at a splash frame's time comes first, before that frame's measurement),
    // each step followed by what the pace asks. False when the watch stopped the run.
    bool AdvanceTo(Millis time);
    // Time moves on until the splash has ended; at once when no splash runs.
    bool FinishSplash();
    // Time moves on until `count` more splash units are done, each a frame shown or, after the
    // 80th, the splash's end; at once when no splash runs.
    bool AdvanceFrames(uint64_t count);
    // `count` main-loop cycles with no time passing; none unless the main loop runs.
    bool RunCycles(uint64_t count);
    // Cycles until one changes nothing; none unless the main loop runs.
    bool Settle();
    // Time moves on to `time` with no step: the ticks due on the way are merged away, as a timer
    // that could not fire merges its missed intervals. Splash frames due are still run.
    bool SkipTo(Millis time);
    // When the work next falls due: the next step, or the splash's next frame if sooner.
    Millis NextDue() const;

    // Everything from now on is told to `recorder` as well; nullptr for none.
    void Record(RunRecorder* recorder) { recording = recorder; }

private:
    bool Step();
    void RunStep();
    bool SplashUnit();
    bool Cycle();
    bool AfterStep();
    bool Watched(RunWatch::Moment moment) { return !watch || watch->After(moment); }
    // Runs what falls due up to `time`, stopping early when the splash ends if asked.
    bool Advance(Millis time, bool untilSplashEnds, uint64_t units = UINT64_MAX);
    void Recorded(RunRecorder::Control control, uint64_t value = 0, const char* name = nullptr) {
        if (recording) recording->Controlled(control, value, name);
    }

    Pace pace;
    RunWatch* watch;
    RunRecorder* recording = nullptr;
    Millis now{0};
    uint64_t steps = 0;
    uint64_t merged = 0;
    uint64_t cycles = 0;
    Millis splashDue{0};  // the splash's next unit, while it runs
    bool unsettled = false;
    RunState runState = RunState::none;
    RunCursor cursor{};
    uint64_t runSteps = 0;  // steps into the run
};
