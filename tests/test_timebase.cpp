// The 100 ms and 500 ms timer handlers.
#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "core/timebase.h"
#include "engine/instrument.h"
#include "engine/instrument.h"

namespace {

// Each test starts from ResetProgram, so tick counters, flags and phases begin at their
// program-start values and no test sees another's ticks.
class Timebase : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

TEST_F(Timebase, BlinkTogglesEveryEleventhTick) {
    std::vector<int> toggles;
    uint8_t phase = State.BlinkPhase;
    // BlinkTicks never exceeds 10, so a phase lasts eleven ticks and the toggles fall on ticks 11,
    // 22, 33 and 44.
    for (int tick = 1; tick <= 44; ++tick) {
        TimebaseTick();
        // Comparing against the phase saved after the previous tick records each toggle exactly
        // once.
        if (State.BlinkPhase != phase) toggles.push_back(tick);
        phase = State.BlinkPhase;
        EXPECT_LE(State.BlinkTicks, 10);
    }
    EXPECT_EQ((std::vector<int>{11, 22, 33, 44}), toggles);
}

TEST_F(Timebase, BlinkPhaseFromProgramStart) {
    std::vector<int> phases;
    for (int tick = 1; tick <= 33; ++tick) {
        TimebaseTick();
        if (tick == 10 || tick == 11 || tick == 22 || tick == 33)
            phases.push_back(State.BlinkPhase);
    }
    // The phase starts at 0 and is still 0 at tick 10, turns 1 at 11, 0 at 22 and 1 at 33.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), phases);
}

// An instrument second is ten ticks of 100 ms: the clocks keep wall time.
TEST_F(Timebase, SecondElapsesEveryTenthTick) {
    std::vector<int> seconds;
    for (int tick = 1; tick <= 30; ++tick) {
        TimebaseTick();
        if (State.SecondElapsed) seconds.push_back(tick);
        // The tick sets the flag but does not clear it, so clearing it here lets each new second
        // show on its own tick.
        State.SecondElapsed = 0;
        EXPECT_LT(State.SecondTicks, TICKS_PER_SECOND);
    }
    EXPECT_EQ((std::vector<int>{10, 20, 30}), seconds);
}

TEST_F(Timebase, TwoSecondsBeforeACycleCountOnce) {
    for (int tick = 0; tick < 2 * TICKS_PER_SECOND; ++tick) TimebaseTick();
    EXPECT_EQ(1, State.SecondElapsed);  // a flag, not a count
}

// Set by a key at any point of an instrument second, 30 reaches 0 between 29 and 30 s later.
TEST_F(Timebase, IdleCountdownTakesTwentyNineToThirtySeconds) {
    // The key lands 0 to 9 ticks into a second, and every offset must still take more than 290 and
    // at most 300 ticks to reach 0.
    for (int phase = 0; phase < TICKS_PER_SECOND; ++phase) {
        ResetProgram();
        for (int tick = 0; tick < phase; ++tick) TimebaseTick();
        State.IdleSeconds = IDLE_SECONDS;
        int ticks = 0;
        while (State.IdleSeconds > 0) {
            TimebaseTick();
            ++ticks;
        }
        EXPECT_GT(ticks, 29 * TICKS_PER_SECOND) << "key at tick " << phase << " of a second";
        EXPECT_LE(ticks, 30 * TICKS_PER_SECOND) << "key at tick " << phase << " of a second";
    }
}

TEST_F(Timebase, IdleCountdownStopsAtZero) {
    // One second brings it to 0, and the remaining ticks must hold it there.
    State.IdleSeconds = 1;
    for (int tick = 0; tick < 100; ++tick) TimebaseTick();
    EXPECT_EQ(0, State.IdleSeconds);  // never wraps to 255
}

TEST_F(Timebase, PulseWindowClosesOnThe500MsTick) {
    State.PulseCount = 2250;
    // Closing moves PulseCount into LastWindowPulses and zeroes PulseCount, so the next close with
    // no pulses reports 0.
    ClosePulseWindow();
    EXPECT_EQ(2250u, State.LastWindowPulses);
    EXPECT_EQ(0u, State.PulseCount);
    ClosePulseWindow();  // no sample in between
    EXPECT_EQ(0u, State.LastWindowPulses);
}

}  // namespace
