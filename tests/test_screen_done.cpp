// The DONE message: title, exclamation icon, the word, and back to ReturnScreen on any key.
#include <gtest/gtest.h>

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/fakewindow.h"
#include "tests/support/lcdtext.h"
#include "ui/screens.h"

namespace {

class Done : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        State.CurrentScreen = ScreenDone;
        State.Cursor = 2;
        State.Editing = 1;
    }
};

TEST_F(Done, DrawsTitleIconAndDoubleHeightWord) {
    DrawTitleConst(" MESSAGE ");
    LcdIcon(iconExclamation);
    LcdText8(62, 26, "DONE", 1, 0);  // four cells centred on column 78
    const PixelSet expected = LitPixels();
    LcdClear();
    ScreenDone();
    EXPECT_EQ(expected, LitPixels());
}

TEST_F(Done, StaysWithoutAKey) {
    State.ReturnScreen = ScreenMain;
    ScreenDone();
    EXPECT_EQ(ScreenDone, State.CurrentScreen);
}

// The opener has already set Cursor for the screen it returns to.
TEST_F(Done, AnyKeyGoesToReturnScreen) {
    for (Screen back : {ScreenMain, ScreenMaxRpm}) {
        for (uint8_t key = keyPush; key <= keyF2; ++key) {
            State.CurrentScreen = ScreenDone;
            State.ReturnScreen = back;
            State.PendingKey = key;
            ScreenDone();
            EXPECT_EQ(back, State.CurrentScreen) << int(key);
            EXPECT_EQ(keyNone, State.PendingKey);
            EXPECT_EQ(2, State.Cursor);
            EXPECT_EQ(1, State.Editing);
        }
    }
}

}  // namespace
