// The state record: zero at start but for the empty flight log, factory settings, the hooks, and
// what power-on keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/hooks.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/hookrecorder.h"
#include "ui/screens.h"

namespace {

// ResetProgram runs before each test, so every test starts from the same fresh state record.
class StateRecord : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

// The static_asserts fix each field's width in bytes. The decrements show unsigned wrap: the
// one-byte IdleSeconds goes from 0 to 255, and Rpm from 0 to 4294967295, the 32-bit maximum.
TEST_F(StateRecord, FieldsHaveTheirWidths) {
    static_assert(sizeof State.HobbsRpm == 4 && sizeof State.Contrast == 1);
    static_assert(sizeof State.HobbsHours == 4 && sizeof State.HobbsMinutes == 1);
    static_assert(sizeof State.MaintHours == 4 && sizeof State.IdleSeconds == 1);
    static_assert(sizeof State.FlightLogHours == 24 && sizeof State.FlightLogMinutes == 24);
    static_assert(sizeof State.EditDigits == 6);
    State.IdleSeconds = 0;
    --State.IdleSeconds;
    EXPECT_EQ(255, State.IdleSeconds);
    State.Rpm = 0;
    --State.Rpm;
    EXPECT_EQ(4294967295u, State.Rpm);
}

TEST_F(StateRecord, ResetToDefaultsLoadsTheFactorySettings) {
    // Every byte holds 0xA5, so any setting that ResetToDefaults leaves unwritten fails its
    // expectation below.
    std::memset(&State, 0xA5, sizeof State);
    // This is the reading that MaxRpm is expected to be copied from.
    State.Rpm = 12000;
    ResetToDefaults();
    EXPECT_EQ(0, State.HourFractionDecimal);
    EXPECT_EQ(10000u, State.HobbsRpm);
    EXPECT_EQ(1, State.FlightAutoDetect);
    EXPECT_EQ(10000u, State.TakeoffRpm);
    EXPECT_EQ(1, State.DisplayPercent);
    EXPECT_EQ(25000u, State.ScaleRpm);
    EXPECT_EQ(45000u, State.AlarmRpm);
    EXPECT_EQ(1, State.AlarmEnabled);
    EXPECT_EQ(600u, State.PulsesPerRev100);
    EXPECT_EQ(0, State.PeriodMode);
    EXPECT_EQ(50000u, State.FullScaleRpm);
    EXPECT_EQ(37, State.Contrast);
    EXPECT_EQ(1, State.Backlight);
    EXPECT_EQ(12000u, State.MaxRpm);  // the peak restarts from the current reading, not from 0
}

// HookRecorder captures the hook calls made after its construction. Names() lists them in call
// order.
TEST_F(StateRecord, ResetToDefaultsRunsItsHooksInOrder) {
    HookRecorder hooks;
    ResetToDefaults();
    const std::vector<std::string> expected = {"ApplyContrast", "BacklightOn", "EraseFlightLog",
                                               "StoreMaxRpm", "StoreSettings"};
    EXPECT_EQ(expected, hooks.Names());
}

// A second BacklightOff leaves Backlight at 0. The field follows whichever of the two hooks ran
// last.
TEST_F(StateRecord, BacklightFollowsItsTwoHooks) {
    BacklightOff();
    EXPECT_EQ(0, State.Backlight);
    BacklightOff();
    EXPECT_EQ(0, State.Backlight);
    BacklightOn();
    EXPECT_EQ(1, State.Backlight);
}

// The flight record is the one other hook with an effect: it keeps the flight log (tested with the
// log). Erasing through the hook leaves the table, since power-on calls it too.
TEST_F(StateRecord, OtherHooksChangeNothing) {
    // A non-zero log entry, so that an EraseFlightLog hook that cleared the table would change the
    // record.
    ResetToDefaults();
    State.FlightLogHours[3] = 7;
    const InstrumentState before = State;
    for (auto hook : {StoreSettings, StoreHobbs, EraseFlightLog, StoreMaxRpm, ApplyContrast,
                      AlarmOutputOn, AlarmOutputOff})
        hook();
    // memcmp compares the whole record byte by byte against the copy taken before the hooks ran.
    EXPECT_EQ(0, std::memcmp(&before, &State, sizeof State));
}

// Each hook reports itself under its own name, one name each; a value past the registry has none.
TEST_F(StateRecord, EveryHookReportsItselfByItsOwnName) {
    // TQ5_HOOKS expands TQ5_CALL_HOOK once per hook in registry order. The recorded call i must
    // therefore be Hook i, and each name must be distinct.
    HookRecorder hooks;
#define TQ5_CALL_HOOK(name) name();
    TQ5_HOOKS(TQ5_CALL_HOOK)
#undef TQ5_CALL_HOOK
    ASSERT_EQ(HOOK_COUNT, hooks.calls.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < HOOK_COUNT; ++i) {
        EXPECT_EQ(static_cast<Hook>(i), hooks.calls[i]);
        ASSERT_NE(nullptr, HookName(static_cast<Hook>(i)));
        names.insert(HookName(static_cast<Hook>(i)));
    }
    EXPECT_EQ(HOOK_COUNT, names.size());
    EXPECT_STREQ("StoreSettings", HookName(Hook::StoreSettings));
    EXPECT_STREQ("AlarmOutputOff", HookName(Hook::AlarmOutputOff));
    // The first value past the registry has no name and returns nullptr.
    EXPECT_EQ(nullptr, HookName(static_cast<Hook>(HOOK_COUNT)));
}

// Power-on through "ON", stopped by "OFF" as soon as the main loop is about to start.
void PowerOnAndOff() {
    // PowerOff stops the power-on before the main loop starts, so no ticks run.
    PowerOnWithoutTicks();
    PowerOff();
}

// The first power-on with the slider at 0 sets a baseline. The fields are then changed, and a
// second power-on must bring AlarmRpm back to 45000. PeriodConstant must come out at 312500
// although PulsesPerRev100 was 700. The Hobbs, maintenance and code values, FlightSeconds,
// LandingCountdown and the edit fields are kept. FlightHours, FlightMinutes, InFlight, FlightValid
// and Cursor are cleared, and the screen returns to ScreenMain.
TEST_F(StateRecord, PowerOnRestoresSettingsAndKeepsCountersAndCode) {
    MoveSlider(0);
    PowerOnAndOff();
    State.AlarmRpm = 60000;
    State.HobbsCode = 4321;
    State.HobbsHours = 12;
    State.HobbsMinutes = 34;
    State.HobbsSeconds = 56;
    State.MaintHours = 99;
    State.MaintMinutes = 9;
    State.FlightSeconds = 17;
    State.LandingCountdown = 12;
    State.FlightHours = 3;
    State.FlightMinutes = 4;
    State.InFlight = 1;
    State.FlightValid = 1;
    State.Editing = 1;
    State.EditDigits[2] = 7;
    State.NewCode = 1234;
    State.ReturnScreen = ScreenMain;
    State.Cursor = 5;
    State.PulsesPerRev100 = 700;
    PowerOnAndOff();
    EXPECT_EQ(45000u, State.AlarmRpm);
    EXPECT_EQ(312500u, State.PeriodConstant);
    EXPECT_EQ(4321u, State.HobbsCode);
    EXPECT_EQ(12u, State.HobbsHours);
    EXPECT_EQ(34, State.HobbsMinutes);
    EXPECT_EQ(56, State.HobbsSeconds);
    EXPECT_EQ(99u, State.MaintHours);
    EXPECT_EQ(9, State.MaintMinutes);
    EXPECT_EQ(17, State.FlightSeconds);
    EXPECT_EQ(12, State.LandingCountdown);
    EXPECT_EQ(0, State.FlightHours);
    EXPECT_EQ(0, State.FlightMinutes);
    EXPECT_EQ(0, State.InFlight);
    EXPECT_EQ(0, State.FlightValid);
    EXPECT_EQ(1, State.Editing);
    EXPECT_EQ(7, State.EditDigits[2]);
    EXPECT_EQ(1234u, State.NewCode);
    EXPECT_EQ(ScreenMain, State.ReturnScreen);
    EXPECT_EQ(0, State.Cursor);
    EXPECT_EQ(ScreenMain, State.CurrentScreen);
}

// With the slider at 0, Rpm reads 0 after power-on, and the peak starts at 0 instead of being
// copied from a reading as ResetToDefaults does.
TEST_F(StateRecord, FirstPowerOnStartsThePeakFromZero) {
    MoveSlider(0);
    PowerOnAndOff();
    EXPECT_EQ(0u, State.MaxRpm);
    EXPECT_EQ(0u, State.Rpm);
}

}  // namespace
