// The run controls of the window and the page: a run taken only when it reads, the play button
// through every state of a run, the seek bar, the run's time, and the tables of speeds and bundled
// runs the front ends offer.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "core/state.h"
#include "engine/bundledruns.h"
#include "engine/rundeck.h"
#include "engine/timespeed.h"
#include "tests/support/badruns.h"

namespace {

using Millis = Runner::Millis;
using State_ = Runner::RunState;

// A second of pulses from 100 to 1100: the slider reads 100 + step x 100 at each step.
RunFile Ramp() {
    return ParseRun("ramp.csv", "time,pulses\n0,100\n1,1100\n");
}

class RunDeckTest : public ::testing::Test {
protected:
    RunDeckTest() { ResetProgram(); }
    void Steps(int count) { runner.AdvanceTo(runner.Now() + Runner::STEP * count); }

    Runner runner{Pace::oneCycle};
    RunDeck deck{runner};
};

TEST_F(RunDeckTest, ARunReadPlaysFromItsStartAtOnce) {
    Steps(4);
    ASSERT_TRUE(deck.Load(Ramp()));
    EXPECT_TRUE(deck.Loaded());
    EXPECT_EQ("", deck.Message());
    EXPECT_EQ(100u, SliderPosition());
    EXPECT_TRUE(deck.Playing());
    EXPECT_EQ(10u, deck.SeekEnd());
    EXPECT_EQ(0u, deck.SeekPosition());
    Steps(3);
    EXPECT_EQ(400u, SliderPosition());
    EXPECT_EQ(3u, deck.SeekPosition());
    Steps(20);  // past its end: the bar stays at the end
    EXPECT_EQ(1100u, SliderPosition());
    EXPECT_FALSE(deck.Playing());
    EXPECT_EQ(10u, deck.SeekPosition());
}

// A refused run leaves everything as it was: the instrument's state, the slider, and the run that
// played, which plays on.
TEST_F(RunDeckTest, ARefusedRunChangesNothing) {
    runner.On();
    runner.FinishSplash();
    ASSERT_TRUE(deck.Load(Ramp()));
    Steps(3);
    struct Case {
        std::string what;
        RunFile run;
        std::string error;
    };
    std::vector<Case> cases;
    for (const BadRun& bad : BadRuns())
        cases.push_back({bad.what, ParseRun("run.csv", bad.text), bad.error});
    cases.push_back({"a file that cannot be read", UnreadableRun("run.csv", "it is gone"),
                     "run.csv: cannot be read: it is gone"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentState before;
        std::memcpy(&before, &State, sizeof State);
        const uint32_t slider = SliderPosition();
        EXPECT_FALSE(deck.Load(std::move(c.run)));
        EXPECT_EQ(c.error, deck.Message());
        EXPECT_EQ(0, std::memcmp(&before, &State, sizeof State));
        EXPECT_EQ(slider, SliderPosition());
        EXPECT_EQ(State_::playing, runner.RunStatus());
        EXPECT_EQ(Runner::STEP * 3, runner.RunTime());
    }
    Steps(1);
    EXPECT_EQ(500u, SliderPosition());  // the ramp plays on
}

TEST_F(RunDeckTest, AWarningIsSaidAndTheRunPlays) {
    ASSERT_TRUE(deck.Load(ParseRun("loud.csv", "time,pulses\n0,30000\n1,0\n")));
    EXPECT_EQ("loud.csv line 2: warning: \"30000\" in the pulses column is above 20000 and plays "
              "as 20000",
              deck.Message());
    EXPECT_EQ(SLIDER_MAX, SliderPosition());
    ASSERT_TRUE(deck.Load(Ramp()));
    EXPECT_EQ("", deck.Message());  // the next run's own, none
}

// The play button in every state of the run, and what each press leaves.
TEST_F(RunDeckTest, ThePlayButtonPausesPlaysOnAndPlaysAgain) {
    deck.PlayOrPause();  // no run: nothing
    EXPECT_EQ(State_::none, runner.RunStatus());
    EXPECT_EQ(SLIDER_START, SliderPosition());
    ASSERT_TRUE(deck.Load(Ramp()));
    Steps(2);
    deck.PlayOrPause();
    EXPECT_EQ(State_::paused, runner.RunStatus());
    EXPECT_FALSE(deck.Playing());
    Steps(3);
    EXPECT_EQ(300u, SliderPosition());  // it waits
    deck.PlayOrPause();
    EXPECT_TRUE(deck.Playing());
    Steps(1);
    EXPECT_EQ(400u, SliderPosition());
    runner.Slider(50);  // a hand on the slider stops it where it is
    EXPECT_EQ(State_::none, runner.RunStatus());
    Steps(2);
    EXPECT_EQ(50u, SliderPosition());
    deck.PlayOrPause();  // on from where it stopped
    EXPECT_TRUE(deck.Playing());
    EXPECT_EQ(400u, SliderPosition());
    Steps(10);
    EXPECT_EQ(State_::ended, runner.RunStatus());
    deck.PlayOrPause();  // again from its start
    EXPECT_TRUE(deck.Playing());
    EXPECT_EQ(100u, SliderPosition());
    EXPECT_EQ(0u, deck.SeekPosition());
}

TEST_F(RunDeckTest, SeekingPlaysOnFromThereOrWaitsThere) {
    ASSERT_TRUE(deck.Load(Ramp()));
    deck.Seek(5);  // while it plays
    EXPECT_EQ(600u, SliderPosition());
    EXPECT_TRUE(deck.Playing());
    Steps(1);
    EXPECT_EQ(700u, SliderPosition());
    deck.PlayOrPause();
    deck.Seek(2);  // while it is paused
    EXPECT_EQ(300u, SliderPosition());
    EXPECT_EQ(State_::paused, runner.RunStatus());
    Steps(2);
    EXPECT_EQ(300u, SliderPosition());
    EXPECT_EQ(2u, deck.SeekPosition());
    runner.Slider(7);  // stopped by hand: a seek shows the run's value and waits
    deck.Seek(8);
    EXPECT_EQ(900u, SliderPosition());
    EXPECT_EQ(State_::paused, runner.RunStatus());
    deck.Seek(1000);  // past the end: at the end, ended
    EXPECT_EQ(1100u, SliderPosition());
    EXPECT_EQ(10u, deck.SeekPosition());
    EXPECT_EQ(State_::ended, runner.RunStatus());
    deck.Seek(0);  // back from the end: waits at the start
    EXPECT_EQ(100u, SliderPosition());
    EXPECT_EQ(State_::paused, runner.RunStatus());
}

TEST_F(RunDeckTest, WithoutARunTheSeekBarAndTheButtonDoNothing) {
    deck.Seek(3);
    deck.PlayOrPause();
    EXPECT_EQ(State_::none, runner.RunStatus());
    EXPECT_EQ(SLIDER_START, SliderPosition());
    EXPECT_EQ(0u, deck.SeekEnd());
    EXPECT_EQ(0u, deck.SeekPosition());
    EXPECT_EQ("0:00 / 0:00", deck.TimeText());
    ASSERT_TRUE(deck.Load(Ramp()));
    Steps(3);
    deck.Unload();  // the slider stays where the run left it
    EXPECT_FALSE(deck.Loaded());
    EXPECT_EQ(State_::none, runner.RunStatus());
    Steps(2);
    EXPECT_EQ(400u, SliderPosition());
    EXPECT_EQ(0u, deck.SeekEnd());
    EXPECT_EQ("0:00 / 0:00", deck.TimeText());
}

// The time played, in whole seconds, never past the run's length; hours once the run lasts one.
TEST_F(RunDeckTest, TheRunsTimeAsPlayedOverItsLength) {
    const struct {
        const char* run;
        uint64_t step;
        const char* text;
    } cases[] = {
        {"time,rpm\n0,0\n1190,0\n", 0, "0:00 / 19:50"},
        {"time,rpm\n0,0\n1190,0\n", 7669, "12:46 / 19:50"},
        {"time,rpm\n0,0\n1190,0\n", 11900, "19:50 / 19:50"},
        {"time,rpm\n0,0\n0.05,0\n", 1, "0:00 / 0:00"},  // ends at the step past its 50 ms
        {"time,rpm\n0,0\n3599.9,0\n", 36000, "59:59 / 59:59"},
        {"time,rpm\n0,0\n7200,0\n", 37230, "1:02:03 / 2:00:00"},
        {"time,rpm\n0,0\n3600000,0\n", 36'000'000, "1000:00:00 / 1000:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(deck.Load(ParseRun("run.csv", c.run)));
        deck.Seek(c.step);
        EXPECT_EQ(c.text, deck.TimeText());
    }
}

TEST(TimeSpeeds, OnlyTheSpeedsOfTheListAreRead) {
    const struct {
        const char* text;
        bool read;
        uint32_t times;
    } cases[] = {
        {"0", true, 0},    {"1", true, 1},           {"2", true, 2},   {"10", true, 10},
        {"60", true, 60},  {"060", true, 60},        {"3", false, 0},  {"61", false, 0},
        {"", false, 0},    {"-1", false, 0},         {" 2", false, 0}, {"x60", false, 0},
        {"1e1", false, 0}, {"4294967356", false, 0},  // 60 past a 32-bit wrap
    };
    for (const auto& c : cases) {
        uint32_t times = 99;
        EXPECT_EQ(c.read, ReadTimeSpeed(c.text, times)) << c.text;
        EXPECT_EQ(c.read ? c.times : 99u, times) << c.text;
    }
    EXPECT_EQ(1u, TIME_SPEED_DEFAULT);
    std::set<uint32_t> seen;
    for (const TimeSpeed& speed : TIME_SPEEDS) {
        EXPECT_TRUE(seen.insert(speed.times).second) << speed.times;
        EXPECT_STRNE("", speed.caption);
    }
    EXPECT_EQ((std::set<uint32_t>{0, 1, 2, 10, 60}), seen);
}

// The list is the folder: every run in runs/ is offered, each reads cleanly, and no name is
// offered without its file.
TEST(BundledRuns, TheListIsTheRunsFolder) {
    const std::filesystem::path folder = std::filesystem::path(TQ5_SOURCE_DIR) / "runs";
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == RUN_FILE_EXTENSION)
            files.insert(entry.path().filename().string());
    std::set<std::string> listed, titles;
    for (const BundledRun& run : BUNDLED_RUNS) {
        const std::string file = run.name + std::string(RUN_FILE_EXTENSION);
        listed.insert(file);
        EXPECT_TRUE(titles.insert(run.title).second) << run.title;
        EXPECT_EQ(&run, BundledRunNamed(run.name));
        const RunFile read = ReadRunFile((folder / file).string(), file);
        EXPECT_EQ("", read.error);
        EXPECT_EQ("", read.warning);
    }
    EXPECT_EQ(files, listed);
    EXPECT_EQ(nullptr, BundledRunNamed("training-flight.csv"));
    EXPECT_EQ(nullptr, BundledRunNamed("../runs/training-flight"));
    EXPECT_EQ(nullptr, BundledRunNamed(""));
}

}  // namespace
