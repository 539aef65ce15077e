// The runner of instrument time: steps, splash frames and cycles in their order, each pace, merged
// steps, the real-time runner's speed and catch-up, and the controls as a stream of events.
#include <gtest/gtest.h>

#include <string>

#include "core/screen.h"
#include "core/state.h"
#include "engine/controlevent.h"
#include "engine/liverunner.h"
#include "engine/runner.h"
#include "tests/support/instrumentrun.h"
#include "ui/screens.h"

namespace {

using std::chrono::milliseconds;
using Moment = RunWatch::Moment;

// The moments a runner went through, as letters: S a step, F a splash frame, C a cycle.
class Trace : public RunWatch {
public:
    std::string seen;
    int stopAfter = -1;  // stops the run after this many moments
    bool After(Moment moment) override {
        seen += moment == Moment::step ? 'S' : moment == Moment::splashFrame ? 'F' : 'C';
        return stopAfter < 0 || static_cast<int>(seen.size()) < stopAfter;
    }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    Trace trace;
};

// Off, only the timers run: the 500 ms tick on every fifth step closes a pulse window.
TEST_F(RunnerTest, StepsTickTheTimersWhileOff) {
    Runner runner(Pace::oneCycle, &trace);
    State.PulseCount = 7;
    runner.AdvanceTo(milliseconds(450));
    EXPECT_EQ("SSSS", trace.seen);
    EXPECT_EQ(7u, State.PulseCount);
    EXPECT_EQ(milliseconds(450), runner.Now());
    runner.AdvanceTo(milliseconds(500));
    EXPECT_EQ(0u, State.PulseCount);  // the window closed on the fifth step
    EXPECT_EQ(7u, State.LastWindowPulses);
    EXPECT_EQ(5u, runner.Steps());
    EXPECT_EQ(5, State.BlinkTicks);
}

// The splash: four frames to a step, the step due at a frame's time before that frame's
// measurement, and the main loop after the 80th frame, with no cycle until one is asked for.
TEST_F(RunnerTest, SplashFramesAndStepsComeInTheirOrder) {
    Runner runner(Pace::oneCycle, &trace);
    runner.On();
    runner.AdvanceTo(milliseconds(175));
    EXPECT_EQ("FFFFSFFFF", trace.seen);
    EXPECT_EQ(milliseconds(175), runner.Now());
    runner.AdvanceTo(milliseconds(200));  // frame 8, due with the step that comes before it
    EXPECT_EQ("FFFFSFFFFSF", trace.seen);
    EXPECT_EQ(milliseconds(225), runner.NextDue());
    runner.FinishSplash();
    EXPECT_EQ(Phase::loop, PowerPhase());
    EXPECT_EQ(milliseconds(2000), runner.Now());
    std::string expected;
    for (int step = 0; step < 20; ++step) expected += "FFFFS";
    EXPECT_EQ(expected, trace.seen);  // after the last step, frame 79's measurement: no frame
}

// A script's wait: every step followed by one cycle; `cycle` runs cycles with no time passing.
TEST_F(RunnerTest, OneCyclePaceRunsACycleAfterEveryStep) {
    Runner runner(Pace::oneCycle, &trace);
    runner.On();
    runner.FinishSplash();
    trace.seen.clear();
    runner.AdvanceTo(runner.Now() + milliseconds(300));
    EXPECT_EQ("SCSCSC", trace.seen);
    runner.RunCycles(2);
    EXPECT_EQ("SCSCSCCC", trace.seen);
    EXPECT_EQ(milliseconds(2300), runner.Now());
}

TEST_F(RunnerTest, NoPaceLeavesTheCyclesToTheFrontEnd) {
    Runner runner(Pace::none, &trace);
    runner.On();
    runner.FinishSplash();
    trace.seen.clear();
    runner.Key(keyPush);
    runner.AdvanceTo(runner.Now() + milliseconds(300));
    EXPECT_EQ("SSS", trace.seen);
    EXPECT_EQ(keyPush, State.PendingKey);
}

// Paced: a key takes two cycles, the one that takes it and the one that shows it; a step that
// changes nothing a cycle draws takes one; and nothing happening runs nothing.
TEST_F(RunnerTest, SettledPaceRunsTheCyclesAnEventNeeds) {
    Runner runner(Pace::settled, &trace);
    runner.On();
    runner.AdvanceTo(milliseconds(2000));
    EXPECT_EQ(Phase::loop, PowerPhase());
    EXPECT_EQ('C', trace.seen.back());  // the loop's first cycles drew the main display
    trace.seen.clear();
    runner.AdvanceTo(milliseconds(2000));
    EXPECT_EQ("", trace.seen);
    runner.Key(keyPush);
    runner.AdvanceTo(milliseconds(2050));
    EXPECT_EQ("CC", trace.seen);
    EXPECT_EQ(ScreenMainMenu, State.CurrentScreen);
    trace.seen.clear();
    runner.AdvanceTo(milliseconds(2100));
    EXPECT_EQ("SC", trace.seen);
}

TEST_F(RunnerTest, AWatchThatSaysStopEndsTheRunThere) {
    Runner runner(Pace::oneCycle, &trace);
    trace.stopAfter = 3;
    EXPECT_FALSE(runner.AdvanceTo(milliseconds(1000)));
    EXPECT_EQ("SSS", trace.seen);
    EXPECT_EQ(3u, runner.Steps());
}

// Steps skipped are merged away: no tick, counted as merged; splash frames due still run.
TEST_F(RunnerTest, SkippedStepsAreMergedWithoutTicking) {
    Runner runner(Pace::none, &trace);
    runner.On();
    runner.SkipTo(milliseconds(550));
    EXPECT_EQ(std::string(23, 'F'), trace.seen);
    EXPECT_EQ(5u, runner.Steps());
    EXPECT_EQ(5u, runner.MergedSteps());
    EXPECT_EQ(0, State.BlinkTicks);
    runner.AdvanceTo(milliseconds(600));
    EXPECT_EQ(1, State.BlinkTicks);
    EXPECT_EQ(6u, runner.Steps());
}

TEST_F(RunnerTest, NoCycleRunsUnlessTheMainLoopDoes) {
    Runner runner(Pace::oneCycle, &trace);
    EXPECT_TRUE(runner.RunCycles(5));
    EXPECT_TRUE(runner.Settle());
    runner.On();
    EXPECT_TRUE(runner.RunCycles(5));  // in the splash: none either
    EXPECT_EQ("", trace.seen);
    EXPECT_EQ(0u, runner.Cycles());
}

// The real-time runner: instrument time is the wall clock times the speed, from the runner's
// start; a wake-up later than the catch-up merges the rest.
TEST_F(RunnerTest, LiveTimeFollowsTheWallClockAtItsSpeed) {
    const milliseconds start(123456);
    LiveRunner live(true, start);
    live.Update(start + milliseconds(1000));
    EXPECT_EQ(10u, live.Instrument().Steps());
    EXPECT_EQ(start + milliseconds(1100), live.NextUpdate());
    live.SetSpeed(60, start + milliseconds(1000));
    live.Update(start + milliseconds(2000));
    EXPECT_EQ(610u, live.Instrument().Steps());
    EXPECT_EQ(0u, live.Instrument().MergedSteps());
    EXPECT_EQ(start + milliseconds(2002), live.NextUpdate());  // 100 ms at x60, rounded up
    live.SetSpeed(0, start + milliseconds(2000));
    live.Update(start + milliseconds(9000));
    EXPECT_EQ(610u, live.Instrument().Steps());
    EXPECT_EQ(milliseconds::max(), live.NextUpdate());
}

TEST_F(RunnerTest, ALateWakeUpCatchesUpTwoSecondsOfItsSpeed) {
    const milliseconds start(0);
    for (const uint32_t speed : {1u, 10u}) {
        ResetProgram();
        LiveRunner live(true, start);
        live.SetSpeed(speed, start);
        live.Update(start + milliseconds(5000));
        const uint64_t handed = live.Instrument().Steps() - live.Instrument().MergedSteps();
        EXPECT_EQ(20u * speed, handed) << speed;
        EXPECT_EQ(30u * speed, live.Instrument().MergedSteps()) << speed;
    }
}

// A front end that runs its cycles back to back: one per call while the main loop runs.
TEST_F(RunnerTest, TheUnpacedLoopRunsACycleAtATime) {
    LiveRunner live(false, milliseconds(0));
    EXPECT_FALSE(live.RunCycle());
    live.Instrument().On();
    live.Update(milliseconds(2000));
    EXPECT_EQ(Phase::loop, PowerPhase());
    EXPECT_EQ(0u, live.Instrument().Cycles());
    EXPECT_TRUE(live.RunCycle());
    EXPECT_EQ(1u, live.Instrument().Cycles());
}

// The controls as events: "ON" plays the splash to its end, a wait its steps and cycles, and a
// cycle while off is refused with nothing run.
TEST_F(RunnerTest, ControlEventsCarryTheirMeaning) {
    Runner runner(Pace::oneCycle, &trace);
    using Kind = ControlEvent::Kind;
    EXPECT_EQ(Applied::cycleWhileOff, Apply(runner, {Kind::cycle, 1}));
    EXPECT_EQ("", trace.seen);
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::slider, 2250}));
    EXPECT_EQ(2250u, SliderPosition());
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::on}));
    EXPECT_EQ(Phase::loop, PowerPhase());
    trace.seen.clear();
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::key, keyF2}));
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::keyFast, 1}));
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::wait, 2}));
    EXPECT_EQ("SCSC", trace.seen);
    EXPECT_EQ(ScreenContrast, State.CurrentScreen);
    EXPECT_EQ(10, State.KeyStep);
    EXPECT_EQ(Applied::done, Apply(runner, {Kind::off}));
    EXPECT_FALSE(PowerCycleActive());
    trace.stopAfter = 1;
    trace.seen.clear();
    EXPECT_EQ(Applied::stopped, Apply(runner, {Kind::wait, 5}));
}

}  // namespace
