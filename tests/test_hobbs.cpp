// The Hobbs meter and the maintenance countdown.
#include <gtest/gtest.h>

#include "core/hobbs.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "tests/support/hookrecorder.h"

namespace {

class Hobbs : public ::testing::Test {
protected:
    HookRecorder hooks;
    void SetUp() override {
        ResetProgram();
        State.HobbsRpm = 10000;
    }
    // Each call to AdvanceHobbsClock is one tick, taken at the rpm set just before the loop.
    void Seconds(int count, uint32_t rpm) {
        State.Rpm = rpm;
        for (int i = 0; i < count; ++i) AdvanceHobbsClock();
    }
};

TEST_F(Hobbs, CountsAtHobbsRpmOnly) {
    Seconds(1, 10000);
    EXPECT_EQ(1, State.HobbsSeconds);
    Seconds(5, 9999);
    EXPECT_EQ(1, State.HobbsSeconds);
}

TEST_F(Hobbs, SecondsCarryOverAnEngineStop) {
    // 59 counted seconds at 20000, then 1800 uncounted seconds at 0. The seconds must survive the
    // stop, so the first counted second afterwards makes the 60th: minute 1, seconds 0, and
    // exactly one StoreHobbs.
    Seconds(59, 20000);
    Seconds(1800, 0);
    EXPECT_EQ(0, State.HobbsMinutes);
    Seconds(1, 10000);
    EXPECT_EQ(1, State.HobbsMinutes);
    EXPECT_EQ(0, State.HobbsSeconds);
    EXPECT_EQ(1, hooks.Count(Hook::StoreHobbs));
}

struct MinuteCase {
    uint32_t hours;
    uint8_t minutes;
    uint32_t hoursAfter;
    uint8_t minutesAfter;
};

// Minute 59 carries into the hours, and 75 carries like 59. The hours stop at 10000 while the
// minutes still count: 10000:59 becomes 10000:00, and 10000:05 becomes 10000:06.
TEST_F(Hobbs, MinuteCarry) {
    const MinuteCase cases[] = {
        {0, 0, 0, 1},          {0, 59, 1, 0},        {9999, 59, 10000, 0},
        {10000, 59, 10000, 0}, {10000, 5, 10000, 6}, {3, 75, 4, 0},  // a count past 59 still carries
    };
    for (const auto& c : cases) {
        State.HobbsHours = c.hours;
        State.HobbsMinutes = c.minutes;
        // Seconds at 59 make the single tick below complete a minute.
        State.HobbsSeconds = 59;
        Seconds(1, 10000);
        EXPECT_EQ(c.hoursAfter, State.HobbsHours) << c.hours << ":" << int(c.minutes);
        EXPECT_EQ(c.minutesAfter, State.HobbsMinutes) << c.hours << ":" << int(c.minutes);
    }
}

struct MaintCase {
    uint32_t hours;
    uint8_t minutes;
    uint32_t hoursAfter;
    uint8_t minutesAfter;
};

// Each completed minute takes one from MaintHours:MaintMinutes, so 2:00 becomes 1:59. The count
// stays at 0:00 once there, yet the minute is still stored.
TEST_F(Hobbs, MaintenanceCountsDownAndRestsAtZero) {
    const MaintCase cases[] = {{2, 0, 1, 59}, {0, 1, 0, 0}, {0, 0, 0, 0}, {999, 30, 999, 29}};
    for (const auto& c : cases) {
        hooks.Clear();
        State.MaintHours = c.hours;
        State.MaintMinutes = c.minutes;
        State.HobbsSeconds = 59;
        Seconds(1, 10000);
        EXPECT_EQ(c.hoursAfter, State.MaintHours) << c.hours << ":" << int(c.minutes);
        EXPECT_EQ(c.minutesAfter, State.MaintMinutes) << c.hours << ":" << int(c.minutes);
        EXPECT_EQ(1, hooks.Count(Hook::StoreHobbs)) << "stored also at rest";
    }
}

// 58 seconds complete no minute, so nothing is stored and the maintenance count stays at 0.
TEST_F(Hobbs, NoMinuteNoStore) {
    Seconds(58, 10000);
    EXPECT_EQ(0, hooks.Count(Hook::StoreHobbs));
    EXPECT_EQ(0u, State.MaintHours);
}

}  // namespace
