// The 100 ms and 500 ms timer handlers.
#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "shell/engine/timebase.h"
#include "tests/support/fakewindow.h"

namespace {

class Timebase : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

TEST_F(Timebase, BlinkTogglesEveryEleventhTick) {
    std::vector<int> toggles;
    uint8_t phase = State.BlinkPhase;
    for (int tick = 1; tick <= 44; ++tick) {
        Timer1Timer();
        if (State.BlinkPhase != phase) toggles.push_back(tick);
        phase = State.BlinkPhase;
        EXPECT_LE(State.BlinkTicks, 10);
    }
    EXPECT_EQ((std::vector<int>{11, 22, 33, 44}), toggles);
}

TEST_F(Timebase, BlinkPhaseFromProgramStart) {
    std::vector<int> phases;
    for (int tick = 1; tick <= 33; ++tick) {
        Timer1Timer();
        if (tick == 10 || tick == 11 || tick == 22 || tick == 33)
            phases.push_back(State.BlinkPhase);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), phases);
}

TEST_F(Timebase, SecondElapsesEveryTwentiethTick) {
    std::vector<int> seconds;
    for (int tick = 1; tick <= 60; ++tick) {
        Timer1Timer();
        if (State.SecondElapsed) seconds.push_back(tick);
        State.SecondElapsed = 0;
    }
    EXPECT_EQ((std::vector<int>{20, 40, 60}), seconds);
}

TEST_F(Timebase, TwoSecondsBeforeACycleCountOnce) {
    for (int tick = 0; tick < 40; ++tick) Timer1Timer();
    EXPECT_EQ(1, State.SecondElapsed);  // a flag, not a count
}

TEST_F(Timebase, IdleCountdownStopsAtZero) {
    State.IdleSeconds = 30;
    int ticks = 0;
    while (State.IdleSeconds > 0) {
        Timer1Timer();
        ++ticks;
    }
    EXPECT_EQ(600, ticks);  // 30 instrument seconds of 20 ticks
    for (int tick = 0; tick < 100; ++tick) Timer1Timer();
    EXPECT_EQ(0, State.IdleSeconds);
}

TEST_F(Timebase, PulseWindowClosesOnTimer2) {
    State.PulseCount = 2250;
    Timer2Timer();
    EXPECT_EQ(2250u, State.LastWindowPulses);
    EXPECT_EQ(0u, State.PulseCount);
    Timer2Timer();  // no sample in between
    EXPECT_EQ(0u, State.LastWindowPulses);
}

}  // namespace
