// SET HOBBS TIME and SET MAINT TIME: the digits loaded and drawn, the tens-of-minutes limit, what
// a completed entry stores and what it leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/hobbs.h"
#include "core/hooks.h"
#include "core/state.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

std::vector<uint8_t> Digits(int count) {
    return {State.EditDigits, State.EditDigits + count};
}

class HobbsTime : public ScreenTest {
protected:
    // Opens the time screen the way the menu does without a code.
    void OpenWithTime(uint32_t hours, uint8_t minutes) {
        State.HobbsHours = hours;
        State.HobbsMinutes = minutes;
        OpenFromMenu(2, ScreenSetHobbsTime);
    }
    void OpenWithHours(uint32_t hours, uint8_t minutes) {
        State.MaintHours = hours;
        State.MaintMinutes = minutes;
        OpenFromMenu(3, ScreenSetMaintTime);
    }

private:
    void OpenFromMenu(uint8_t line, Screen screen) {
        Open(ScreenHobbsMenu);
        State.Cursor = line;
        Press(keyPush);
        ASSERT_TRUE(OnScreen(screen));
    }
};

// Digits 0 ... 3, the separator, digits 4 and 5, in the order the lines are specified.
TEST_F(HobbsTime, DrawsHelpFourHourDigitsSeparatorAndTwoFractionDigits) {
    const uint8_t columns[] = {28, 37, 46, 55, 69, 78};
    const uint8_t digits[] = {0, 1, 2, 3, 4, 5};
    for (uint8_t decimal = 0; decimal <= 1; ++decimal) {
        for (uint8_t cursor = 0; cursor <= 5; ++cursor) {
            Open(ScreenSetHobbsTime);
            std::copy(std::begin(digits), std::end(digits), State.EditDigits);
            State.HourFractionDecimal = decimal;
            State.Cursor = cursor;
            const PixelSet expected = Drawn([&] {
                LcdText8CentredConst(57, 0, "USE { } OR ~", single, normal);
                LcdText8CentredConst(57, 10, "TO ADJUST THE", single, normal);
                LcdText8CentredConst(57, 20, "HOBBS TIME", single, normal);
                for (uint8_t i = 0; i < 6; ++i) {
                    if (i == 4)
                        LcdText8Const(62, 40, decimal == 0 ? ":" : ".", doubleHeight, normal);
                    const char text[] = {char('0' + digits[i]), '\0'};
                    LcdText8(columns[i], 40, text, doubleHeight, cursor == i ? inverse : normal);
                }
            });
            Run();
            EXPECT_EQ(expected, LitPixels())
                << "decimal " << int(decimal) << " cursor " << int(cursor);
        }
    }
}

// Four hour digits and the fraction as the main display shows it: minutes, or hundredths of an
// hour in decimal mode; 10000 hours, which four digits cannot show, loads as 9999.
TEST_F(HobbsTime, LoadsTheHobbsTimeAsSixDigits) {
    struct Case {
        uint8_t decimal;
        uint32_t hours;
        uint8_t minutes;
        std::vector<uint8_t> digits;
    };
    const Case cases[] = {
        {0, 12, 5, {0, 0, 1, 2, 0, 5}},    {0, 0, 0, {0, 0, 0, 0, 0, 0}},
        {0, 123, 45, {0, 1, 2, 3, 4, 5}},  {0, 9999, 59, {9, 9, 9, 9, 5, 9}},
        {0, 10000, 7, {9, 9, 9, 9, 0, 7}}, {0, 10000, 0, {9, 9, 9, 9, 0, 0}},
        {1, 12, 45, {0, 0, 1, 2, 7, 5}},   {1, 12, 30, {0, 0, 1, 2, 5, 0}},
        {1, 0, 59, {0, 0, 0, 0, 9, 9}},    {1, 7, 1, {0, 0, 0, 7, 0, 1}},
    };
    for (const auto& c : cases) {
        State.HourFractionDecimal = c.decimal;
        OpenWithTime(c.hours, c.minutes);
        EXPECT_EQ(c.digits, Digits(6))
            << "decimal " << int(c.decimal) << " " << c.hours << ":" << int(c.minutes);
    }
}

// A commit stores exactly what the editor showed: 9999, never 1000.
TEST_F(HobbsTime, TenThousandHoursPushedThroughStores9999) {
    OpenWithTime(10000, 30);
    PressAll({keyPush, keyPush, keyPush, keyPush, keyPush, keyPush});
    EXPECT_EQ(9999u, State.HobbsHours);
    EXPECT_EQ(30, State.HobbsMinutes);
}

// The tens of minutes run 0 ... 5 in minutes mode and 0 ... 9 in decimal mode; a digit above the
// limit (loaded from a decimal fraction) becomes 0 going up and counts down normally.
TEST_F(HobbsTime, TensOfMinutesIsLimitedByTheFractionMode) {
    struct Case {
        uint8_t decimal, from, key, to;
    };
    const Case cases[] = {
        {0, 0, keyClockwise, 1}, {0, 4, keyF1, 5},
        {0, 5, keyClockwise, 0}, {0, 5, keyF1, 0},
        {0, 0, keyF2, 5},        {0, 0, keyAntiClockwise, 5},
        {0, 5, keyF2, 4},        {0, 7, keyClockwise, 0},
        {0, 7, keyF2, 6},        {0, 9, keyAntiClockwise, 8},
        {0, 6, keyF1, 0},        {1, 5, keyClockwise, 6},
        {1, 8, keyF1, 9},        {1, 9, keyClockwise, 0},
        {1, 0, keyF2, 9},        {1, 7, keyAntiClockwise, 6},
    };
    for (const auto& c : cases) {
        Open(ScreenSetHobbsTime);
        State.HourFractionDecimal = c.decimal;
        State.Cursor = 4;
        State.EditDigits[4] = c.from;
        Press(c.key);
        EXPECT_EQ(c.to, State.EditDigits[4])
            << "decimal " << int(c.decimal) << " from " << int(c.from) << " " << KeyName(c.key);
        EXPECT_EQ(4, State.Cursor);
    }
}

TEST_F(HobbsTime, TensOfMinutesRunsRoundInMinutesMode) {
    Open(ScreenSetHobbsTime);
    State.Cursor = 4;
    std::vector<int> up;
    for (int i = 0; i < 7; ++i) {
        up.push_back(State.EditDigits[4]);
        Press(keyClockwise);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 0}), up);
    std::vector<int> down;
    for (int i = 0; i < 3; ++i) {
        down.push_back(State.EditDigits[4]);
        Press(keyAntiClockwise);
    }
    EXPECT_EQ((std::vector<int>{1, 0, 5}), down);
}

// Only the tens of minutes are limited: the other digits run 0 ... 9 in minutes mode too.
TEST_F(HobbsTime, OtherDigitsRunThroughNineInBothModes) {
    for (uint8_t cursor : {0, 1, 2, 3, 5}) {
        Open(ScreenSetHobbsTime);
        State.Cursor = cursor;
        State.EditDigits[cursor] = 5;
        Press(keyClockwise);
        EXPECT_EQ(6, State.EditDigits[cursor]) << int(cursor);
        State.EditDigits[cursor] = 9;
        Press(keyF1);
        EXPECT_EQ(0, State.EditDigits[cursor]) << int(cursor);
        Press(keyF2);
        EXPECT_EQ(9, State.EditDigits[cursor]) << int(cursor);
    }
}

// The running seconds and the maintenance counters are not the Hobbs time.
TEST_F(HobbsTime, TheSixthPushStoresTheTimeAndReturnsOnSetHobbsTime) {
    OpenWithTime(12, 5);
    State.HobbsSeconds = 42;
    State.MaintHours = 50;
    State.MaintMinutes = 13;
    HookRecorder hooks;
    Type({0, 1, 2, 3, 4});
    EXPECT_TRUE(OnScreen(ScreenSetHobbsTime));
    EXPECT_EQ(5, State.Cursor);
    EXPECT_EQ(12u, State.HobbsHours);  // nothing stored before the last digit
    EXPECT_TRUE(hooks.calls.empty());

    Type({7});
    EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
    EXPECT_EQ(123u, State.HobbsHours);
    EXPECT_EQ(47, State.HobbsMinutes);
    EXPECT_EQ(2, State.Cursor);
    EXPECT_EQ(0, State.Editing);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreHobbs}, hooks.calls);
    EXPECT_EQ(42, State.HobbsSeconds);
    EXPECT_EQ(50u, State.MaintHours);
    EXPECT_EQ(13, State.MaintMinutes);
}

// In decimal mode the typed hundredths are stored as minutes: 12.75 is 12 h 45 min, and the next
// Hobbs minute makes it 12 h 46 min, not 13 h.
TEST_F(HobbsTime, DecimalHundredthsAreStoredAsMinutes) {
    struct Case {
        uint8_t tens, units, minutes;
    };
    const Case cases[] = {{0, 0, 0},  {0, 1, 1},  {2, 5, 15}, {5, 0, 30},
                          {7, 5, 45}, {9, 8, 59}, {9, 9, 59}};
    for (const auto& c : cases) {
        State.HourFractionDecimal = 1;
        OpenWithTime(0, 0);
        Type({0, 0, 1, 2, c.tens, c.units});
        EXPECT_EQ(12u, State.HobbsHours);
        EXPECT_EQ(c.minutes, State.HobbsMinutes) << ".0" << int(c.tens) << int(c.units);
    }

    State.HourFractionDecimal = 1;
    OpenWithTime(0, 0);
    Type({0, 0, 1, 2, 7, 5});
    State.Rpm = State.HobbsRpm;
    State.HobbsSeconds = 59;
    AdvanceHobbsClock();
    EXPECT_EQ(12u, State.HobbsHours);
    EXPECT_EQ(46, State.HobbsMinutes);
}

// Opened and pushed through in decimal mode, every minute value comes back as it was.
TEST_F(HobbsTime, DecimalEntryRoundTripsEveryMinute) {
    for (uint8_t minutes = 0; minutes < 60; ++minutes) {
        State.HourFractionDecimal = 1;
        OpenWithTime(321, minutes);
        PressAll({keyPush, keyPush, keyPush, keyPush, keyPush, keyPush});
        EXPECT_EQ(321u, State.HobbsHours);
        EXPECT_EQ(minutes, State.HobbsMinutes);
    }
}

using MaintTime = HobbsTime;

TEST_F(MaintTime, DrawsHelpThreeDigitsAndHours) {
    for (uint8_t cursor = 0; cursor <= 2; ++cursor) {
        Open(ScreenSetMaintTime);
        State.EditDigits[0] = 0;
        State.EditDigits[1] = 5;
        State.EditDigits[2] = 9;
        State.Cursor = cursor;
        const PixelSet expected = Drawn([cursor] {
            LcdText8CentredConst(57, 0, "USE { } OR ~", single, normal);
            LcdText8CentredConst(57, 10, "TO ADJUST THE", single, normal);
            LcdText8CentredConst(57, 20, "MAINTENANCE", single, normal);
            LcdText8CentredConst(57, 30, "TIME", single, normal);
            LcdText8(20, 44, "0", doubleHeight, cursor == 0 ? inverse : normal);
            LcdText8(29, 44, "5", doubleHeight, cursor == 1 ? inverse : normal);
            LcdText8(38, 44, "9", doubleHeight, cursor == 2 ? inverse : normal);
            LcdText8Const(60, 44, "Hours", doubleHeight, normal);
        });
        Run();
        EXPECT_EQ(expected, LitPixels()) << int(cursor);
    }
}

TEST_F(MaintTime, LoadsTheHoursAsThreeDigits) {
    struct Case {
        uint32_t hours;
        std::vector<uint8_t> digits;
    };
    const Case cases[] = {{50, {0, 5, 0}}, {0, {0, 0, 0}}, {999, {9, 9, 9}}, {7, {0, 0, 7}}};
    for (const auto& c : cases) {
        OpenWithHours(c.hours, 0);
        EXPECT_EQ(c.digits, Digits(3)) << c.hours;
    }
}

// The reset stands at once, before the entry is complete.
TEST_F(MaintTime, EveryDigitChangeResetsTheMinutesAtOnce) {
    for (uint8_t key : {keyClockwise, keyAntiClockwise, keyF1, keyF2}) {
        OpenWithHours(50, 37);
        Press(keyPush);  // to the second digit: no change yet
        EXPECT_EQ(37, State.MaintMinutes) << KeyName(key);
        Press(key);
        EXPECT_EQ(0, State.MaintMinutes) << KeyName(key);
        EXPECT_EQ(50u, State.MaintHours) << KeyName(key);
        EXPECT_TRUE(OnScreen(ScreenSetMaintTime));
    }
}

TEST_F(MaintTime, PushingThroughWithoutAChangeKeepsTheMinutes) {
    OpenWithHours(50, 37);
    HookRecorder hooks;
    PressAll({keyPush, keyPush, keyPush});
    EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
    EXPECT_EQ(50u, State.MaintHours);
    EXPECT_EQ(37, State.MaintMinutes);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreHobbs}, hooks.calls);
}

TEST_F(MaintTime, TheThirdPushStoresTheHoursAndReturnsOnSetMaintTime) {
    OpenWithHours(50, 37);
    State.HobbsHours = 12;
    State.HobbsMinutes = 5;
    State.HobbsSeconds = 9;
    HookRecorder hooks;
    Type({1, 2});
    EXPECT_EQ(50u, State.MaintHours);
    EXPECT_TRUE(hooks.calls.empty());
    Type({9});
    EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
    EXPECT_EQ(129u, State.MaintHours);
    EXPECT_EQ(0, State.MaintMinutes);
    EXPECT_EQ(3, State.Cursor);
    EXPECT_EQ(0, State.Editing);
    EXPECT_EQ(std::vector<Hook>{Hook::StoreHobbs}, hooks.calls);
    EXPECT_EQ(12u, State.HobbsHours);
    EXPECT_EQ(5, State.HobbsMinutes);
    EXPECT_EQ(9, State.HobbsSeconds);
}

}  // namespace
