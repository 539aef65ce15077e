// Flight detection, landing countdown and flight timer, one instrument second at a time.
#include <gtest/gtest.h>

#include "core/flightclock.h"
#include "core/hobbs.h"
#include "core/state.h"
#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"

namespace {

// Every test starts from ResetProgram with a take-off RPM of 10000 and automatic detection on. A
// reading of exactly 10000 therefore counts as take-off RPM, and 9999 does not.
class FlightClock : public ::testing::Test {
protected:
    // Records the hook calls the clock makes during a test. Tests read it through Count and Names,
    // and clear it to drop earlier calls.
    HookRecorder hooks;
    void SetUp() override {
        ResetProgram();
        State.TakeoffRpm = 10000;
        State.FlightAutoDetect = 1;
        State.HobbsRpm = 10000;
    }
    // Seconds at one RPM, as the main loop runs them.
    void Seconds(int count, uint32_t rpm) {
        State.Rpm = rpm;
        // Each AdvanceFlightClock call is one instrument second, and the RPM stays the same for
        // the whole run.
        for (int i = 0; i < count; ++i) AdvanceFlightClock();
    }
};

TEST_F(FlightClock, StartsAtExactlyTakeoffRpmAndCountsThatSecond) {
    Seconds(1, 9999);
    EXPECT_EQ(0, State.InFlight);
    // The second that starts the flight is already counted, which is why FlightSeconds is 1 and
    // not 0.
    Seconds(1, 10000);
    EXPECT_EQ(1, State.InFlight);
    EXPECT_EQ(1, State.FlightSeconds);
    EXPECT_EQ(30, State.LandingCountdown);
}

TEST_F(FlightClock, ManualModeStartsNothingButReloadsTheCountdown) {
    // With detection off, no RPM starts a flight, but every second at take-off RPM still loads the
    // landing countdown with 30.
    State.FlightAutoDetect = 0;
    Seconds(5, 50000);
    EXPECT_EQ(0, State.InFlight);
    EXPECT_EQ(30, State.LandingCountdown);
}

TEST_F(FlightClock, ShortDipContinuesTheFlight) {
    Seconds(10, 20000);
    // The 29 seconds below take-off RPM take the countdown from 30 to 1 without ending the flight.
    // The next second at 20000 reloads it, so the flight counts 10 + 29 + 1 = 40 seconds.
    Seconds(29, 5000);
    EXPECT_EQ(1, State.InFlight);
    EXPECT_EQ(1, State.LandingCountdown);
    Seconds(1, 20000);
    EXPECT_EQ(30, State.LandingCountdown);
    EXPECT_EQ(40, State.FlightSeconds);
}

TEST_F(FlightClock, FortySecondFlightEndsWithoutRecord) {
    // 11 seconds up plus 29 counted seconds down make 40, short of a minute. FlightValid stays 0,
    // so the end stores nothing and keeps the 40 seconds.
    Seconds(11, 20000);
    Seconds(30, 0);  // 29 of these are counted, the 30th ends the flight
    EXPECT_EQ(0, State.InFlight);
    EXPECT_EQ(0, State.FlightValid);
    EXPECT_EQ(40, State.FlightSeconds);
    EXPECT_EQ(0, hooks.Count(Hook::StoreFlightRecord));
}

TEST_F(FlightClock, EveryFlightMinuteIsStored) {
    Seconds(59, 20000);
    EXPECT_EQ(0, State.FlightValid);
    // The 60th second turns seconds 59 into minute 1, sets FlightValid and stores a record. Every
    // later minute stores once more.
    Seconds(1, 20000);
    EXPECT_EQ(1, State.FlightValid);
    EXPECT_EQ(0, State.FlightSeconds);
    EXPECT_EQ(1, State.FlightMinutes);
    EXPECT_EQ(1, hooks.Count(Hook::StoreFlightRecord));
    Seconds(60, 20000);
    EXPECT_EQ(2, State.FlightMinutes);
    EXPECT_EQ(2, hooks.Count(Hook::StoreFlightRecord));
}

TEST_F(FlightClock, RecordAtFullHourSeesSixtyMinutes) {
    Seconds(1, 20000);
    State.FlightMinutes = 59;
    State.FlightSeconds = 59;
    int minutesSeen = -1;
    // The lambda captures nothing, so it reaches the local through a static pointer. It reads
    // FlightMinutes at the moment the record hook fires.
    static int* seen;
    seen = &minutesSeen;
    WatchHooks([](Hook h) {
        if (h == Hook::StoreFlightRecord) *seen = State.FlightMinutes;
    });
    Seconds(1, 20000);
    WatchHooks(nullptr);
    // The record is stored while the minutes read 60, before they carry into the hours.
    EXPECT_EQ(60, minutesSeen);
    EXPECT_EQ(0, State.FlightMinutes);
    EXPECT_EQ(1, State.FlightHours);
}

TEST_F(FlightClock, HoursWrapFrom99To0) {
    Seconds(1, 20000);
    State.FlightHours = 99;
    State.FlightMinutes = 59;
    State.FlightSeconds = 59;
    // From 99:59:59, one more second wraps hours, minutes and seconds to 0.
    Seconds(1, 20000);
    EXPECT_EQ(0, State.FlightHours);
    EXPECT_EQ(0, State.FlightMinutes);
    EXPECT_EQ(0, State.FlightSeconds);
}

// A START by hand after a run-up and a taxi below the take-off RPM is not ended by the countdown
// the run-up left: the flight ends by itself only after the engine has been at take-off RPM in it
// and dropped below again.
TEST_F(FlightClock, ManualFlightIsNotEndedByTheRunUpsCountdown) {
    State.FlightAutoDetect = 0;
    Seconds(5, 20000);  // run-up: the countdown is loaded outside a flight too
    EXPECT_EQ(30, State.LandingCountdown);
    Seconds(5, 0);  // taxi
    // StartFlight leaves the countdown at 0, so 500 seconds at 0 RPM neither end the flight nor
    // stop its count (500 % 60 = 20).
    StartFlight();
    Seconds(500, 0);
    EXPECT_EQ(1, State.InFlight);
    EXPECT_EQ(500 % 60, State.FlightSeconds);

    Seconds(1, 20000);
    // One second at take-off RPM loads 30. The following 29 low seconds bring it down to 1, and
    // the 30th ends the flight.
    Seconds(29, 0);
    EXPECT_EQ(1, State.InFlight);
    Seconds(1, 0);
    EXPECT_EQ(0, State.InFlight);
}

TEST_F(FlightClock, StartClearsCountersAndTheCountdown) {
    State.FlightValid = 1;
    State.FlightSeconds = 5;
    State.FlightMinutes = 6;
    State.FlightHours = 7;
    State.LandingCountdown = 12;
    StartFlight();
    EXPECT_EQ(1, State.InFlight);
    // OR-ing the four counters checks that all of them are 0 in a single comparison.
    EXPECT_EQ(0, State.FlightValid | State.FlightSeconds | State.FlightMinutes | State.FlightHours);
    EXPECT_EQ(0, State.LandingCountdown);
}

TEST_F(FlightClock, EndKeepsTheTimeAndStoresOnlyAValidFlight) {
    StartFlight();
    State.FlightSeconds = 40;
    // EndFlight keeps the counters for display, and with FlightValid 0 it stores no record.
    EndFlight();
    EXPECT_EQ(0, State.InFlight);
    EXPECT_EQ(40, State.FlightSeconds);
    EXPECT_EQ(0, hooks.Count(Hook::StoreFlightRecord));
    StartFlight();
    State.FlightValid = 1;
    State.FlightMinutes = 3;
    EndFlight();
    EXPECT_EQ(3, State.FlightMinutes);
    EXPECT_EQ(1, hooks.Count(Hook::StoreFlightRecord));
}

TEST_F(FlightClock, FlightRecordComesBeforeHobbsInTheSameSecond) {
    Seconds(59, 20000);
    State.HobbsSeconds = 59;
    // Dropping the records of the first 59 seconds leaves only the calls of this single second. In
    // that second the flight minute carries and HobbsSeconds 59 rolls over.
    hooks.Clear();
    AdvanceFlightClock();
    AdvanceHobbsClock();
    const std::vector<std::string> expected = {"StoreFlightRecord", "StoreHobbs"};
    EXPECT_EQ(expected, hooks.Names());
}

}  // namespace
