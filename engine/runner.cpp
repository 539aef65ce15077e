// The runner is the one place that interleaves steps, splash frames and cycles; the drivers only
// say how far time goes and which events come when.
#include "engine/runner.h"

#include <algorithm>
#include <cstring>

#include "core/state.h"

// The splash's frames keep to the steps' grid: the first is shown at the last step's time (at
// once, catching up a frame or three), so four frames come to every step wherever "ON" fell.
void Runner::On() {
    Recorded(RunRecorder::Control::on);
    PowerOn();
    splashDue = STEP * static_cast<int64_t>(steps);
    unsettled = true;
}

void Runner::Off() {
    Recorded(RunRecorder::Control::off);
    PowerOff();
    unsettled = true;
}

void Runner::Key(uint8_t key) {
    Recorded(RunRecorder::Control::key, key);
    PressKey(key);
    unsettled = true;
}

void Runner::Slider(uint32_t position) {
    runState = RunState::none;  // the hand stops a run; the slider's line says so
    Recorded(RunRecorder::Control::slider, position);
    MoveSlider(position);
    unsettled = true;
}

void Runner::Play(RunSampleSource source, Millis from, const char* name) {
    RunCursorStart(cursor, source);
    runSteps = static_cast<uint64_t>(std::max(from, Millis(0)) / STEP);
    Recorded(RunRecorder::Control::play, runSteps * STEP.count(), name);
    runState = RunState::playing;
    const auto at = static_cast<uint64_t>(RunTime().count());
    MoveSlider(RunCursorSlider(cursor, at));
    if (RunCursorEndedAt(cursor, at)) runState = RunState::ended;
    unsettled = true;
}

void Runner::PauseRun(bool paused) {
    if (runState == RunState::playing && paused) {
        Recorded(RunRecorder::Control::pauseRun);
        runState = RunState::paused;
    } else if (runState == RunState::paused && !paused) {
        Recorded(RunRecorder::Control::resumeRun);
        runState = RunState::playing;
    }
}

void Runner::StopRun() {
    if (runState == RunState::none) return;
    Recorded(RunRecorder::Control::stopRun);
    runState = RunState::none;
}

void Runner::RunStep() {
    if (runState != RunState::playing) return;
    ++runSteps;
    const auto at = static_cast<uint64_t>(RunTime().count());
    MoveSlider(RunCursorSlider(cursor, at));
    if (RunCursorEndedAt(cursor, at)) runState = RunState::ended;
}

bool Runner::FinishRun() {
    if (unsettled && pace == Pace::settled && !Settle()) return false;
    while (runState == RunState::playing) {
        if (!AdvanceTo(STEP * static_cast<int64_t>(steps + 1))) return false;
    }
    return true;
}

void Runner::KeyFast(bool checked) {
    Recorded(RunRecorder::Control::keyFast, checked ? 1 : 0);
    SetKeyFast(checked);
    unsettled = true;
}

bool Runner::Step() {
    ++steps;
    now = STEP * static_cast<int64_t>(steps);
    RunStep();  // the run moves the slider before the step's ticks
    TimebaseTick();
    if (steps % STEPS_PER_PULSE_WINDOW == 0) ClosePulseWindow();
    if (recording) recording->Stepped();
    return Watched(RunWatch::Moment::step);
}

// A splash frame shown waits for its time; at that time its measurement, then the next frame,
// or the main loop's start after the last.
bool Runner::SplashUnit() {
    const Next next = RunNext(splashDue);  // on the steps' grid, even when caught up late
    if (next.phase == Phase::splash) {
        splashDue = next.at;
        if (recording) recording->SplashFrame();
        return Watched(RunWatch::Moment::splashFrame);
    }
    if (recording) recording->SplashEnded();
    return pace != Pace::settled || Settle();
}

bool Runner::Cycle() {
    if (recording) {
        InstrumentState before;
        std::memcpy(&before, &State, sizeof State);
        RunNext(now);
        recording->Cycled(std::memcmp(&before, &State, sizeof State) != 0);
    } else {
        RunNext(now);
    }
    ++cycles;
    return Watched(RunWatch::Moment::cycle);
}

bool Runner::AfterStep() {
    if (PowerPhase() != Phase::loop) return true;
    switch (pace) {
    case Pace::oneCycle:
        return Cycle();
    case Pace::settled:
        return Settle();
    case Pace::none:
        break;
    }
    return true;
}

Runner::Millis Runner::NextDue() const {
    const Millis step = STEP * static_cast<int64_t>(steps + 1);
    return PowerPhase() == Phase::splash ? std::min(splashDue, step) : step;
}

bool Runner::Advance(Millis time, bool untilSplashEnds, uint64_t units) {
    if (unsettled && pace == Pace::settled && !Settle()) return false;
    for (;;) {
        if ((untilSplashEnds || units != UINT64_MAX) && PowerPhase() != Phase::splash) return true;
        if (units == 0) return true;
        const Millis stepAt = STEP * static_cast<int64_t>(steps + 1);
        if (PowerPhase() == Phase::splash && splashDue < stepAt) {
            if (splashDue > time) break;
            now = std::max(now, splashDue);
            if (units != UINT64_MAX) --units;
            if (!SplashUnit()) return false;
            continue;
        }
        if (stepAt > time) break;
        if (!Step() || !AfterStep()) return false;
    }
    if (time > now) now = time;
    return true;
}

bool Runner::AdvanceTo(Millis time) {
    return Advance(time, false);
}

bool Runner::FinishSplash() {
    return Advance(Millis::max(), true);
}

bool Runner::AdvanceFrames(uint64_t count) {
    return count == 0 || Advance(Millis::max(), false, count);
}

bool Runner::RunCycles(uint64_t count) {
    for (uint64_t i = 0; i < count && PowerPhase() == Phase::loop; ++i)
        if (!Cycle()) return false;
    return true;
}

bool Runner::Settle() {
    unsettled = false;
    for (int i = 0; i < SETTLE_CYCLES_MAX && PowerPhase() == Phase::loop; ++i) {
        InstrumentState before;
        std::memcpy(&before, &State, sizeof State);
        if (!Cycle()) return false;
        if (std::memcmp(&before, &State, sizeof State) == 0) break;
    }
    return true;
}

bool Runner::SkipTo(Millis time) {
    const uint64_t target = static_cast<uint64_t>(time / STEP);
    if (target > steps) {
        // The splash's frames due before the skipped steps still run, in their order.
        while (PowerPhase() == Phase::splash && splashDue <= time) {
            now = std::max(now, splashDue);
            if (!SplashUnit()) return false;
        }
        merged += target - steps;
        if (recording) recording->Merged(target - steps);
        steps = target;
    }
    if (time > now) now = time;
    return true;
}
