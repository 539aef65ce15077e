// The flight log's storage: one entry per valid flight, newest first, kept over "OFF" and "ON".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/flightclock.h"
#include "core/hooks.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "tests/support/instrumentrun.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

constexpr uint32_t FLYING = 20000;  // above the factory take-off RPM of 10000
constexpr uint32_t STOPPED = 0;

class FlightLog : public ScreenTest {
protected:
    // Instrument seconds at one RPM, as the main loop runs them.
    static void Seconds(int count, uint32_t rpm) {
        State.Rpm = rpm;
        for (int i = 0; i < count; ++i) AdvanceFlightClock();
    }
    // An automatic flight of `seconds` at take-off RPM and the landing 30 seconds below it; the
    // 29 seconds before the last count, so the minutes stay those of the time in the air.
    static void Fly(int seconds) {
        Seconds(seconds, FLYING);
        Seconds(30, STOPPED);
    }
    // "OFF", then "ON" up to the main loop's first cycle, then "OFF" again.
    static void PowerOffAndOn() {
        MoveSlider(0);
        PowerOnWithoutTicks();
        PowerOff();
    }
};

// Each entry as the log page shows its time: "HH:MM", or "-----" when empty.
std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) {
        char text[8] = "-----";
        if (State.FlightLogHours[i] <= 99)
            std::snprintf(text, sizeof text, "%02d:%02d", State.FlightLogHours[i],
                          State.FlightLogMinutes[i]);
        entries.push_back(text);
    }
    return entries;
}

// The given entries from entry 1 on, the rest empty.
std::vector<std::string> Log(std::vector<std::string> newestFirst) {
    newestFirst.resize(FLIGHT_LOG_ENTRIES, "-----");
    return newestFirst;
}

TEST_F(FlightLog, ANewProgramHasTwentyFourEmptyEntries) {
    EXPECT_EQ(Log({}), Entries());
    for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) EXPECT_LT(99, State.FlightLogHours[i]) << i;
}

// Every minute rewrites entry 1, and the landing writes it once more; nothing moves down.
TEST_F(FlightLog, OneFlightIsOneEntryHoweverLongItLasts) {
    HookRecorder hooks;
    Seconds(59, FLYING);
    EXPECT_EQ(Log({}), Entries());
    for (int minute = 1; minute <= 5; ++minute) {
        Seconds(minute == 1 ? 1 : 60, FLYING);
        EXPECT_EQ(Log({"00:0" + std::to_string(minute)}), Entries()) << minute;
    }
    Seconds(30, STOPPED);
    EXPECT_EQ(0, State.InFlight);
    EXPECT_EQ(Log({"00:05"}), Entries());
    EXPECT_EQ(6, hooks.Count(Hook::StoreFlightRecord));
}

TEST_F(FlightLog, TwoFlightsNewestFirst) {
    Fly(3 * 60);
    Fly(2 * 60 + 20);  // with the 29 counted seconds of the landing: 2:49
    EXPECT_EQ(Log({"00:02", "00:03"}), Entries());
}

// The record at a full hour sees FlightMinutes 60: the entry reads the next hour and 0 minutes,
// and 0 hours after 99, as the main display does. The flight stays in its entry afterwards.
TEST_F(FlightLog, TheHourCarryIsRecordedAsTheNextHour) {
    struct Case {
        uint8_t hours;
        const char* atCarry;
        const char* minuteLater;
    };
    const Case cases[] = {{0, "01:00", "01:01"}, {41, "42:00", "42:01"}, {99, "00:00", "00:01"}};
    for (const Case& c : cases) {
        SetUp();
        Seconds(60, FLYING);
        State.FlightHours = c.hours;
        State.FlightMinutes = 59;
        State.FlightSeconds = 59;
        Seconds(1, FLYING);
        EXPECT_EQ(Log({c.atCarry}), Entries()) << int(c.hours);
        Seconds(60, FLYING);
        EXPECT_EQ(Log({c.minuteLater}), Entries()) << int(c.hours);
    }
}

// Flights of 1 ... 25 minutes: the one-minute flight, the oldest, is gone.
TEST_F(FlightLog, TwentyFiveFlightsDropTheFirst) {
    for (int minutes = 1; minutes <= 25; ++minutes) Fly(minutes * 60);
    std::vector<std::string> expected;
    for (int minutes = 25; minutes >= 2; --minutes) {
        char text[8];
        std::snprintf(text, sizeof text, "00:%02d", minutes);
        expected.push_back(text);
    }
    EXPECT_EQ(expected, Entries());
}

TEST_F(FlightLog, OffAndOnLeaveTheLogAsItWas) {
    Fly(4 * 60);
    Fly(1 * 60);
    State.FlightLogHours[23] = 100;  // an empty entry with a different mark stays as it is too
    const std::vector<std::string> before = Entries();
    const InstrumentState saved = State;
    HookRecorder hooks;
    PowerOffAndOn();
    EXPECT_EQ(1, hooks.Count(Hook::EraseFlightLog));  // power-on calls the hook
    EXPECT_EQ(before, Entries());
    for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) {
        EXPECT_EQ(saved.FlightLogHours[i], State.FlightLogHours[i]) << i;
        EXPECT_EQ(saved.FlightLogMinutes[i], State.FlightLogMinutes[i]) << i;
    }
}

// A flight in the air at "OFF" keeps its last completed minute; the next flight is a new entry.
TEST_F(FlightLog, AFlightCutOffByPowerKeepsItsEntry) {
    Seconds(2 * 60 + 30, FLYING);
    PowerOffAndOn();
    Fly(60);
    EXPECT_EQ(Log({"00:01", "00:02"}), Entries());
}

TEST_F(FlightLog, AFlightUnderAMinuteLeavesNoEntry) {
    Fly(2 * 60);
    HookRecorder hooks;
    Fly(30);  // 30 seconds up and 29 counted on the way down: 59, a minute not completed
    EXPECT_EQ(0, hooks.Count(Hook::StoreFlightRecord));
    EXPECT_EQ(Log({"00:02"}), Entries());
}

// START and STOP on the main display's flight screen, the engine never at take-off RPM and no
// landing countdown running.
TEST_F(FlightLog, AManualFlightIsRecordedLikeAnAutomaticOne) {
    State.FlightAutoDetect = 0;
    State.LandingCountdown = 0;
    for (int seconds : {150, 75}) {
        Open(ScreenFlightStartStop);
        Press(keyF1);
        ASSERT_EQ(1, State.InFlight);
        Seconds(seconds, STOPPED);
        Open(ScreenFlightStartStop);
        Press(keyF1);
        ASSERT_EQ(0, State.InFlight);
    }
    EXPECT_EQ(Log({"00:01", "00:02"}), Entries());
}

TEST_F(FlightLog, ErasingEmptiesAllTwentyFourEntries) {
    for (int i = 0; i < 24; ++i) Fly(60 + i * 60);
    ASSERT_EQ("00:24", Entries()[0]);
    ASSERT_EQ("00:01", Entries()[23]);
    HookRecorder hooks;
    Open(ScreenEraseLog);
    Press(keyF1);
    EXPECT_EQ(std::vector<Hook>{Hook::EraseFlightLog}, hooks.calls);
    EXPECT_EQ(Log({}), Entries());
}

// An erase during a flight empties the log; the flight's next minute writes it into entry 1 again.
TEST_F(FlightLog, AFlightErasedInTheAirComesBackAtItsNextMinute) {
    Fly(60);
    Seconds(2 * 60, FLYING);
    Open(ScreenEraseLog);
    Press(keyF1);
    EXPECT_EQ(Log({}), Entries());
    Seconds(60, FLYING);
    EXPECT_EQ(Log({"00:03"}), Entries());
    Seconds(30, STOPPED);
    EXPECT_EQ(Log({"00:03"}), Entries());
}

}  // namespace
