// The screen dispatcher: one key per run, unknown codes consumed, the idle return, screen names.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "pcmain/engine/powercycle.h"
#include "tests/support/fakewindow.h"
#include "tests/support/hookrecorder.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

std::vector<uint8_t> acted;
void RecordKey(uint8_t key) {
    acted.push_back(key);
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ResetToDefaults();
        acted.clear();
    }
};

TEST_F(Dispatch, EmptyMailboxRunsNoAction) {
    HandlePendingKey(RecordKey);
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(keyNone, State.PendingKey);
}

TEST_F(Dispatch, EachKnownKeyIsActedOnOnceThenCleared) {
    for (uint8_t key = keyPush; key <= keyF2; ++key) {
        acted.clear();
        State.PendingKey = key;
        HandlePendingKey(RecordKey);
        EXPECT_EQ(std::vector<uint8_t>{key}, acted);
        EXPECT_EQ(keyNone, State.PendingKey) << int(key);
    }
}

TEST_F(Dispatch, CodesOutside1To5AreClearedWithoutAction) {
    for (uint8_t key : {6, 7, 128, 255}) {
        State.PendingKey = key;
        HandlePendingKey(RecordKey);
        EXPECT_EQ(keyNone, State.PendingKey) << int(key);
    }
    EXPECT_TRUE(acted.empty());
}

// What a key could change on these screens: the screen fields, the selection, the peak, the
// flight and the alarm acknowledgement.
struct Observed {
    Screen current, back;
    uint8_t cursor, editing, inFlight, acknowledged;
    uint32_t maxRpm;
    bool operator==(const Observed&) const = default;
};

Observed Observe() {
    return {State.CurrentScreen, State.ReturnScreen,      State.Cursor, State.Editing,
            State.InFlight,      State.AlarmAcknowledged, State.MaxRpm};
}

TEST_F(Dispatch, EveryScreenConsumesAnUnknownCodeWithoutEffect) {
    const Screen screens[] = {ScreenMain,     ScreenMaxRpm,   ScreenFlightStartStop,
                              ScreenMainMenu, ScreenContrast, ScreenDone};
    for (Screen screen : screens) {
        State.CurrentScreen = screen;
        State.ReturnScreen = ScreenMaxRpm;
        State.Cursor = 3;
        State.Rpm = 1234;  // a reset of the peak would show
        State.MaxRpm = 5000;
        State.AlarmActive = 1;  // an acknowledgement would show
        State.AlarmAcknowledged = 0;
        const Observed before = Observe();
        HookRecorder hooks;
        State.PendingKey = 9;
        screen();
        EXPECT_EQ(keyNone, State.PendingKey) << ScreenName(screen);
        EXPECT_TRUE(before == Observe()) << ScreenName(screen);
        EXPECT_TRUE(hooks.calls.empty()) << ScreenName(screen);
    }
}

TEST_F(Dispatch, IdleReturnNeverLeavesTheMainScreen) {
    State.CurrentScreen = ScreenMain;
    State.IdleSeconds = 0;
    HookRecorder hooks;
    for (int cycle = 0; cycle < 100; ++cycle) IdleReturn();
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(0, State.IdleSeconds);
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(Dispatch, IdleReturnWaitsForTheCountdown) {
    State.CurrentScreen = ScreenMaxRpm;
    for (uint8_t seconds : {1, 29, 30}) {
        State.IdleSeconds = seconds;
        IdleReturn();
        EXPECT_EQ(ScreenMaxRpm, State.CurrentScreen) << int(seconds);
        EXPECT_EQ(seconds, State.IdleSeconds);
    }
}

// A message is dropped: the main screen comes back, not ReturnScreen, and nothing else moves.
TEST_F(Dispatch, IdleReturnFromAMessageGoesToTheMainScreen) {
    State.CurrentScreen = ScreenDone;
    State.ReturnScreen = ScreenContrast;
    State.IdleSeconds = 0;
    State.Cursor = 4;
    State.Editing = 1;
    State.EditDigits[2] = 7;
    State.PendingKey = keyF2;
    HookRecorder hooks;
    IdleReturn();
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(ScreenContrast, State.ReturnScreen);
    EXPECT_EQ(30, State.IdleSeconds);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
    EXPECT_EQ(4, State.Cursor);
    EXPECT_EQ(1, State.Editing);
    EXPECT_EQ(7, State.EditDigits[2]);
    EXPECT_EQ(keyF2, State.PendingKey);
}

TEST_F(Dispatch, ScreenNamesKnowEveryScreen) {
    const struct {
        Screen screen;
        const char* name;
    } cases[] = {
        {ScreenMain, "ScreenMain"},
        {ScreenMaxRpm, "ScreenMaxRpm"},
        {ScreenFlightStartStop, "ScreenFlightStartStop"},
        {ScreenMainMenu, "ScreenMainMenu"},
        {ScreenContrast, "ScreenContrast"},
        {ScreenDone, "ScreenDone"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.name, ScreenName(c.screen));
    EXPECT_EQ(nullptr, ScreenName(nullptr));
    EXPECT_EQ(nullptr, ScreenName(IdleReturn));
}

// The main loop on a fake window: each pump comes after a cycle's screen has run.
class DispatchLoop : public ::testing::Test {
protected:
    FakeWindow window;
    bool inLoop = false;
    int cycle = 0;
    std::vector<Screen> screens;  // CurrentScreen after each cycle
    std::function<void(int)> onCycle;

    void SetUp() override {
        ResetProgram();
        window.onMainLoopStarting = [this] { inLoop = true; };
        window.onPump = [this](int) {
            if (!inLoop) return;
            screens.push_back(State.CurrentScreen);
            onCycle(++cycle);
        };
    }
};

TEST_F(DispatchLoop, OfTwoKeysInOneCycleTheFirstIsHandledAndTheSecondLost) {
    onCycle = [](int cycle) {
        if (cycle == 1) {
            State.IdleSeconds = 4;
            DeliverKey(keyClockwise);
            DeliverKey(keyPush);
            EXPECT_EQ(30, State.IdleSeconds);
            EXPECT_EQ(keyClockwise, State.PendingKey);
        }
        if (cycle == 3) Button2Click();
    };
    Button1Click();
    ASSERT_EQ(3u, screens.size());
    EXPECT_EQ(ScreenMain, screens[0]);
    EXPECT_EQ(ScreenMaxRpm, screens[1]);  // the knob turn, not the push into the menu
    EXPECT_EQ(ScreenMaxRpm, screens[2]);
}

TEST_F(DispatchLoop, MainLoopReturnsFromAMessageAfterIdleSeconds) {
    onCycle = [](int cycle) {
        if (cycle == 1) {
            State.CurrentScreen = ScreenDone;
            State.ReturnScreen = ScreenMaxRpm;
            State.IdleSeconds = 0;
        }
        if (cycle == 2) Button2Click();
    };
    Button1Click();
    ASSERT_EQ(2u, screens.size());
    EXPECT_EQ(ScreenMain, screens[1]);
}

}  // namespace
