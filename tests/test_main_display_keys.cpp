// The main screen's keys: alarm acknowledgement first, then the way to every other screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/lcd.h"
#include "tests/support/fakewindow.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "ui/maindisplay.h"
#include "ui/screens.h"

namespace {

class MainKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ResetToDefaults();
        State.CurrentScreen = ScreenMain;
        State.ReturnScreen = ScreenDone;  // shows whether a key set it
        State.Cursor = 5;
        State.Editing = 1;
    }
    void Press(Screen screen, uint8_t key) {
        State.PendingKey = key;
        LcdClear();
        screen();
    }
};

TEST_F(MainKeys, KeyTable) {
    struct Case {
        uint8_t key, autoDetect;
        Screen next, back;
        uint8_t cursor, editing;
    };
    const Case cases[] = {
        {keyPush, 1, ScreenMainMenu, ScreenDone, 0, 0},
        {keyClockwise, 1, ScreenMaxRpm, ScreenDone, 5, 1},
        {keyAntiClockwise, 1, ScreenMaxRpm, ScreenDone, 5, 1},
        {keyF1, 0, ScreenFlightStartStop, ScreenDone, 5, 1},
        {keyF1, 1, ScreenMain, ScreenDone, 5, 1},  // automatic detection: consumed, nothing else
        {keyF2, 1, ScreenContrast, ScreenMain, 0, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        State.FlightAutoDetect = c.autoDetect;
        Press(ScreenMain, c.key);
        SCOPED_TRACE(::testing::Message() << "key " << int(c.key) << " auto " << int(c.autoDetect));
        EXPECT_EQ(keyNone, State.PendingKey);
        EXPECT_STREQ(ScreenName(c.next), ScreenName(State.CurrentScreen));
        EXPECT_STREQ(ScreenName(c.back), ScreenName(State.ReturnScreen));
        EXPECT_EQ(c.cursor, State.Cursor);
        EXPECT_EQ(c.editing, State.Editing);
    }
}

// The picture of a cycle shows the state before that cycle's key.
TEST_F(MainKeys, DrawsTheMainDisplayBeforeLeaving) {
    State.Rpm = 30000;
    LcdClear();
    DrawMainDisplay();
    const PixelSet picture = LitPixels();
    Press(ScreenMain, keyClockwise);
    EXPECT_EQ(ScreenMaxRpm, State.CurrentScreen);
    EXPECT_EQ(picture, LitPixels());
}

TEST_F(MainKeys, AnyKeyOnlyAcknowledgesAnUnacknowledgedAlarm) {
    for (uint8_t key = keyPush; key <= keyF2; ++key) {
        SetUp();
        State.FlightAutoDetect = 0;
        State.Rpm = 46000;
        State.AlarmActive = 1;
        State.AlarmAcknowledged = 0;
        Press(ScreenMain, key);
        EXPECT_EQ(1, State.AlarmAcknowledged) << int(key);
        EXPECT_EQ(ScreenMain, State.CurrentScreen) << int(key);
        EXPECT_EQ(ScreenDone, State.ReturnScreen) << int(key);
        EXPECT_EQ(5, State.Cursor) << int(key);
        EXPECT_EQ(keyNone, State.PendingKey) << int(key);
    }
}

TEST_F(MainKeys, TheSameKeyPressedAgainActsNormally) {
    State.AlarmActive = 1;
    Press(ScreenMain, keyPush);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    Press(ScreenMain, keyPush);
    EXPECT_EQ(ScreenMainMenu, State.CurrentScreen);
    EXPECT_EQ(1, State.AlarmAcknowledged);
}

// Until the menu screens are written, their stand-ins still lead back.
TEST_F(MainKeys, MainMenuLeadsBackOnPush) {
    Press(ScreenMain, keyPush);
    ASSERT_EQ(ScreenMainMenu, State.CurrentScreen);
    Press(ScreenMainMenu, keyClockwise);
    EXPECT_EQ(ScreenMainMenu, State.CurrentScreen);
    EXPECT_EQ(keyNone, State.PendingKey);
    HookRecorder hooks;
    Press(ScreenMainMenu, keyPush);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
}

TEST_F(MainKeys, ContrastGoesBackToReturnScreenOnPush) {
    Press(ScreenMain, keyF2);
    ASSERT_EQ(ScreenContrast, State.CurrentScreen);
    Press(ScreenContrast, keyF1);
    EXPECT_EQ(ScreenContrast, State.CurrentScreen);
    EXPECT_EQ(keyNone, State.PendingKey);
    HookRecorder hooks;
    Press(ScreenContrast, keyPush);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
    EXPECT_EQ(1, State.Cursor);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);

    State.ReturnScreen = ScreenMaxRpm;
    Press(ScreenContrast, keyPush);
    EXPECT_EQ(ScreenMaxRpm, State.CurrentScreen);
}

}  // namespace
