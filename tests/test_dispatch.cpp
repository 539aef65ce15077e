// The screen dispatcher: one key per run, unknown codes consumed, the idle return, the registry.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/screentest.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

class Dispatch : public ScreenTest {};

TEST_F(Dispatch, AnEmptyMailboxGivesNoKey) {
    EXPECT_EQ(keyNone, TakeKey());
    EXPECT_EQ(keyNone, State.PendingKey);
}

TEST_F(Dispatch, EachKnownKeyIsTakenOnceAndTheMailboxEmptied) {
    for (uint8_t key = keyPush; key <= keyF2; ++key) {
        State.PendingKey = key;
        EXPECT_EQ(key, TakeKey()) << KeyName(key);
        EXPECT_EQ(keyNone, State.PendingKey) << KeyName(key);
        EXPECT_EQ(keyNone, TakeKey()) << KeyName(key);
    }
}

TEST_F(Dispatch, CodesOutside1To5AreConsumedAsNoKey) {
    for (uint8_t key : {6, 7, 128, 255}) {
        State.PendingKey = key;
        EXPECT_EQ(keyNone, TakeKey()) << KeyName(key);
        EXPECT_EQ(keyNone, State.PendingKey) << KeyName(key);
    }
}

// The whole record, byte for byte: an unknown code must change nothing at all.
std::vector<uint8_t> Snapshot() {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&State);
    return {bytes, bytes + sizeof State};
}

// Every screen of the registry, on each of its lines, editing or not.
TEST_F(Dispatch, EveryScreenConsumesAnUnknownCodeWithoutEffect) {
    for (const ScreenEntry& entry : AllScreens()) {
        for (uint8_t cursor = 0; cursor < 8; ++cursor) {
            for (uint8_t editing = 0; editing <= 1; ++editing) {
                SetUp();
                Open(entry.screen);
                State.ReturnScreen = ScreenMaxRpm;
                State.Cursor = cursor;
                State.Editing = editing;
                State.Rpm = 1234;  // a reset of the peak would show
                State.MaxRpm = 5000;
                State.AlarmActive = 1;  // an acknowledgement would show
                State.AlarmAcknowledged = 0;
                State.EditDigits[0] = 3;
                const std::vector<uint8_t> before = Snapshot();
                HookRecorder hooks;
                Press(9);
                EXPECT_TRUE(before == Snapshot()) << entry.name << " cursor " << int(cursor);
                EXPECT_TRUE(hooks.calls.empty()) << entry.name << " cursor " << int(cursor);
            }
        }
    }
}

// The picture is drawn from the state before the key, so the same state always draws the same.
TEST_F(Dispatch, EveryScreenDrawsTheSamePictureTwiceWithoutAKey) {
    for (const ScreenEntry& entry : AllScreens()) {
        SetUp();
        Open(entry.screen);
        Run();
        const std::string first = Picture();
        Run();
        EXPECT_EQ(first, Picture()) << entry.name;
        EXPECT_TRUE(OnScreen(entry.screen)) << entry.name;
    }
}

TEST_F(Dispatch, IdleReturnNeverLeavesTheMainScreen) {
    Open(ScreenMain);
    State.IdleSeconds = 0;
    HookRecorder hooks;
    for (int cycle = 0; cycle < 100; ++cycle) IdleReturn();
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_EQ(0, State.IdleSeconds);
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(Dispatch, IdleReturnWaitsForTheCountdown) {
    Open(ScreenMaxRpm);
    for (uint8_t seconds : {1, 29, 30}) {
        State.IdleSeconds = seconds;
        IdleReturn();
        EXPECT_TRUE(OnScreen(ScreenMaxRpm)) << int(seconds);
        EXPECT_EQ(seconds, State.IdleSeconds);
    }
}

// Every screen but the main display gives way after the countdown, with one StoreSettings.
TEST_F(Dispatch, IdleReturnFromEveryScreen) {
    for (const ScreenEntry& entry : AllScreens()) {
        if (entry.screen == ScreenMain) continue;
        SetUp();
        Open(entry.screen);
        State.IdleSeconds = 0;
        HookRecorder hooks;
        IdleReturn();
        EXPECT_TRUE(OnScreen(ScreenMain)) << entry.name;
        EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls) << entry.name;
    }
}

// A message is dropped: the main screen comes back, not ReturnScreen, and nothing else moves.
TEST_F(Dispatch, IdleReturnFromAMessageGoesToTheMainScreen) {
    Open(ScreenDone);
    State.ReturnScreen = ScreenContrast;
    State.IdleSeconds = 0;
    State.Cursor = 4;
    State.Editing = 1;
    State.EditDigits[2] = 7;
    State.PendingKey = keyF2;
    HookRecorder hooks;
    IdleReturn();
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenContrast));
    EXPECT_EQ(30, State.IdleSeconds);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
    EXPECT_EQ(4, State.Cursor);
    EXPECT_EQ(1, State.Editing);
    EXPECT_EQ(7, State.EditDigits[2]);
    EXPECT_EQ(keyF2, State.PendingKey);
}

// Each screen's last Cursor, from its own table, is exact: no key on the screen takes Cursor past
// it, and some key reaches it from the line or digit before. A screen that selects nothing never
// moves Cursor.
TEST_F(Dispatch, EachScreenGivesItsLastCursor) {
    for (const ScreenEntry& entry : AllScreens()) {
        const bool selects = entry.lastCursor != nullptr;
        const uint8_t last = selects ? *entry.lastCursor : 0;
        const uint8_t highestStart = selects ? last : 7;
        bool reached = false;
        for (uint8_t start = 0; start <= highestStart; ++start) {
            for (uint8_t editing = 0; editing <= 1; ++editing) {
                for (uint8_t key = keyPush; key <= keyF2; ++key) {
                    SetUp();
                    Open(entry.screen);
                    State.Cursor = start;
                    State.Editing = editing;
                    Press(key);
                    if (State.CurrentScreen != entry.screen) continue;
                    SCOPED_TRACE(::testing::Message()
                                 << entry.name << " from " << int(start) << " editing "
                                 << int(editing) << " " << KeyName(key));
                    if (!selects) {
                        EXPECT_EQ(start, State.Cursor);
                        continue;
                    }
                    EXPECT_LE(State.Cursor, last);
                    reached |= start < last && State.Cursor == last;
                }
            }
        }
        EXPECT_TRUE(reached || !selects) << entry.name << " never reaches " << int(last);
    }
}

// Names come from the registry: each is the routine's own, unique, and found again by name.
TEST_F(Dispatch, TheRegistryNamesEveryScreenOnce) {
    std::set<std::string> names;
    for (const ScreenEntry& entry : AllScreens()) {
        EXPECT_STREQ(entry.name, ScreenName(entry.screen));
        EXPECT_EQ(entry.screen, ScreenNamed(entry.name)) << entry.name;
        EXPECT_EQ(0, std::string(entry.name).rfind("Screen", 0)) << entry.name;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    }
    EXPECT_STREQ("ScreenMain", ScreenName(ScreenMain));
    EXPECT_EQ(nullptr, ScreenName(nullptr));
    EXPECT_EQ(nullptr, ScreenName(IdleReturn));
    EXPECT_EQ(nullptr, ScreenNamed("ScreenNowhere"));
    EXPECT_EQ(nullptr, ScreenNamed(""));
}

// The main loop as a script runs it: each look comes after a cycle's screen has run.
class DispatchLoop : public ::testing::Test {
protected:
    InstrumentRun run;
    std::vector<Screen> screens;  // CurrentScreen after each cycle

    void SetUp() override {
        run.PowerOnToLoop();
        run.onEvent = [this](RunWatch::Moment moment) {
            if (moment == RunWatch::Moment::cycle) screens.push_back(State.CurrentScreen);
            return true;
        };
    }
};

TEST_F(DispatchLoop, OfTwoKeysInOneCycleTheFirstIsHandledAndTheSecondLost) {
    run.Cycles(1);
    State.IdleSeconds = 4;
    PressKey(keyClockwise);
    PressKey(keyPush);
    EXPECT_EQ(30, State.IdleSeconds);
    EXPECT_EQ(keyClockwise, State.PendingKey);
    run.Cycles(2);
    ASSERT_EQ(3u, screens.size());
    EXPECT_EQ(ScreenMain, screens[0]);
    EXPECT_EQ(ScreenMaxRpm, screens[1]);  // the knob turn, not the push into the menu
    EXPECT_EQ(ScreenMaxRpm, screens[2]);
}

TEST_F(DispatchLoop, MainLoopReturnsFromAMessageAfterIdleSeconds) {
    run.Cycles(1);
    State.CurrentScreen = ScreenDone;
    State.ReturnScreen = ScreenMaxRpm;
    State.IdleSeconds = 0;
    run.Cycles(1);
    ASSERT_EQ(2u, screens.size());
    EXPECT_EQ(ScreenMain, screens[1]);
}

// The backlight switched on DISP SETUP reaches its hook through the main loop from the next cycle.
TEST_F(DispatchLoop, BacklightSwitchedOnDisplaySetupTakesEffectFromTheNextCycle) {
    HookRecorder hooks;
    std::vector<int> offCycles;  // cycles that called BacklightOff
    for (int cycle = 1; cycle <= 4; ++cycle) {
        hooks.Clear();
        run.Cycles(1);
        if (hooks.Count(Hook::BacklightOff) > 0) offCycles.push_back(cycle);
        if (cycle == 1) {
            State.CurrentScreen = ScreenDisplaySetup;
            State.Cursor = 2;
            State.Editing = 1;
            PressKey(keyClockwise);  // handled in cycle 2
        }
    }
    EXPECT_EQ(0, State.Backlight);
    EXPECT_EQ((std::vector<int>{3, 4}), offCycles);
}

}  // namespace
