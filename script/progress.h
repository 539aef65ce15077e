// The progress line of a long command: on a terminal, a command that will run for more than about
// two seconds shows how much of it is done, of how much, and how fast, on one line of standard
// error that is redrawn in place and erased when the command ends. Never in a pipe or in CI.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Whether the stream may carry a progress line: a terminal that is not a dumb one, outside CI.
bool ProgressWanted(std::FILE* stream);

class Progress {
public:
    enum class Unit : uint8_t {
        step,   // 100 ms of the virtual clock: shown as time, the rate against real time
        cycle,  // a main-loop cycle: shown as a count, the rate per second
    };
    using Clock = double (*)();  // seconds on a clock that never goes back

    // Without a stream, nothing is ever drawn.
    explicit Progress(std::FILE* stream = nullptr, Clock clock = SteadySeconds)
        : stream_(stream), clock_(clock) {}

    // A command of `total` units begins.
    void Start(std::string_view command, uint64_t total, Unit unit);
    // One unit done; it looks at the clock only now and then.
    void Step() {
        if (stream_ && ++done_ % CHECK_EVERY == 0) Check();
    }
    // The command has ended: the line, if shown, is erased.
    void Finish();
    // A command counted in `unit` is running.
    bool Counts(Unit unit) const { return running_ && unit_ == unit; }

    static double SteadySeconds();

private:
    static constexpr uint64_t CHECK_EVERY = 1024;

    void Check();
    void Draw(double now);

    std::FILE* stream_;
    Clock clock_;
    std::string command_;
    Unit unit_ = Unit::step;
    uint64_t total_ = 0;
    uint64_t done_ = 0;
    double started_ = 0;
    double drawn_ = 0;  // when the line was last drawn
    bool running_ = false;
    bool shown_ = false;
};
