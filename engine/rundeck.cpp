// The run controls' rules, on the runner's own: a new run is taken only once it has been read
// whole, and every start plays from a fresh reader of the samples the deck keeps.
#include "engine/rundeck.h"

#include <algorithm>
#include <utility>

#include "engine/runscript.h"

namespace {

using Millis = Runner::Millis;

constexpr uint32_t MS_PER_SECOND = 1000;
constexpr uint32_t SECONDS_PER_MINUTE = 60;
constexpr uint32_t SECONDS_PER_HOUR = 3600;

std::string TwoDigits(uint32_t value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// A time of the run in whole seconds, as m:ss, or as h:mm:ss when the run lasts an hour or more.
std::string Clock(uint32_t ms, bool withHours) {
    const uint32_t seconds = ms / MS_PER_SECOND;
    const std::string secondsOfMinute = ":" + TwoDigits(seconds % SECONDS_PER_MINUTE);
    if (!withHours) return std::to_string(seconds / SECONDS_PER_MINUTE) + secondsOfMinute;
    return std::to_string(seconds / SECONDS_PER_HOUR) + ":" +
           TwoDigits(seconds / SECONDS_PER_MINUTE % SECONDS_PER_MINUTE) + secondsOfMinute;
}

}  // namespace

bool RunDeck::Load(RunFile run, std::string runName) {
    if (run.Refused()) {
        message = std::move(run.error);
        return false;
    }
    // The runner reads the old samples until the new run starts; nothing steps in between.
    runner.StopRun();
    samples = std::move(run.samples);
    message = std::move(run.warning);
    name = std::move(runName);
    PlayFrom(Millis(0));
    return true;
}

void RunDeck::Unload() {
    runner.StopRun();
    samples.clear();
    samples.shrink_to_fit();
    message.clear();
    name.clear();
}

void RunDeck::PlayFrom(Millis at) {
    reader = RunSamplesReader{samples};
    runner.Play(SourceOf(reader), at, name.empty() ? nullptr : name.c_str());
}

void RunDeck::PlayOrPause() {
    if (!Loaded()) return;
    switch (runner.RunStatus()) {
    case Runner::RunState::playing:
        runner.PauseRun(true);
        break;
    case Runner::RunState::paused:
        runner.PauseRun(false);
        break;
    case Runner::RunState::none:
        PlayFrom(SeekPosition() < SeekEnd() ? runner.RunTime() : Millis(0));
        break;
    case Runner::RunState::ended:
        PlayFrom(Millis(0));
        break;
    }
}

uint64_t RunDeck::SeekEnd() const {
    return RunSteps(samples);
}

uint64_t RunDeck::SeekPosition() const {
    if (!Loaded()) return 0;
    return std::min(static_cast<uint64_t>(runner.RunTime() / Runner::STEP), SeekEnd());
}

void RunDeck::Seek(uint64_t step) {
    if (!Loaded()) return;
    const bool wasPlaying = Playing();
    PlayFrom(Runner::STEP * static_cast<int64_t>(std::min(step, SeekEnd())));
    if (!wasPlaying) runner.PauseRun(true);
}

std::string RunDeck::TimeText() const {
    const uint32_t length = RunDuration(samples);
    const auto played = static_cast<uint32_t>(std::min<int64_t>(runner.RunTime().count(), length));
    const bool withHours = length >= SECONDS_PER_HOUR * MS_PER_SECOND;
    return Clock(Loaded() ? played : 0, withHours) + " / " + Clock(length, withHours);
}
