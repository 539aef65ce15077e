// A session recorded as it runs in real time, at any speed, with clicks in the splash, restarts,
// runs played, paused, sought and stopped, plays back in the script driver to the same frame and
// the same value in every field at every step; the script reads as people write it; and a state
// to start from is written as set lines, or refused with the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/screen.h"
#include "core/state.h"
#include "engine/liverunner.h"
#include "engine/recording.h"
#include "engine/rundeck.h"
#include "engine/runfile.h"
#include "script/driver.h"
#include "tests/support/instrumentrun.h"

namespace {

using Millis = std::chrono::milliseconds;

// Everything at every step, as the step's ticks leave it.
struct AtSteps : RunWatch {
    std::vector<std::string> seen;
    bool After(Moment moment) override {
        if (moment == Moment::step) seen.push_back(InstrumentSnapshot());
        return true;
    }
};

struct ScriptAtSteps : EventCheck {
    std::vector<std::string> seen;
    bool Holds(Moment moment, std::string&) override {
        if (moment == Moment::step) seen.push_back(InstrumentSnapshot());
        return true;
    }
};

class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 6364136223846793005ull + 1) {}
    uint32_t Below(uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>((state >> 33) % n);
    }

private:
    uint64_t state;
};

const std::string RUN = std::string(TQ5_SOURCE_DIR) + "/runs/circuit.csv";

// A session of the window: wall-clock wake-ups at uneven times, at speeds from pause to x60,
// with the user's clicks between them. Returns the script the recording wrote.
std::string Session(uint64_t seed, AtSteps& watch) {
    ResetProgram();
    Random random(seed);
    Millis wall(1000 + random.Below(1000));
    LiveRunner live(true, wall, &watch);
    SessionRecording recording;
    live.Instrument().Record(&recording);
    const RunFile run = ReadRunFile(RUN);
    RunSamplesReader reader{run.samples};
    constexpr uint32_t SPEEDS[] = {0, 1, 2, 10, 60};
    constexpr uint32_t SLIDERS[] = {0, 1, 600, 2250, 2400, 3000};
    for (int event = 0; event < 400; ++event) {
        // Now and then a long gap, within the two seconds a late wake-up catches up.
        wall += Millis(1 + random.Below(event % 17 == 0 ? 1900 : 180));
        live.Update(wall);
        Runner& runner = live.Instrument();
        const uint32_t roll = random.Below(100);
        if (roll < 55) {
            runner.Key(static_cast<uint8_t>(keyPush + random.Below(5)));
        } else if (roll < 67) {
            runner.Slider(SLIDERS[random.Below(std::size(SLIDERS))]);
        } else if (roll < 71) {
            runner.KeyFast(random.Below(2) == 1);
        } else if (roll < 77) {
            runner.On();
        } else if (roll < 80) {
            runner.Off();
        } else if (roll < 87) {
            const uint32_t speed = SPEEDS[random.Below(std::size(SPEEDS))];
            live.SetSpeed(speed, wall);
            recording.Note("speed x" + std::to_string(speed));
        } else if (roll < 91) {
            reader = RunSamplesReader{run.samples};
            runner.Play(SourceOf(reader), Millis(100 * random.Below(4000)), RUN.c_str());
        } else if (roll < 95) {
            runner.PauseRun(random.Below(2) == 1);
        } else {
            runner.StopRun();
        }
        live.Update(wall);
    }
    return recording.Script();
}

std::vector<std::string> Played(const std::string& script) {
    std::string text = script;
    std::FILE* in = fmemopen(text.data(), text.size(), "r");
    std::FILE* sink = std::fopen("/dev/null", "w");
    ScriptAtSteps check;
    {
        ScriptDriver driver(in, sink, stderr);
        driver.SetCheck(&check);
        EXPECT_EQ(0, driver.Run());
    }
    std::fclose(in);
    std::fclose(sink);
    return check.seen;
}

TEST(Recording, ASessionPlaysBackToTheSameStateAtEveryStep) {
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AtSteps live;
        const std::string script = Session(seed, live);
        const std::string live_end = InstrumentSnapshot();
        const std::vector<std::string> played = Played(script);
        ASSERT_EQ(live.seen.size(), played.size()) << script;
        for (std::size_t step = 0; step < played.size(); ++step)
            ASSERT_EQ(live.seen[step], played[step]) << "at step " << step + 1;
        EXPECT_EQ(live_end, InstrumentSnapshot());  // and after the steps, to the last frame
    }
}

TEST(Recording, TheScriptReadsAsPeopleWriteIt) {
    ResetProgram();
    LiveRunner live(true, Millis(0));
    SessionRecording recording;
    live.Instrument().Record(&recording);
    live.Update(Millis(350));
    live.Instrument().On();
    live.Update(Millis(400));
    live.Instrument().Key(keyF2);  // during the splash
    for (int wall = 400; wall <= 4000; wall += 50) live.Update(Millis(wall));
    live.Instrument().Key(keyPush);
    live.Update(Millis(4000));
    for (int wall = 4000; wall <= 16300; wall += 100) live.Update(Millis(wall));
    live.Instrument().Off();
    for (int wall = 16300; wall <= 70000; wall += 1000) live.Update(Millis(wall));
    EXPECT_EQ("wait 300ms\n"
              "on 5\n"
              "key f2\n"
              "frames 76\n"
              "cycle 2\n"
              "wait 1.7s\n"
              "key push\n"
              "cycle 2\n"
              "wait 12.3s\n"
              "off\n"
              "wait 53s\n",
              recording.Script());
}

TEST(Recording, AStateIsWrittenAsSetLinesOrRefused) {
    ResetProgram();
    LiveRunner live(true, Millis(0));
    SessionRecording recording;
    std::string why;
    live.Update(Millis(700));
    ASSERT_TRUE(recording.StartFromHere(why, live.Instrument().Steps()));
    EXPECT_EQ(0u, recording.Script().find("# The instrument as it was when the recording started.\n"
                                         "wait 200ms\n"
                                         "set BlinkTicks 7\n"));
    live.Instrument().On();
    live.Update(Millis(800));
    EXPECT_FALSE(recording.StartFromHere(why, live.Instrument().Steps()));
    EXPECT_EQ("a recording cannot start during the splash", why);
    live.Update(Millis(3000));
    State.Contrast = 30;
    ApplyContrast();
    EXPECT_FALSE(recording.StartFromHere(why, live.Instrument().Steps()));
    EXPECT_NE(std::string::npos, why.find("contrast"));
    State.Contrast = 37;
    ApplyContrast();
    live.Instrument().Key(keyPush);
    live.Update(Millis(3150));
    ASSERT_TRUE(recording.StartFromHere(why, live.Instrument().Steps()));
    // Played from program start, the set lines put the instrument where it was, frame and all.
    const std::string there = InstrumentSnapshot();
    Played(recording.Script());
    EXPECT_EQ(there, InstrumentSnapshot());
}

// A front end's runner: refused also while a run plays or waits paused; a run that has stopped
// or ended leaves nothing the script would miss.
TEST(Recording, AFrontEndsRecordingWaitsUntilNoRunPlays) {
    ResetProgram();
    LiveRunner live(true, Millis(0));
    RunDeck deck(live.Instrument());
    SessionRecording recording;
    std::string why;
    ASSERT_TRUE(deck.Load(ReadRunFile(RUN), "circuit.csv"));
    live.Update(Millis(500));
    EXPECT_FALSE(recording.StartFromHere(why, live.Instrument()));
    EXPECT_NE(std::string::npos, why.find("while a run plays or waits paused")) << why;
    deck.PlayOrPause();  // paused
    EXPECT_FALSE(recording.StartFromHere(why, live.Instrument()));
    deck.Unload();
    EXPECT_TRUE(recording.StartFromHere(why, live.Instrument())) << why;
}

// The deck names the run as the front end gave its name: the play line, and a seek's.
TEST(Recording, TheDeckNamesTheRunInThePlayLines) {
    ResetProgram();
    LiveRunner live(true, Millis(0));
    RunDeck deck(live.Instrument());
    SessionRecording recording;
    live.Instrument().Record(&recording);
    ASSERT_TRUE(deck.Load(ReadRunFile(RUN), "runs/circuit.csv"));
    live.Update(Millis(300));
    deck.Seek(123);
    live.Update(Millis(400));
    const std::string script = recording.Script();
    EXPECT_NE(std::string::npos, script.find("play \"runs/circuit.csv\"\n")) << script;
    EXPECT_NE(std::string::npos, script.find("play \"runs/circuit.csv\" 12.3s\n")) << script;
}

TEST(Recording, ANameFitsInAScriptLineWithoutQuotesOrControlCharacters) {
    struct Case {
        const char* name;
        bool fits;
    };
    for (const Case& c : {Case{"flight.png", true}, Case{"/home/ann/my runs/été.csv", true},
                          Case{"", true}, Case{"a\"b.png", false}, Case{"a\nshot x.png", false},
                          Case{"tab\there", false}, Case{"del\x7f", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fits, FitsInScriptLine(c.name));
    }
}

}  // namespace
