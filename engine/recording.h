// A session recorded as a tq5-script script that plays it back exactly: everything the runner is
// handed and does, in the instrument's own time (steps, splash frames, cycles), written as the
// script's lines. Host only: the window and the page record, the board does not.
//
// The script runs the same cycles at the same points as the front end did, as far as they change
// anything: after a control, all the cycles the front end ran (the last one, which changed
// nothing, draws the control's result); after a step, the one its `wait` runs, and a `cycle` line
// for any more that changed the state record. Steps with nothing else between them merge into one
// `wait`. Controls during the splash go between its frames (`on FRAMES`, `frames N`).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runner.h"

// Whether a file's name can stand between the double quotes of a script line (`play`, `match`):
// a quote would end it early, a control character (a line feed) start another line.
bool FitsInScriptLine(std::string_view name);

class SessionRecording : public RunRecorder {
public:
    void Controlled(Control control, uint64_t value, const char* name) override;
    void Stepped() override;
    void SplashFrame() override;
    void SplashEnded() override;
    void Cycled(bool changed) override;
    void Merged(uint64_t steps) override;

    // A comment line at this point of the script (the time of day, the window's speed).
    void Note(const std::string& text);

    // The lines so far, ready to be played: `set` lines first when the recording started from a
    // state of its own (StartFromHere), then what happened.
    std::string Script() const;

    // Starts the recording afresh from the instrument as it is now: the lines that put it there.
    // Refused, with the reason in `why`, when the state cannot be written as a script: during
    // the splash, while a run plays, with the panel's contrast not its own setting's.
    bool StartFromHere(std::string& why, uint64_t stepsSoFar);
    // The same for a front end's runner: refused also while a run plays or waits paused, since
    // the script would have the run's later steps without the `play` line that starts it.
    bool StartFromHere(std::string& why, const Runner& runner);
    // From program start, as a new front end begins.
    void StartFromProgramStart();

    // The lines that end a saved script: `expect` for the current screen and the main fields as
    // they are now, and `match` of the picture of the last frame the front end writes as
    // `picture` beside the script.
    static std::string Ending(const std::string& picture);

private:
    // `steps`: a run of steps that each drew no more than their own `wait` cycle, counted in
    // `value`: a window left running for hours at x60 keeps one entry, not millions.
    enum class Item : uint8_t { control, step, steps, frame, splashEnd, cycle, note };
    struct Entry {
        Item item;
        Control control;
        uint64_t value;
        std::string text;  // a control's run file, or a note
        bool changed;
    };
    // Folds the last step into the run of steps before it when its cycles add nothing to its wait.
    void FoldPlainStep();

    std::vector<Entry> entries;
    std::string preamble;  // the lines that put the instrument where the recording starts
};
