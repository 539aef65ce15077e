// Each control as the runner carries it out; the drivers only read them and report.
#include "engine/controlevent.h"

// Carries out one control event on the runner: a refused event returns its own Applied code before
// anything runs, and an event that runs ends as done, or stopped when the runner's call reports
// false.
Applied Apply(Runner& runner, const ControlEvent& event) {
    using Kind = ControlEvent::Kind;
    bool ran = true;
    switch (event.kind) {
    case Kind::on:
        runner.On();
        // Value 0 plays the splash to its end; any other value advances only that many frames.
        ran = event.value == 0 ? runner.FinishSplash() : runner.AdvanceFrames(event.value);
        break;
    case Kind::frames:
        if (PowerPhase() != Phase::splash) return Applied::noSplash;
        ran = runner.AdvanceFrames(event.value);
        break;
    case Kind::off:
        runner.Off();
        break;
    case Kind::key:
        runner.Key(static_cast<uint8_t>(event.value));
        break;
    case Kind::slider:
        runner.Slider(static_cast<uint32_t>(event.value));
        break;
    case Kind::keyFast:
        runner.KeyFast(event.value != 0);
        break;
    case Kind::cycle:
        // Power is checked before the phase, so an off instrument reports cycleWhileOff.
        if (!PowerCycleActive()) return Applied::cycleWhileOff;
        if (PowerPhase() == Phase::splash) return Applied::cycleInSplash;
        ran = runner.RunCycles(event.value);
        break;
    case Kind::wait:
        // A value of 3 moves the target three STEPs past Now().
        ran = runner.AdvanceTo(runner.Now() + Runner::STEP * static_cast<int64_t>(event.value));
        break;
    case Kind::play:
        runner.Play(event.run, Runner::Millis(static_cast<int64_t>(event.value)), event.name);
        break;
    case Kind::stopRun:
        runner.StopRun();
        break;
    case Kind::pauseRun:
    case Kind::resumeRun:
        // One call serves both kinds: true pauses, false resumes.
        runner.PauseRun(event.kind == Kind::pauseRun);
        break;
    case Kind::waitRun:
        ran = runner.FinishRun();
        break;
    }
    return ran ? Applied::done : Applied::stopped;
}
