// The run controls of the front ends that run in real time, the window and the page: the run
// loaded, the play button, the seek bar and the run's time, each written once here on the
// runner's Play, PauseRun and RunTime, so that both front ends behave alike. The deck holds the
// run's samples for as long as the runner may read them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runfile.h"
#include "engine/runner.h"

class RunDeck {
public:
    explicit RunDeck(Runner& runner) : runner(runner) {}
    RunDeck(const RunDeck&) = delete;
    RunDeck& operator=(const RunDeck&) = delete;

    // A run read whole. Refused, it changes nothing (the run loaded plays on, the instrument does
    // not notice) and Message() says why; read, it replaces the run loaded and plays from its
    // start at once, and Message() holds its warning, or nothing. `name` is how a recording of the
    // session names the run's file (engine/recording.h): where it can be read again.
    bool Load(RunFile run, std::string name = {});
    // No run any more: the slider stays where the run left it.
    void Unload();
    bool Loaded() const { return !samples.empty(); }

    // The play button: a run that plays pauses; a paused one plays on; one stopped by a hand on the
    // slider plays on from where it stopped, and one that has ended plays again from its start.
    void PlayOrPause();
    // The button offers to pause.
    bool Playing() const { return Loaded() && runner.RunStatus() == Runner::RunState::playing; }

    // The seek bar, in 100 ms steps from the run's start to its end: seeking to a step sets the
    // slider to the run's value there at once; a run that played plays on from there, any other
    // waits there, paused.
    uint64_t SeekEnd() const;
    uint64_t SeekPosition() const;
    void Seek(uint64_t step);

    // The run's time played and its length, "12:46 / 19:50" (h:mm:ss from an hour on).
    std::string TimeText() const;

    // Why the last run was refused, or the warning of the one loaded; empty when there is none.
    const std::string& Message() const { return message; }

private:
    void PlayFrom(Runner::Millis at);

    Runner& runner;
    std::vector<RunSample> samples;
    RunSamplesReader reader;
    std::string message;
    std::string name;  // the run loaded, as a recording names it
};
