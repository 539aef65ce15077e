// The stand-in script of a run: the start's slider line, then a slider line and a 100 ms wait for
// every step, with the value at the step's time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runscript.h"

namespace {

RunSample Pulses(uint32_t timeMs, uint64_t pulses) {
    return RunSample{timeMs, pulses * RUN_UNITS_PER_PULSE};
}

// 10 pulses at the start, 20 at 250 ms: 14 at 100 ms, 18 at 200 ms, 20 from 250 ms on.
const std::vector<RunSample> RUN = {Pulses(0, 10), Pulses(250, 20)};

TEST(RunStandIn, StartThenEveryStepsValueBeforeItsWait) {
    EXPECT_EQ("slider 10\n", RunStandInStart(RUN));
    EXPECT_EQ("slider 10\n"
              "slider 14\nwait 100ms\n"
              "slider 18\nwait 100ms\n"
              "slider 20\nwait 100ms\n",
              RunStandInScript(RUN, RunSteps(RUN)));
    EXPECT_EQ(3u, RunSteps(RUN));
}

TEST(RunStandIn, StepsFromAnyStepOn) {
    EXPECT_EQ("slider 18\nwait 100ms\nslider 20\nwait 100ms\nslider 20\nwait 100ms\n",
              RunStandInSteps(RUN, 2, 4));
    EXPECT_EQ("slider 14\nwait 100ms\n", RunStandInSteps(RUN, 0, 1));  // step 0 is the start
    EXPECT_EQ("", RunStandInSteps(RUN, 5, 4));
    EXPECT_EQ("slider 10\n", RunStandInScript(RUN, 0));
}

// The step at the last sample, or the first past it, is the run's last.
TEST(RunStandIn, StepsToTheRunsEnd) {
    const struct {
        uint32_t lastMs;
        uint64_t steps;
    } cases[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {RUN_TIME_MAX_MS, RUN_TIME_MAX_MS / 100}};
    for (const auto& c : cases) {
        const std::vector<RunSample> run = {Pulses(c.lastMs, 1)};
        EXPECT_EQ(c.steps, RunSteps(run)) << c.lastMs;
        EXPECT_TRUE(RunEndedAt(run, c.steps * RUN_STEP_MS)) << c.lastMs;
        if (c.steps > 0) {
            EXPECT_FALSE(RunEndedAt(run, (c.steps - 1) * RUN_STEP_MS)) << c.lastMs;
        }
    }
    EXPECT_EQ(0u, RunSteps({}));
}

}  // namespace
