// The progress line: shown once a command has run long enough to say that it will take more than
// about two seconds in all, redrawn a few times a second, erased at the end.
#include "script/progress.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double LOOK_AFTER_SECONDS = 0.5;  // long enough to tell the rate
constexpr double SHOW_WHEN_LONGER_THAN_SECONDS = 2.0;
constexpr double REDRAW_SECONDS = 0.2;
constexpr uint64_t STEPS_PER_SECOND = 10;

// 100 ms steps as hours, minutes and seconds: "3h12m40s".
std::string VirtualTime(uint64_t steps) {
    const uint64_t seconds = steps / STEPS_PER_SECOND;
    char text[32];
    std::snprintf(text, sizeof text, "%lluh%02um%02us",
                  static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    return text;
}

}  // namespace

bool ProgressWanted(std::FILE* stream) {
    if (!isatty(fileno(stream))) return false;
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) return false;
    const char* ci = std::getenv("CI");
    return !ci || *ci == '\0';
}

double Progress::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Progress::Start(std::string_view command, uint64_t total, Unit unit) {
    Finish();
    command_ = command;
    total_ = total;
    unit_ = unit;
    done_ = 0;
    running_ = stream_ != nullptr;
    if (running_) started_ = clock_();
}

void Progress::Finish() {
    if (shown_) {
        std::fputs("\r\033[K", stream_);
        std::fflush(stream_);
    }
    running_ = false;
    shown_ = false;
}

void Progress::Check() {
    if (!running_ || done_ >= total_) return;
    const double now = clock_();
    const double elapsed = now - started_;
    if (!shown_) {
        if (elapsed < LOOK_AFTER_SECONDS) return;
        const double expected = elapsed * static_cast<double>(total_) / static_cast<double>(done_);
        if (expected <= SHOW_WHEN_LONGER_THAN_SECONDS) return;
        shown_ = true;
    } else if (now - drawn_ < REDRAW_SECONDS) {
        return;
    }
    Draw(now);
}

// "wait 10h: 3h12m40s of 10h00m00s, 4210x real time"; "cycle 5000000: 1200000 of 5000000 cycles,
// 830000 cycles/s".
void Progress::Draw(double now) {
    const double rate = static_cast<double>(done_) / (now - started_);
    if (unit_ == Unit::step)
        std::fprintf(stream_, "\r%s: %s of %s, %.0fx real time\033[K", command_.c_str(),
                     VirtualTime(done_).c_str(), VirtualTime(total_).c_str(),
                     rate / STEPS_PER_SECOND);
    else
        std::fprintf(stream_, "\r%s: %llu of %llu cycles, %.0f cycles/s\033[K", command_.c_str(),
                     static_cast<unsigned long long>(done_),
                     static_cast<unsigned long long>(total_), rate);
    std::fflush(stream_);
    drawn_ = now;
}
