// Whole frames of the screens and the splash against committed references in tests/golden/.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state.h"
#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

// From the factory settings: percent mode, FullScaleRpm 50000, AlarmRpm 45000.
const GoldenFrame FRAMES[] = {
    {"main_percent_45000", ScreenMain, 0, 0,
     [] {
         State.Rpm = 45000;
         State.MaxRpm = 47000;  // the peak line apart from the alarm mark on column 81
     }},
    {"main_percent_alarm_off_phase", ScreenMain, 0, 0,
     [] {
         State.Rpm = 47500;  // 45000 itself is not above the threshold
         State.MaxRpm = 47500;
         State.AlarmActive = 1;
         State.BlinkPhase = 0;
     }},
    {"main_rpm_12000", ScreenMain, 0, 0,
     [] {
         State.DisplayPercent = 0;
         State.Rpm = 12000;
         State.MaxRpm = 18000;
         State.FlightHours = 1;
         State.FlightMinutes = 30;
         State.HobbsHours = 123;
         State.HobbsMinutes = 45;
     }},
    {"maxrpm_percent", ScreenMaxRpm, 0, 0, [] { State.MaxRpm = 45000; }},
    {"main_rpm_alarm_on_phase", ScreenMain, 0, 0,
     [] {
         State.DisplayPercent = 0;
         State.Rpm = 61000;  // the bar runs to the frame's end, the readout shows all five digits
         State.MaxRpm = 64000;
         State.AlarmActive = 1;
         State.FlightHours = 12;
         State.FlightMinutes = 7;
         State.HobbsHours = 9999;
         State.HobbsMinutes = 59;
     }},
    {"flight_stop", ScreenFlightStartStop, 0, 0, [] { State.InFlight = 1; }},
    {"done", ScreenDone, 0, 0, [] { State.ReturnScreen = ScreenMain; }},
};

class Golden : public ScreenTest {};

TEST_F(Golden, EveryScreenFrame) {
    ExpectGoldenFrames(FRAMES);
}

// Splash frames: 20 has the model wrapping in from the left edge and the maker's name running off
// the right one, double height off the page boundaries; 79 is the finished picture.
TEST_F(Golden, SplashFrames) {
    for (const int frame : {20, 79}) {
        InstrumentRun run;
        run.runner.On();
        run.runner.FinishSplash();
        ASSERT_EQ(80u, run.shown.size());
        std::copy(run.shown[frame].begin(), run.shown[frame].end(), LcdBuffer);
        EXPECT_TRUE(MatchesGolden("splash_frame_" + std::to_string(frame)));
    }
}

}  // namespace
