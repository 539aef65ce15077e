// How often the memory is written while the instrument runs: only when a store hook's section
// changed, which in flight is the Hobbs minute and the flight's record once a minute each; never
// once a cycle or a step. The figures are printed for the memory's description.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "engine/memory.h"
#include "engine/runfile.h"
#include "engine/runner.h"
#include "engine/runplay.h"

namespace {

constexpr int64_t STEPS_PER_MINUTE = 600;

struct Counted {
    uint32_t saves;
    uint32_t writes;
};

class MemoryWrites : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        AttachMemory(&memory);
        runner.On();
        runner.FinishSplash();
    }
    void TearDown() override { AttachMemory(nullptr); }

    Counted Since(const Counted& before) const {
        return {memory.Saves() - before.saves, memory.Writes() - before.writes};
    }
    Counted Now() const { return {memory.Saves(), memory.Writes()}; }
    void Minutes(int64_t minutes) {
        runner.AdvanceTo(runner.Now() + Runner::STEP * STEPS_PER_MINUTE * minutes);
    }

    RamMemory memory;
    Runner runner{Pace::oneCycle};
};

// An hour at cruise RPM, the flight under way: the Hobbs counters and the flight's record each
// change once a minute, so at most two writes a minute, and the peak, which does not change,
// none.
TEST_F(MemoryWrites, AnHourOfFlightWritesAtMostTwiceAMinute) {
    runner.Slider(2000);  // 40000 RPM at the factory PUL/REV: above the take-off RPM
    Minutes(2);           // the flight started and the peak taken
    const Counted before = Now();
    Minutes(60);
    const Counted hour = Since(before);
    EXPECT_GE(hour.writes, 60u);        // the Hobbs meter's 60 minutes
    EXPECT_LE(hour.writes, 2u * 60 + 1);
    EXPECT_LE(hour.writes, hour.saves);
    std::printf("an hour of flight at 40000 RPM: %u store hooks, %u records written\n",
                hour.saves, hour.writes);
}

// The engine stopped on the main display: the instrument runs on, and nothing is written.
TEST_F(MemoryWrites, AnHourOnTheGroundWritesNothing) {
    Minutes(1);
    const Counted before = Now();
    Minutes(60);
    EXPECT_EQ(0u, Since(before).writes);
}

// The training flight that comes with the simulator, from "ON" to its end.
TEST_F(MemoryWrites, TheTrainingFlightWritesAFewTimesAMinuteOfFlight) {
    const RunFile run =
        ReadRunFile(std::string(TQ5_SOURCE_DIR) + "/runs/training-flight.csv", "training-flight");
    ASSERT_EQ("", run.error);
    RunSamplesReader reader{run.samples};
    const Counted before = Now();
    runner.Play(SourceOf(reader));
    ASSERT_TRUE(runner.FinishRun());
    const Counted flight = Since(before);
    const int64_t minutes = runner.RunTime() / (Runner::STEP * STEPS_PER_MINUTE);
    EXPECT_GT(flight.writes, 0u);
    EXPECT_LE(flight.writes, 2u * static_cast<uint32_t>(minutes) + 4);
    std::printf("the training flight (%lld minutes): %u store hooks, %u records written\n",
                static_cast<long long>(minutes), flight.saves, flight.writes);
}

}  // namespace
