// The random-use check itself: its rules catch a broken state, its shrinking finds the shortest
// sequence, its events are the same for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/measurement.h"
#include "core/state.h"
#include "randomuse/events.h"
#include "randomuse/replay.h"
#include "randomuse/shrink.h"
#include "randomuse/staterules.h"
#include "engine/instrument.h"
#include "tests/support/instrumentrun.h"
#include "ui/screens.h"

namespace {

using Moment = EventCheck::Moment;

// Has the type a screen's function has, so ReturnScreen can hold it, yet it is none of the
// screens, so the rules must report it as unknown.
void NotAScreen() {}

// The record as a running instrument has it after its first cycle: every rule holds.
void RunningState() {
    // Starts from the program-start zeros, so each case meets the same record whatever the case
    // before it left.
    ResetProgram();
    ResetToDefaults();
    // PeriodConstant is computed from the default PUL/REV, so the stale-period-constant rule holds
    // before any breakage.
    ComputePeriodConstant();
    // After a cycle the rules take KeyStep only as 1 or 10, so the zero ResetProgram leaves would
    // already be broken.
    State.KeyStep = 1;
    State.CurrentScreen = ScreenMain;
}

// One way to break the record: what labels a failure, apply breaks one field, rule is the name
// StateRules must report and broken is its exact message.
struct Breakage {
    const char* what;
    std::function<void()> apply;
    std::string rule;
    std::string broken;
};

TEST(RandomUseRules, EveryKindOfBrokenFieldIsCaught) {
    const Breakage cases[] = {
        {"contrast", [] { State.Contrast = 58; }, "Contrast", "Contrast is 58, outside 0 to 57"},
        {"flag", [] { State.AlarmActive = 2; }, "AlarmActive", "AlarmActive is 2, outside 0 to 1"},
        {"digit", [] { State.EditDigits[3] = 10; }, "EditDigits",
         "EditDigits[3] is 10, outside 0 to 9"},
        {"rpm", [] { State.Rpm = State.MaxRpm = 100001; }, "Rpm",
         "Rpm is 100001, outside 0 to 100000"},
        {"hobbs", [] { State.HobbsHours = 10001; }, "HobbsHours",
         "HobbsHours is 10001, outside 0 to 10000"},
        {"key step", [] { State.KeyStep = 5; }, "KeyStep", "KeyStep is 5, outside 1 or 10"},
        {"setting at 0", [] { State.PulsesPerRev100 = 0; }, "PulsesPerRev100",
         "PulsesPerRev100 is 0, outside 1 to 50000"},
        {"cursor",
         [] {
             // The cursor's range depends on the screen: on ScreenDisplaySetup it is 0 to 2, so 3
             // is out.
             State.CurrentScreen = ScreenDisplaySetup;
             State.Cursor = 3;
         },
         "Cursor", "Cursor is 3, outside 0 to 2 on ScreenDisplaySetup"},
        {"cursor without lines", [] { State.Cursor = 7; }, "Cursor",
         "Cursor is 7, outside 0 to 6, the most any screen selects"},
        {"no screen", [] { State.CurrentScreen = nullptr; }, "CurrentScreen",
         "CurrentScreen is none, not a screen's name"},
        {"unknown screen", [] { State.ReturnScreen = NotAScreen; }, "ReturnScreen",
         "ReturnScreen is unknown, not a screen's name or none"},
    };
    // Each case gets a fresh running record and a fresh StateRules, so no breakage or earlier
    // check carries into the next.
    for (const Breakage& c : cases) {
        RunningState();
        StateRules rules;
        std::string broken;
        // The untouched record must pass first, checked at a cycle as the first cycle would check
        // it. The command check that follows then finds zeros such as PulsesPerRev100 at 0 broken,
        // which a command check alone lets pass at program start.
        ASSERT_TRUE(rules.Holds(Moment::cycle, broken)) << broken;
        c.apply();
        EXPECT_FALSE(rules.Holds(Moment::command, broken)) << c.what;
        EXPECT_EQ(c.broken, broken) << c.what;
        // Holds fills both the message and rules.rule, the name a rule goes by.
        EXPECT_EQ(c.rule, rules.rule) << c.what;
    }
    // The last case leaves ReturnScreen on NotAScreen, so the record is reset before other tests
    // run.
    ResetProgram();
}

// Before the first cycle a setting, KeyStep and the screen may still hold their zero.
TEST(RandomUseRules, ProgramStartZerosHoldUntilTheFirstCycle) {
    ResetProgram();
    StateRules rules;
    std::string broken;
    EXPECT_TRUE(rules.Holds(Moment::command, broken)) << broken;
    // A step, like a command, lets the zeros pass.
    EXPECT_TRUE(rules.Holds(Moment::step, broken)) << broken;
    EXPECT_FALSE(rules.Holds(Moment::cycle, broken));
    // At a cycle the zeros no longer pass, and the field reported is HobbsRpm.
    EXPECT_EQ("HobbsRpm is 0, outside 1000 to 99500", broken);
}

// MaxRpm below Rpm breaks a rule only while the instrument is on.
TEST(RandomUseRules, MaxRpmBelowRpmIsCaughtWhileOn) {
    ResetProgram();
    StateRules rules;
    std::string broken;
    PowerOnWithoutTicks();
    State.KeyStep = 1;
    // Its result is not checked: the cycle is checked only so the command check below is held to
    // the rules that apply once a cycle has passed.
    rules.Holds(Moment::cycle, broken);
    State.Rpm = 500;
    State.MaxRpm = 400;
    // Taken while the instrument is on, since MaxRpm below Rpm is broken only then.
    const bool heldWhileOn = rules.Holds(Moment::command, broken);
    PowerOff();
    EXPECT_FALSE(heldWhileOn);
    EXPECT_EQ("MaxRpm below Rpm", rules.rule);
    EXPECT_EQ("MaxRpm is 400, below Rpm 500 while on", broken);
    StateRules off;
    // With the instrument off, a fresh StateRules finds nothing broken, even at a cycle.
    EXPECT_TRUE(off.Holds(Moment::cycle, broken)) << broken;
    ResetProgram();
}

// A period constant that does not belong to PUL/REV is a broken rule off RPM SETUP only: on it,
// the edited setting waits for the screen to be left.
TEST(RandomUseRules, StalePeriodConstantIsCaughtOffRpmSetup) {
    ResetProgram();
    StateRules rules;
    std::string broken;
    PowerOnWithoutTicks();
    State.KeyStep = 1;
    rules.Holds(Moment::cycle, broken);
    // PUL/REV changes without ComputePeriodConstant, so PeriodConstant keeps the value computed
    // for the default.
    State.PulsesPerRev100 = 300;
    State.CurrentScreen = ScreenRpmSetup;
    const bool heldOnRpmSetup = rules.Holds(Moment::command, broken);
    State.CurrentScreen = ScreenMain;
    // The same stale constant, now off RPM SETUP, breaks the rule.
    const bool heldOnMain = rules.Holds(Moment::command, broken);
    PowerOff();
    EXPECT_TRUE(heldOnRpmSetup);
    EXPECT_FALSE(heldOnMain);
    EXPECT_EQ("PeriodConstant stale", rules.rule);
    EXPECT_EQ("PeriodConstant is 312500 for PUL/REV 300 off RPM SETUP", broken);
    ResetProgram();
}

// A synthetic failure needs e17 and later e150: the shrinking keeps exactly those two.
TEST(RandomUseShrink, KeepsOnlyTheEventsTheFailureNeeds) {
    std::vector<std::string> events;
    for (int i = 0; i < 200; ++i) events.push_back("e" + std::to_string(i));
    int trials = 0;
    // A trial returns how many events ran up to and including the one that fails, or 0 when the
    // candidate passes.
    const Trial trial = [&](std::span<const std::string> candidate) -> std::size_t {
        ++trials;
        bool seen17 = false;
        for (std::size_t i = 0; i < candidate.size(); ++i) {
            if (candidate[i] == "e17") seen17 = true;
            // e150 fails only after e17, so the order is kept: {e150, e17} passes.
            if (seen17 && candidate[i] == "e150") return i + 1;
        }
        return 0;
    };
    EXPECT_EQ((std::vector<std::string>{"e17", "e150"}), Shrink(events, trial));
    // Fewer trials than there are events, so the shrinking cannot have tried dropping each event
    // in turn.
    EXPECT_LT(trials, 200);
}

TEST(RandomUseShrink, ShortensAWaitToTheShortestThatStillFails) {
    const Trial trial = [](std::span<const std::string> candidate) -> std::size_t {
        // Only these five wait lengths fail. Shrink must drop the other three events and shorten
        // wait 5s down to wait 300ms, the shortest of them.
        for (std::size_t i = 0; i < candidate.size(); ++i)
            if (candidate[i] == "wait 5s" || candidate[i] == "wait 2500ms" ||
                candidate[i] == "wait 1200ms" || candidate[i] == "wait 600ms" ||
                candidate[i] == "wait 300ms")
                return i + 1;
        return 0;
    };
    EXPECT_EQ((std::vector<std::string>{"wait 300ms"}),
              Shrink({"key push", "wait 5s", "cycle", "key f1"}, trial));
}

TEST(RandomUseShrink, ASequenceThatDoesNotFailIsLeftAlone) {
    const Trial never = [](std::span<const std::string>) -> std::size_t { return 0; };
    // With no failure there is nothing to shrink, and the events come back unchanged.
    EXPECT_EQ((std::vector<std::string>{"on", "cycle"}), Shrink({"on", "cycle"}, never));
}

TEST(RandomUseEvents, TheSameSeedGivesTheSameEvents) {
    const std::vector<std::string> events = RandomEvents(7, 500);
    EXPECT_EQ(events, RandomEvents(7, 500));
    EXPECT_NE(events, RandomEvents(8, 500));
    // A shorter run with the same seed is the first 100 events of the longer one, so the count
    // does not change the events drawn.
    EXPECT_EQ(RandomEvents(7, 100), std::vector<std::string>(events.begin(), events.begin() + 100));
}

// Everything a user can do comes up over a few runs (each leans its own way), and the driver
// takes every event.
TEST(RandomUseEvents, EveryKindOfEventComesUpAndRuns) {
    std::vector<std::string> events;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const std::vector<std::string> run = RandomEvents(seed, 5000);
        const RunResult result = Replay(run);
        // The driver took every event, and no rule broke in 5000.
        EXPECT_EQ(0, result.status) << seed;
        EXPECT_EQ("", result.rule) << seed << ": " << result.broken;
        // Index 0 of cycles is the count the failure message labels ScreenMain.
        EXPECT_LT(0u, result.cycles[0]) << "ScreenMain";
        events.insert(events.end(), run.begin(), run.end());
    }
    // Each kind must appear as a whole event, with these exact words.
    for (const char* kind :
         {"key push", "key cw", "key ccw", "key f1", "key f2", "slider 0", "slider 2250",
          "keyfast on", "keyfast off", "on", "off", "cycle", "wait 100ms", "wait 1000ms"})
        EXPECT_NE(events.end(), std::find(events.begin(), events.end(), kind)) << kind;
    // A wait counted in seconds, not milliseconds, of 60 or more: "wait 90s" passes, while "wait
    // 500ms" fails on the 'm'. The size above 6 keeps the indexing and substr within the string.
    // stoi stops at the first non-digit, so "wait 61.5s" reads as 61.
    EXPECT_NE(events.end(), std::find_if(events.begin(), events.end(), [](const std::string& e) {
                  return e.size() > 6 && e.rfind("wait ", 0) == 0 && e.back() == 's' &&
                         e[e.size() - 2] != 'm' && std::stoi(e.substr(5)) >= 60;
              }));
}

TEST(RandomUseReplay, AnEventTheDriverRefusesStopsTheRun) {
    const RunResult result = Replay(std::vector<std::string>{"key push", "cycle", "on"});
    // Status 2 alone marks the stop: no rule is named and failedAt is 0.
    EXPECT_EQ(2, result.status);
    EXPECT_EQ("", result.rule);
    EXPECT_EQ(0u, result.failedAt);
}

}  // namespace
