// MAX RPM: the peak in RPM or percent, the reset on F1 through the DONE message, other keys back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

// ReturnScreen starts as ScreenContrast, so each test can see whether the key it presses rewrote
// ReturnScreen.
class MaxRpm : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenMaxRpm);
        State.ReturnScreen = ScreenContrast;
    }
};

// DisplayPercent 0 selects the single-line RPM layout.
TEST_F(MaxRpm, RpmLayoutIsOneDoubleHeightLine) {
    State.DisplayPercent = 0;
    State.MaxRpm = 38250;
    const PixelSet expected = Drawn([] {
        DrawTitleConst(" MAX RPM ");
        LcdText8(21, 25, "38250 RPM", doubleHeight, normal);  // nine cells centred on column 57
        LcdText8(0, 56, " RESET ", single, inverse);
    });
    Run();
    EXPECT_EQ(expected, LitPixels());
}

TEST_F(MaxRpm, PercentLayoutShowsPercentWithOneDecimalAboveTheRpm) {
    struct Case {
        uint32_t maxRpm, fullScale;
        const char *percent, *rpm;
    };
    // The percent is MaxRpm over FullScaleRpm, with one decimal. For example, 33333 / 50000 is
    // 66.666 %, shown as 66.7, and 100000 / 1000 is 10000.0. These cases do not set
    // DisplayPercent, so they depend on the percent mode that setup leaves.
    const Case cases[] = {
        {100000, 50000, "200.0 %", "100000 RPM"},
        {45000, 50000, "90.0 %", "45000 RPM"},
        {33333, 50000, "66.7 %", "33333 RPM"},
        {0, 50000, "0.0 %", "0 RPM"},
        {125, 50000, "0.2 %", "125 RPM"},  // exactly 0.25: to the even tenth
        {1, 2000, "0.1 %", "1 RPM"},       // exactly 0.05: the double lies above it
        {100000, 1000, "10000.0 %", "100000 RPM"},
    };
    for (const auto& c : cases) {
        State.MaxRpm = c.maxRpm;
        State.FullScaleRpm = c.fullScale;
        const PixelSet expected = Drawn([&c] {
            DrawTitleConst(" MAX RPM ");
            LcdText8Centred(57, 15, c.percent, doubleHeight, normal);
            LcdText8Centred(57, 37, c.rpm, doubleHeight, normal);
            LcdText8Const(0, 56, " RESET ", single, inverse);
        });
        Run();
        EXPECT_EQ(expected, LitPixels()) << c.percent;
    }
}

// The peak starts again from the current Rpm, not from 0.
TEST_F(MaxRpm, F1ResetsThePeakToTheCurrentRpmAndShowsDone) {
    State.Rpm = 12000;
    State.MaxRpm = 47000;
    HookRecorder hooks;
    Press(keyF1);
    EXPECT_EQ(12000u, State.MaxRpm);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreMaxRpm}, hooks.calls);
    EXPECT_TRUE(OnScreen(ScreenDone));
    // The reset points ReturnScreen at the main display, so leaving DONE goes there. PendingKey is
    // keyNone, so F1 is consumed here and not passed on.
    EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenMain));
    EXPECT_EQ(keyNone, State.PendingKey);

    // Any key on DONE, the anticlockwise turn here, goes on to ReturnScreen.
    Press(keyAntiClockwise);
    EXPECT_TRUE(OnScreen(ScreenMain));
}

// Every key except F1 leaves at once for the main display. ReturnScreen, MaxRpm and the hooks are
// all left untouched.
TEST_F(MaxRpm, EveryOtherKeyReturnsWithoutReset) {
    for (uint8_t key : {keyPush, keyClockwise, keyAntiClockwise, keyF2}) {
        Open(ScreenMaxRpm);
        State.Rpm = 12000;
        State.MaxRpm = 47000;
        HookRecorder hooks;
        Press(key);
        EXPECT_TRUE(OnScreen(ScreenMain)) << KeyName(key);
        EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenContrast)) << KeyName(key);
        EXPECT_EQ(47000u, State.MaxRpm) << KeyName(key);
        EXPECT_TRUE(hooks.calls.empty()) << KeyName(key);
        EXPECT_EQ(keyNone, State.PendingKey);
    }
}

}  // namespace
