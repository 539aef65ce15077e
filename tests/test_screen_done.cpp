// The DONE message: title, exclamation icon, the word, and back to ReturnScreen on any key.
#include <gtest/gtest.h>

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "engine/instrument.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

class Done : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenDone);
        State.Cursor = 2;
        State.Editing = 1;
    }
};

TEST_F(Done, DrawsTitleIconAndDoubleHeightWord) {
    LcdClear();
    DrawTitleConst(" MESSAGE ");
    LcdIcon(iconExclamation);
    LcdText8(62, 26, "DONE", doubleHeight, normal);  // four cells centred on column 78
    const PixelSet expected = LitPixels();
    Run();
    EXPECT_EQ(expected, LitPixels());
}

TEST_F(Done, StaysWithoutAKey) {
    State.ReturnScreen = ScreenMain;
    Run();
    EXPECT_TRUE(OnScreen(ScreenDone));
}

// The opener has already set Cursor for the screen it returns to.
TEST_F(Done, AnyKeyGoesToReturnScreen) {
    for (Screen back : {ScreenMain, ScreenMaxRpm}) {
        for (uint8_t key = keyPush; key <= keyF2; ++key) {
            Open(ScreenDone);
            State.ReturnScreen = back;
            Press(key);
            EXPECT_TRUE(OnScreen(back)) << KeyName(key);
            EXPECT_EQ(keyNone, State.PendingKey);
            EXPECT_EQ(2, State.Cursor);
            EXPECT_EQ(1, State.Editing);
        }
    }
}

}  // namespace
