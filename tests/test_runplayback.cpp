// A run played by the runner against its stand-in, the slider moved by hand at every step: the
// same frame and the same value in every field at every step, for each bundled run, and the run's
// own ways to pause, stop and end.
#include <gtest/gtest.h>

#include <string>

#include "engine/runfile.h"
#include "engine/runner.h"
#include "engine/runscript.h"
#include "tests/support/instrumentrun.h"

namespace {

RunFile Bundled(const std::string& name) {
    return ReadRunFile(std::string(TQ5_SOURCE_DIR) + "/runs/" + name, name);
}

class RunPlayback : public ::testing::TestWithParam<const char*> {};

TEST_P(RunPlayback, PlaysAsItsStandInDoesAtEveryStep) {
    const RunFile run = Bundled(GetParam());
    ASSERT_EQ("", run.error);
    const uint64_t steps = RunSteps(run.samples) + 20;  // and a little past its end

    // "ON" a few seconds in, the run started with the main loop's first cycles.
    const auto start = [](Runner& runner) {
        runner.AdvanceTo(Runner::STEP * 7);
        runner.On();
        runner.FinishSplash();
    };
    std::vector<std::string> played;
    {
        ResetProgram();
        Runner runner(Pace::oneCycle);
        start(runner);
        RunSamplesReader reader{run.samples};
        runner.Play(SourceOf(reader));
        for (uint64_t step = 1; step <= steps; ++step) {
            runner.AdvanceTo(runner.Now() + Runner::STEP);
            played.push_back(InstrumentSnapshot());
        }
        EXPECT_EQ(Runner::RunState::ended, runner.RunStatus());
        EXPECT_EQ(Runner::STEP * static_cast<int64_t>(RunSteps(run.samples)), runner.RunTime());
    }
    ResetProgram();
    Runner runner(Pace::oneCycle);
    start(runner);
    runner.Slider(RunSliderAt(run.samples, 0));
    for (uint64_t step = 1; step <= steps; ++step) {
        runner.Slider(RunSliderAt(run.samples, step * RUN_STEP_MS));
        runner.AdvanceTo(runner.Now() + Runner::STEP);
        ASSERT_EQ(played[step - 1], InstrumentSnapshot()) << GetParam() << " at step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunPlayback,
                         ::testing::Values("training-flight.csv", "ground-run.csv", "circuit.csv"));

// A run of pulses: 0 at 0 s, 1000 at 1 s.
const RunSample RAMP[] = {{0, RunValueOfPulses(0)}, {1000, RunValueOfPulses(1000 * 1000)}};

TEST(RunControls, PauseKeepsThePlaceAndStopOrTheSliderEndsTheRun) {
    ResetProgram();
    Runner runner(Pace::oneCycle);
    RunSamplesReader reader{RAMP};
    runner.Play(SourceOf(reader));
    EXPECT_EQ(0u, SliderPosition());
    runner.AdvanceTo(Runner::STEP * 3);
    EXPECT_EQ(300u, SliderPosition());
    runner.PauseRun(true);
    runner.AdvanceTo(Runner::STEP * 6);
    EXPECT_EQ(300u, SliderPosition());
    EXPECT_EQ(Runner::STEP * 3, runner.RunTime());
    runner.PauseRun(false);
    runner.AdvanceTo(Runner::STEP * 7);
    EXPECT_EQ(400u, SliderPosition());
    runner.Slider(50);  // moved by hand
    EXPECT_EQ(Runner::RunState::none, runner.RunStatus());
    runner.AdvanceTo(Runner::STEP * 9);
    EXPECT_EQ(50u, SliderPosition());
    reader = RunSamplesReader{RAMP};
    runner.Play(SourceOf(reader), Runner::STEP * 5);  // from the middle, as a seek
    EXPECT_EQ(500u, SliderPosition());
    runner.StopRun();
    runner.AdvanceTo(Runner::STEP * 12);
    EXPECT_EQ(500u, SliderPosition());
}

TEST(RunControls, WaitingForTheEndStopsAtTheStepOfTheLastSample) {
    ResetProgram();
    Runner runner(Pace::oneCycle);
    EXPECT_TRUE(runner.FinishRun());  // nothing plays: at once
    EXPECT_EQ(0u, runner.Steps());
    RunSamplesReader reader{RAMP};
    runner.Play(SourceOf(reader));
    EXPECT_TRUE(runner.FinishRun());
    EXPECT_EQ(10u, runner.Steps());
    EXPECT_EQ(1000u, SliderPosition());
    EXPECT_EQ(Runner::RunState::ended, runner.RunStatus());
}

}  // namespace
