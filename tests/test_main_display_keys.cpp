// The main screen's keys: alarm acknowledgement first, then the way to every other screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/maindisplay.h"
#include "ui/screens.h"

namespace {

// Each test starts on the main screen with ReturnScreen, Cursor and Editing set to values no key
// would choose, so any change a key makes shows up.
class MainKeys : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenMain);
        State.ReturnScreen = ScreenDone;  // shows whether a key set it
        // Cursor 5 and Editing 1 are markers: a key that leaves them alone keeps 5 and 1; in the
        // table, push resets both to 0 and F2 only the cursor.
        State.Cursor = 5;
        State.Editing = 1;
    }
};

// Each row gives a key and the FlightAutoDetect setting, then the screen, return screen, cursor
// and editing flag expected after one press.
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
        // SetUp runs again for every row so that the screen and markers one case leaves behind do
        // not carry into the next.
        SetUp();
        State.FlightAutoDetect = c.autoDetect;
        Press(c.key);
        SCOPED_TRACE(::testing::Message() << "key " << int(c.key) << " auto " << int(c.autoDetect));
        EXPECT_EQ(keyNone, State.PendingKey);
        EXPECT_TRUE(OnScreen(c.next));
        EXPECT_TRUE(SameScreen(State.ReturnScreen, c.back));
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
    Press(keyClockwise);
    EXPECT_TRUE(OnScreen(ScreenMaxRpm));
    // The frame drawn in the cycle that handled the key still matches the main display drawn
    // before it, not the max RPM screen it moved to.
    EXPECT_EQ(picture, LitPixels());
}

TEST_F(MainKeys, AnyKeyOnlyAcknowledgesAnUnacknowledgedAlarm) {
    // FlightAutoDetect 0 lets F1 leave the screen normally, so keeping the main screen here shows
    // that acknowledging takes the key's place.
    for (uint8_t key = keyPush; key <= keyF2; ++key) {
        SetUp();
        State.FlightAutoDetect = 0;
        State.Rpm = 46000;
        State.AlarmActive = 1;
        State.AlarmAcknowledged = 0;
        Press(key);
        EXPECT_EQ(1, State.AlarmAcknowledged) << KeyName(key);
        EXPECT_TRUE(OnScreen(ScreenMain)) << KeyName(key);
        EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenDone)) << KeyName(key);
        EXPECT_EQ(5, State.Cursor) << KeyName(key);
        EXPECT_EQ(keyNone, State.PendingKey) << KeyName(key);
    }
}

TEST_F(MainKeys, TheSameKeyPressedAgainActsNormally) {
    State.AlarmActive = 1;
    // The first push only acknowledges; the second finds the alarm acknowledged and opens the main
    // menu.
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenMain));
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenMainMenu));
    EXPECT_EQ(1, State.AlarmAcknowledged);
}

}  // namespace
