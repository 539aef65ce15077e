// Whole frames of the screens and the splash against committed references in tests/golden/.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state.h"
#include "lcd/lcd.h"
#include "pcmain/engine/powercycle.h"
#include "tests/support/fakewindow.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

// Factory settings: percent mode, FullScaleRpm 50000, AlarmRpm 45000.
class Golden : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenMain);
    }
};

TEST_F(Golden, MainDisplayFactorySettingsAt45000) {
    State.Rpm = 45000;
    State.MaxRpm = 47000;  // the peak line apart from the alarm mark on column 81
    Run();
    EXPECT_TRUE(MatchesGolden("main_percent_45000"));
}

TEST_F(Golden, MainDisplayAlarmOffPhase) {
    State.Rpm = 47500;  // 45000 itself is not above the threshold
    State.MaxRpm = 47500;
    State.AlarmActive = 1;
    State.BlinkPhase = 0;
    Run();
    EXPECT_TRUE(MatchesGolden("main_percent_alarm_off_phase"));
}

TEST_F(Golden, MainDisplayRpmModeAt12000) {
    State.DisplayPercent = 0;
    State.Rpm = 12000;
    State.MaxRpm = 18000;
    State.FlightHours = 1;
    State.FlightMinutes = 30;
    State.HobbsHours = 123;
    State.HobbsMinutes = 45;
    Run();
    EXPECT_TRUE(MatchesGolden("main_rpm_12000"));
}

TEST_F(Golden, MaxRpmPercentMode) {
    State.MaxRpm = 45000;
    Open(ScreenMaxRpm);
    Run();
    EXPECT_TRUE(MatchesGolden("maxrpm_percent"));
}

TEST_F(Golden, MainDisplayRpmModeAlarmOnPhasePastTheScale) {
    State.DisplayPercent = 0;
    State.Rpm = 61000;  // the bar runs to the frame's end, the readout shows all five digits
    State.MaxRpm = 64000;
    State.AlarmActive = 1;
    State.FlightHours = 12;
    State.FlightMinutes = 7;
    State.HobbsHours = 9999;
    State.HobbsMinutes = 59;
    Run();
    EXPECT_TRUE(MatchesGolden("main_rpm_alarm_on_phase"));
}

TEST_F(Golden, FlightStartStopInFlight) {
    State.InFlight = 1;
    Open(ScreenFlightStartStop);
    Run();
    EXPECT_TRUE(MatchesGolden("flight_stop"));
}

TEST_F(Golden, DoneMessage) {
    State.ReturnScreen = ScreenMain;
    Open(ScreenDone);
    Run();
    EXPECT_TRUE(MatchesGolden("done"));
}

// Splash frames: 20 has the model wrapping in from the left edge and the maker's name running off
// the right one, double height off the page boundaries; 79 is the finished picture.
TEST_F(Golden, SplashFrames) {
    for (const int frame : {20, 79}) {
        ResetProgram();
        FakeWindow window;
        window.onPump = [&](int) {
            if (window.presents == frame + 1) RequestClose();
        };
        Button1Click();
        ASSERT_EQ(window.presents, frame + 1);
        std::copy(window.presented.begin(), window.presented.end(), LcdBuffer);
        EXPECT_TRUE(MatchesGolden("splash_frame_" + std::to_string(frame)));
    }
}

}  // namespace
