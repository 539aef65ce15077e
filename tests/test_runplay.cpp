// Playing a run on the slider: the rule at its edges, exact at the extremes of time and value, and
// the streaming cursor against the lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/runplay.h"

namespace {

constexpr uint64_t UNIT = RUN_UNITS_PER_PULSE;

// A sample at `timeMs` of `pulses` whole pulses and `extra` units over.
RunSample Pulses(uint32_t timeMs, uint64_t pulses, uint64_t extra = 0) {
    return RunSample{timeMs, pulses * UNIT + extra};
}

struct SliderCase {
    uint64_t timeMs;
    uint32_t slider;
};

void ExpectSliders(const std::vector<RunSample>& run, const std::vector<SliderCase>& cases) {
    for (const SliderCase& c : cases)
        EXPECT_EQ(c.slider, RunSliderAt(run, c.timeMs)) << "at " << c.timeMs << " ms";
}

TEST(RunPlay, ValueRoundsToTheNearestPulseHalvesUp) {
    const struct {
        uint64_t value;
        uint32_t slider;
    } cases[] = {
        {0, 0},
        {UNIT / 2 - 1, 0},
        {UNIT / 2, 1},
        {UNIT, 1},
        {2250 * UNIT + UNIT / 2 - 1, 2250},
        {2250 * UNIT + UNIT / 2, 2251},
        {20000 * UNIT, 20000},
        {20000 * UNIT + UNIT / 2, 20000},  // 20001 after rounding, kept within the slider
        {RUN_VALUE_MAX, 20000},
        {UINT64_MAX, 20000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.slider, RunSliderOfValue(c.value)) << c.value;
}

TEST(RunPlay, BothKindsOfRunInTheSameUnit) {
    EXPECT_EQ(2250u, RunSliderOfValue(RunValueOfRpm(45000 * RUN_THOUSANDTHS, 600)));
    EXPECT_EQ(2250u, RunSliderOfValue(RunValueOfPulses(2250 * RUN_THOUSANDTHS)));
    // 2345.5 RPM at 6.00 is 117.275 pulses; 10010 RPM is 500.5, which rounds up.
    EXPECT_EQ(117u, RunSliderOfValue(RunValueOfRpm(2345500, 600)));
    EXPECT_EQ(501u, RunSliderOfValue(RunValueOfRpm(10010000, 600)));
    // 1000 RPM at 0.01 pulses per revolution is a twelfth of a pulse: 0.
    EXPECT_EQ(0u, RunSliderOfValue(RunValueOfRpm(1000000, 1)));
    // 0.5 pulses in thousandths.
    EXPECT_EQ(1u, RunSliderOfValue(RunValueOfPulses(500)));
    EXPECT_EQ(0u, RunSliderOfValue(RunValueOfPulses(499)));
}

TEST(RunPlay, LinearBetweenSamplesFirstBeforeLastAfter) {
    const std::vector<RunSample> run = {Pulses(1000, 100), Pulses(2000, 200), Pulses(4000, 0)};
    ExpectSliders(run, {
                           {0, 100},  // before the first sample: its value
                           {999, 100},
                           {1000, 100},  // on a sample
                           {1001, 100},  // 100.1
                           {1005, 101},  // 100.5, halves up
                           {1500, 150},
                           {2000, 200},
                           {3000, 100},  // falling
                           {3997, 0},    // 0.3
                           {3995, 1},    // 0.5
                           {4000, 0},
                           {4001, 0},  // after the last sample: its value
                           {uint64_t{1} << 40, 0},
                           {UINT64_MAX, 0},
                       });
}

// A time past 32 bits is far past the run's end, never taken modulo 2^32.
TEST(RunPlay, TimesBeyondThirtyTwoBitsAreAfterTheEnd) {
    const std::vector<RunSample> run = {Pulses(1000, 0), Pulses(2000, 100)};
    ExpectSliders(run, {{(uint64_t{1} << 32) + 1500, 100}, {(uint64_t{1} << 32) + 500, 100}});
    EXPECT_TRUE(RunEndedAt(run, (uint64_t{1} << 32) + 500));
}

TEST(RunPlay, HalvesRoundUpRisingAndFalling) {
    const std::vector<RunSample> rising = {Pulses(0, 0), Pulses(1000, 1)};
    ExpectSliders(rising, {{499, 0}, {500, 1}, {501, 1}});
    const std::vector<RunSample> falling = {Pulses(0, 1), Pulses(1000, 0)};
    ExpectSliders(falling, {{499, 1}, {500, 1}, {501, 0}});
    // Thirds do not land on a half: 1/3 and 2/3 of a pulse.
    const std::vector<RunSample> thirds = {Pulses(0, 0), Pulses(3, 1)};
    ExpectSliders(thirds, {{1, 0}, {2, 1}});
    // A remainder of a unit: 2249.5 pulses plus a unit rounds up, minus a unit down.
    const std::vector<RunSample> fine = {Pulses(0, 2249, UNIT / 2 - 2),
                                         Pulses(2, 2249, UNIT / 2 + 2)};
    ExpectSliders(fine, {{0, 2249}, {1, 2250}, {2, 2250}});
}

// The slider's limit applies to the value at the moment, not to the samples: halfway from 0 to
// 40000 pulses is 20000, a quarter of the way 10000.
TEST(RunPlay, ClampedAtTheMomentNotAtTheSamples) {
    const std::vector<RunSample> run = {Pulses(0, 0), Pulses(1000, 40000)};
    ExpectSliders(run, {{250, 10000}, {499, 19960}, {500, 20000}, {750, 20000}, {1000, 20000}});
}

TEST(RunPlay, OneSample) {
    const std::vector<RunSample> run = {Pulses(5000, 300)};
    ExpectSliders(run, {{0, 300}, {4999, 300}, {5000, 300}, {UINT64_MAX, 300}});
    EXPECT_EQ(5000u, RunDuration(run));
    EXPECT_FALSE(RunEndedAt(run, 4999));
    EXPECT_TRUE(RunEndedAt(run, 5000));
}

TEST(RunPlay, NoSamples) {
    const std::vector<RunSample> run;
    EXPECT_EQ(0u, RunSliderAt(run, 0));
    EXPECT_EQ(0u, RunDuration(run));
    EXPECT_TRUE(RunEndedAt(run, 0));
}

TEST(RunPlay, DurationFromTheStartToTheLastSample) {
    const std::vector<RunSample> run = {Pulses(1500, 1), Pulses(2500, 2)};
    EXPECT_EQ(2500u, RunDuration(run));
    EXPECT_FALSE(RunEndedAt(run, 0));
    EXPECT_FALSE(RunEndedAt(run, 2499));
    EXPECT_TRUE(RunEndedAt(run, 2500));
}

// The longest run a file may hold, from 0 to the largest value or back: the value at t ms is
// exactly t / 8640 pulses, so the halves fall on known times. A plain product of the change and
// the time elapsed (5e12 x 3.6e9) would not fit in 64 bits.
TEST(RunPlay, ExactOverTheLongestRunWithTheLargestValue) {
    constexpr uint64_t MS_PER_PULSE = 8640;
    static_assert(RUN_VALUE_MAX * MS_PER_PULSE == UNIT * RUN_TIME_MAX_MS);
    const std::vector<RunSample> rising = {{0, 0}, {RUN_TIME_MAX_MS, RUN_VALUE_MAX}};
    const std::vector<RunSample> falling = {{0, RUN_VALUE_MAX}, {RUN_TIME_MAX_MS, 0}};
    for (const uint64_t k :
         {uint64_t{0}, uint64_t{1}, uint64_t{2249}, uint64_t{12345}, uint64_t{19999}}) {
        const uint64_t half = MS_PER_PULSE * k + MS_PER_PULSE / 2;  // k + 0.5 pulses
        EXPECT_EQ(k, RunSliderAt(rising, half - 1)) << k;
        EXPECT_EQ(k + 1, RunSliderAt(rising, half)) << k;
        EXPECT_EQ(k + 1, RunSliderAt(falling, RUN_TIME_MAX_MS - half)) << k;
        EXPECT_EQ(k, RunSliderAt(falling, RUN_TIME_MAX_MS - half + 1)) << k;
    }
    EXPECT_EQ(20000u, RunSliderAt(rising, MS_PER_PULSE * 20000));
    EXPECT_EQ(20000u, RunSliderAt(rising, RUN_TIME_MAX_MS - 1));
    EXPECT_EQ(20000u, RunSliderAt(falling, 1));
    EXPECT_EQ(0u, RunSliderAt(falling, RUN_TIME_MAX_MS - 1));
}

// The widest spacing 32-bit times allow, one pulse across it: half a pulse lies between two
// milliseconds, at 2^31 - 0.5 ms.
TEST(RunPlay, ExactOverTheWidestSpacing) {
    const std::vector<RunSample> run = {Pulses(0, 0), Pulses(UINT32_MAX, 1)};
    ExpectSliders(run, {{uint64_t{1} << 31, 1}, {(uint64_t{1} << 31) - 1, 0}, {UINT32_MAX, 1}});
    const std::vector<RunSample> falling = {Pulses(0, 1), Pulses(UINT32_MAX, 0)};
    ExpectSliders(falling, {{(uint64_t{1} << 31) - 1, 1}, {uint64_t{1} << 31, 0}});
}

// Random runs with values small enough for the plain formula:
// slider = (2 (v0 (d - x) + v1 x) + U d) / (2 U d), x ms after v0, d ms between the samples.
TEST(RunPlay, MatchesThePlainFormulaOnSmallRuns) {
    std::mt19937_64 random(20240601);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<RunSample> run;
        uint32_t time = static_cast<uint32_t>(random() % 1000);
        const int count = 1 + static_cast<int>(random() % 20);
        for (int i = 0; i < count; ++i) {
            run.push_back({time, random() % (25000 * UNIT)});
            time += 1 + static_cast<uint32_t>(random() % 100000);
        }
        for (int probe = 0; probe < 200; ++probe) {
            const uint64_t t = random() % (time + 2000);
            uint64_t expected = 0;
            if (t <= run.front().timeMs) {
                expected = (2 * run.front().value + UNIT) / (2 * UNIT);
            } else if (t >= run.back().timeMs) {
                expected = (2 * run.back().value + UNIT) / (2 * UNIT);
            } else {
                std::size_t i = 0;
                while (run[i + 1].timeMs <= t) ++i;
                const uint64_t d = run[i + 1].timeMs - run[i].timeMs;
                const uint64_t x = t - run[i].timeMs;
                expected = (2 * (run[i].value * (d - x) + run[i + 1].value * x) + UNIT * d) /
                           (2 * UNIT * d);
            }
            if (expected > 20000) expected = 20000;
            ASSERT_EQ(expected, RunSliderAt(run, t)) << "trial " << trial << " at " << t;
        }
    }
}

// A source that counts the samples read from it.
struct CountingSource {
    RunSamplesReader reader;
    std::size_t reads = 0;

    static bool Next(void* context, RunSample& sample) {
        auto& self = *static_cast<CountingSource*>(context);
        if (!SourceOf(self.reader).next(&self.reader, sample)) return false;
        ++self.reads;
        return true;
    }
    RunSampleSource Source() { return RunSampleSource{Next, this}; }
};

// Step by step, the cursor gives what the lookup gives, and has read only the samples up to the
// time and the one after it.
TEST(RunCursor, FollowsTheLookupReadingOnlyOneSampleAhead) {
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 50; ++trial) {
        std::vector<RunSample> run;
        uint32_t time = static_cast<uint32_t>(random() % 3) * 250;
        for (int i = 0, count = 1 + static_cast<int>(random() % 30); i < count; ++i) {
            run.push_back({time, random() % (30000 * UNIT)});
            time += 1 + static_cast<uint32_t>(random() % 2000);
        }
        CountingSource counting{RunSamplesReader{run}};
        RunCursor cursor{};
        RunCursorStart(cursor, counting.Source());
        for (uint64_t t = 0; t <= time + 500; t += RUN_STEP_MS) {
            ASSERT_EQ(RunSliderAt(run, t), RunCursorSlider(cursor, t)) << trial << " at " << t;
            std::size_t reached = 0;
            while (reached < run.size() && run[reached].timeMs <= t) ++reached;
            const std::size_t needed = std::max<std::size_t>(reached, 1) + 1;
            EXPECT_EQ(std::min(needed, run.size()), counting.reads) << trial << " at " << t;
            EXPECT_EQ(RunEndedAt(run, t), RunCursorEndedAt(cursor, t)) << trial << " at " << t;
        }
    }
}

TEST(RunCursor, OneSampleAndNone) {
    const std::vector<RunSample> one = {Pulses(300, 42)};
    RunSamplesReader reader{one};
    RunCursor cursor{};
    RunCursorStart(cursor, SourceOf(reader));
    EXPECT_FALSE(RunCursorEndedAt(cursor, 299));
    EXPECT_EQ(42u, RunCursorSlider(cursor, 0));
    EXPECT_EQ(42u, RunCursorSlider(cursor, UINT64_MAX));
    EXPECT_TRUE(RunCursorEndedAt(cursor, UINT64_MAX));

    RunSamplesReader nothing{};
    RunCursorStart(cursor, SourceOf(nothing));
    EXPECT_EQ(0u, RunCursorSlider(cursor, 0));
    EXPECT_TRUE(RunCursorEndedAt(cursor, 0));
}

TEST(RunCursor, ExactOverTheLongestRun) {
    const std::vector<RunSample> run = {{0, RUN_VALUE_MAX}, {RUN_TIME_MAX_MS, 0}};
    RunSamplesReader reader{run};
    RunCursor cursor{};
    RunCursorStart(cursor, SourceOf(reader));
    EXPECT_EQ(20000u, RunCursorSlider(cursor, 0));
    EXPECT_EQ(1u, RunCursorSlider(cursor, RUN_TIME_MAX_MS - 4320));
    EXPECT_EQ(0u, RunCursorSlider(cursor, RUN_TIME_MAX_MS - 4319));
    EXPECT_FALSE(RunCursorEndedAt(cursor, RUN_TIME_MAX_MS - 1));
    EXPECT_TRUE(RunCursorEndedAt(cursor, RUN_TIME_MAX_MS));
}

}  // namespace
