// What the commands act on: the instrument's runner on the script's virtual clock, the window's
// controls as the script set them, and the outcome.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runner.h"
#include "script/progress.h"

// What the driver does after a command.
enum class Outcome : uint8_t {
    next,  // read the next line
    stop,  // the script has ended, at its end or on an error
};

// Exit statuses of the program.
constexpr int EXIT_EXPECT_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr int EXIT_OUTPUT_LOST = 3;  // standard output or a picture file could not be written

// A look at the state after every command, every step of the clock, every splash frame and every
// main-loop cycle: how the random-use check sees each event. tq5-script itself has none.
class EventCheck {
public:
    enum class Moment : uint8_t { command, step, splashFrame, cycle };
    virtual ~EventCheck() = default;
    // False, with `broken` saying what, when a rule of the state no longer holds.
    virtual bool Holds(Moment moment, std::string& broken) = 0;
};

struct Session : RunWatch {
    Session() : runner(Pace::oneCycle, this) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::FILE* out = stdout;
    std::FILE* err = stderr;

    // The instrument's time and work: each step of a wait is followed by one cycle while on.
    Runner runner;
    Progress progress;  // of a long `cycle` or `wait`
    // The run `play` started, read as it plays.
    std::vector<RunSample> run;
    RunSamplesReader runReader;
    std::string runName;

    uint64_t line = 0;  // the line being run, counted from 1
    bool finished = false;
    int status = 0;

    EventCheck* check = nullptr;

    // Reports "line N: what" on stderr and ends the script with the given exit status.
    Outcome Fail(int exitStatus, std::string_view what);
    // Hands what a command printed to standard output at once, so that a write that fails is
    // reported at the line that made it: the script ends with EXIT_OUTPUT_LOST and the cause.
    Outcome Written();
    // The check's look after an event: a broken rule ends the script like a failed expect.
    Outcome Checked(EventCheck::Moment moment);
    // The runner's steps, frames and cycles: counted in the progress line, then checked.
    bool After(RunWatch::Moment moment) override;
};
