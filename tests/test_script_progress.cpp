// The progress line of long commands, on a clock of the test's own: nothing for short commands or
// without a terminal; for long ones a line that says how far, of how much and how fast, redrawn in
// place and erased at the end.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "script/progress.h"

namespace {

double now = 0;
double TestClock() {
    return now;
}

// A stream whose contents the test reads back.
class Captured {
public:
    Captured() : stream(std::tmpfile()) {}
    ~Captured() { std::fclose(stream); }
    std::string Text() const {
        std::fflush(stream);
        std::string text;
        std::rewind(stream);
        for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    std::FILE* stream;
};

// Runs `units` units of a command, `secondsEach` of the clock apiece.
void RunUnits(Progress& progress, uint64_t units, double secondsEach) {
    for (uint64_t i = 0; i < units; ++i) {
        now += secondsEach;
        progress.Step();
    }
}

class ProgressLine : public ::testing::Test {
protected:
    void SetUp() override { now = 1000; }
    Captured out;
    Progress progress{out.stream, TestClock};
};

TEST_F(ProgressLine, ACommandOfUnderTwoSecondsShowsNothing) {
    progress.Start("wait 10h", 360000, Progress::Unit::step);
    RunUnits(progress, 360000, 1.5 / 360000);
    progress.Finish();
    EXPECT_EQ(out.Text(), "");
}

TEST_F(ProgressLine, ALongWaitShowsTimeDoneOfTotalAndTheRateThenErasesTheLine) {
    progress.Start("wait 10h", 360000, Progress::Unit::step);
    RunUnits(progress, 120000, 1e-5);  // 1.2 s for a third: 3.6 s in all
    const std::string shown = out.Text();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), '\r');
    EXPECT_EQ(shown.find('\n'), std::string::npos) << "one line, redrawn in place";
    // 100 ms steps of 10 us each: 10,000 times real time. The newest line was drawn less than
    // 0.2 s (20,000 steps, 33 virtual minutes) before the 120,000th step (3h20m).
    std::smatch line;
    const std::regex format(
        "\r+wait 10h: (\\d+)h(\\d\\d)m(\\d\\d)s of 10h00m00s, 10000x real time\x1b\\[K$");
    ASSERT_TRUE(std::regex_search(shown, line, format)) << shown;
    const int seconds = std::stoi(line[1]) * 3600 + std::stoi(line[2]) * 60 + std::stoi(line[3]);
    EXPECT_LE(seconds, 12000);
    EXPECT_GE(seconds, 12000 - 2000 - 103);
    RunUnits(progress, 240000, 1e-5);
    progress.Finish();
    const std::string all = out.Text();
    EXPECT_EQ(all.substr(all.size() - 4), "\r\033[K") << "erased at the end";
}

TEST_F(ProgressLine, ALongCycleCommandCountsCycles) {
    progress.Start("cycle 5000000", 5000000, Progress::Unit::cycle);
    RunUnits(progress, 1000000, 2e-6);  // 500,000 cycles a second: 10 s in all
    const std::string shown = out.Text();
    ASSERT_FALSE(shown.empty());
    std::smatch line;
    const std::regex format("\r+cycle 5000000: (\\d+) of 5000000 cycles, 500000 cycles/s\x1b\\[K$");
    ASSERT_TRUE(std::regex_search(shown, line, format)) << shown;
    EXPECT_LE(std::stoi(line[1]), 1000000);
    EXPECT_GE(std::stoi(line[1]), 1000000 - 100000 - 1024);  // drawn within the last 0.2 s
    progress.Finish();
}

TEST_F(ProgressLine, RedrawnAFewTimesASecondNotForEveryStep) {
    progress.Start("wait 100h", 3600000, Progress::Unit::step);
    RunUnits(progress, 1000000, 1e-6);  // 1 s of drawing time
    const std::string shown = out.Text();
    const auto lines = std::count(shown.begin(), shown.end(), '\r');
    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, 6);  // from 0.5 s on, every 0.2 s
    progress.Finish();
}

TEST_F(ProgressLine, WithoutAStreamNothingIsDrawn) {
    Progress silent(nullptr, TestClock);
    silent.Start("wait 100h", 3600000, Progress::Unit::step);
    RunUnits(silent, 3600000, 1e-5);
    silent.Finish();
    EXPECT_EQ(out.Text(), "");
}

// The real decision on real descriptors: a terminal yes, unless it is a dumb one or CI is set; a
// pipe or a file never.
TEST(ProgressWanted, OnATerminalOnlyAndNeverInCi) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::FILE* terminal = fdopen(slave, "w");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::FILE* pipeEnd = fdopen(fds[1], "w");
    Captured file;

    unsetenv("CI");
    setenv("TERM", "xterm", 1);
    EXPECT_TRUE(ProgressWanted(terminal));
    EXPECT_FALSE(ProgressWanted(pipeEnd));
    EXPECT_FALSE(ProgressWanted(file.stream));
    setenv("TERM", "dumb", 1);
    EXPECT_FALSE(ProgressWanted(terminal));
    setenv("TERM", "xterm", 1);
    setenv("CI", "true", 1);
    EXPECT_FALSE(ProgressWanted(terminal));

    std::fclose(terminal);
    std::fclose(pipeEnd);
    close(fds[0]);
    close(master);
}

}  // namespace
