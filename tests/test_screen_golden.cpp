// Whole frames of the main display and MAX RPM against committed references in tests/golden/.
#include <gtest/gtest.h>

#include "core/state.h"
#include "lcd/lcd.h"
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

}  // namespace
