// HOBBS METER: its six lines, the Hobbs RPM and hour-fraction editors, and where each line leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

class HobbsMenu : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenHobbsMenu);
    }

    // The menu as its lines are specified, for the current Cursor and Editing.
    static PixelSet Expected(const char* rpm, const char* fraction) {
        return Drawn([&] {
            const auto selected = [](uint8_t line) {
                return State.Cursor == line ? inverse : normal;
            };
            DrawTitleConst(" HOBBS METER ");
            LcdText8CentredConst(57, 8, "*** DONE ***", single, selected(0));
            DrawMenuRowConstLabel(1, "HOBB RPM:", rpm, MenuRowHighlight(1));
            LcdText8Const(0, 24, "SET HOBBS TIME", single, selected(2));
            LcdText8Const(0, 32, "SET MAINT TIME", single, selected(3));
            DrawMenuRowConst(4, "HOUR FRACT:", fraction, MenuRowHighlight(4));
            LcdText8Const(0, 48, "HOBBS CODE", single, selected(5));
        });
    }
};

TEST_F(HobbsMenu, DrawsSixLinesWithTheSelectionAndEditHighlight) {
    struct Case {
        uint8_t cursor, editing, fractionDecimal;
        const char* fraction;
    };
    const Case cases[] = {
        {0, 0, 0, "MIN"}, {1, 0, 0, "MIN"}, {1, 1, 0, "MIN"}, {2, 0, 1, "DEC"},
        {3, 0, 0, "MIN"}, {4, 0, 1, "DEC"}, {4, 1, 0, "MIN"}, {5, 0, 0, "MIN"},
    };
    for (const auto& c : cases) {
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        State.HourFractionDecimal = c.fractionDecimal;
        // Expected is built after Cursor and Editing are set, because it reads them while drawing.
        // The RPM text is always "10000", so this test matches only while the HobbsRpm left by
        // setup shows as "10000".
        const PixelSet expected = Expected("10000", c.fraction);
        Run();
        EXPECT_EQ(expected, LitPixels())
            << "cursor " << int(c.cursor) << " editing " << int(c.editing);
    }
}

// "%5ld": right-aligned in five characters.
TEST_F(HobbsMenu, HobbsRpmIsRightAlignedInFiveCharacters) {
    struct Case {
        uint32_t rpm;
        const char* shown;
    };
    // 1000 has four digits, so one leading space fills the five characters: " 1000". 99500 fills
    // all five.
    const Case cases[] = {{10000, "10000"}, {1000, " 1000"}, {9500, " 9500"}, {99500, "99500"}};
    for (const auto& c : cases) {
        State.HobbsRpm = c.rpm;
        const PixelSet expected = Expected(c.shown, "MIN");
        Run();
        EXPECT_EQ(expected, LitPixels()) << c.rpm;
    }
}

// The Hobbs RPM runs 1000 ... 99500, not to 100000 as the RPM setup values do, and wraps.
TEST_F(HobbsMenu, HobbsRpmStepsBy500AndWrapsWithin1000To99500) {
    struct Case {
        uint32_t from;
        uint8_t key;
        uint32_t to;
    };
    // The step is 500. Clockwise and F1 add it; anticlockwise and F2 subtract it. 99500 + 500
    // would give 100000, past the top, so the value wraps to 1000. 1000 - 500 would give 500,
    // below the bottom, so it wraps to 99500.
    const Case cases[] = {
        {10000, keyClockwise, 10500},
        {10000, keyF1, 10500},
        {10000, keyAntiClockwise, 9500},
        {10000, keyF2, 9500},
        {99000, keyClockwise, 99500},
        {99500, keyClockwise, 1000},
        {99500, keyF1, 1000},
        {1500, keyF2, 1000},
        {1000, keyF2, 99500},
        {1000, keyAntiClockwise, 99500},
    };
    for (const auto& c : cases) {
        State.Cursor = 1;
        State.Editing = 1;
        State.HobbsRpm = c.from;
        Press(c.key);
        EXPECT_EQ(c.to, State.HobbsRpm) << c.from << " " << KeyName(c.key);
        // Changing the value moves neither the selection nor the edit state.
        EXPECT_EQ(1, State.Cursor);
        EXPECT_EQ(1, State.Editing);
    }
}

// Switching between minutes and hundredths changes how times are shown, never a stored time.
TEST_F(HobbsMenu, HourFractionFlipsOnEachTurnAndArrowKey) {
    State.HobbsHours = 12;
    State.HobbsMinutes = 45;
    State.Cursor = 4;
    State.Editing = 1;
    // The recorder sees only hooks fired by the four presses below, so an empty list means
    // toggling the fraction stores nothing.
    HookRecorder hooks;
    for (uint8_t key : {keyClockwise, keyAntiClockwise, keyF1, keyF2}) {
        const uint8_t before = State.HourFractionDecimal;
        Press(key);
        // Each key flips the flag, so after the four presses it is back where it started.
        EXPECT_EQ(before == 0 ? 1 : 0, State.HourFractionDecimal) << KeyName(key);
    }
    EXPECT_EQ(12u, State.HobbsHours);
    EXPECT_EQ(45, State.HobbsMinutes);
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(HobbsMenu, KeysMoveTheSelectionOrToggleTheEdit) {
    struct Case {
        uint8_t cursor, editing, key, cursorAfter, editingAfter;
    };
    const Case cases[] = {
        {0, 0, keyClockwise, 1, 0},
        {0, 0, keyF2, 1, 0},
        {0, 0, keyF1, 0, 0},
        {0, 0, keyAntiClockwise, 0, 0},
        {4, 0, keyF2, 5, 0},
        {5, 0, keyClockwise, 5, 0},
        {5, 0, keyF2, 5, 0},
        {5, 0, keyF1, 4, 0},
        {3, 0, keyAntiClockwise, 2, 0},
        {1, 0, keyPush, 1, 1},
        {1, 1, keyPush, 1, 0},
        {4, 0, keyPush, 4, 1},
        {4, 1, keyPush, 4, 0},
        {1, 1, keyClockwise, 1, 1},
        {4, 1, keyF2, 4, 1},
    };
    for (const auto& c : cases) {
        // Reopening the screen for each case keeps one case's keypress from carrying into the
        // next.
        Open(ScreenHobbsMenu);
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        Press(c.key);
        SCOPED_TRACE(::testing::Message() << "cursor " << int(c.cursor) << " editing "
                                          << int(c.editing) << " " << KeyName(c.key));
        EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
        EXPECT_EQ(c.cursorAfter, State.Cursor);
        EXPECT_EQ(c.editingAfter, State.Editing);
    }
}

// Each action line opens its screen on the first digit. The time screens come with the time
// loaded ("%04u" and "%02d", "%03u"); the code screens with four zeros. Without a code SET HOBBS
// TIME opens the time at once; HOBBS CODE always asks for the current code, 0000 while none is set.
TEST_F(HobbsMenu, EachActionLineOpensItsScreen) {
    struct Case {
        uint8_t line;
        uint32_t code;
        Screen opens;
        std::vector<uint8_t> digits;
    };
    // Worked loads: Hobbs 12 h 5 min gives 0,0,1,2,0,5. Maint 50 h gives 0,5,0 and leaves the last
    // three digits at 9. The code screens clear four digits to 0 and leave the other two at 9.
    const Case cases[] = {
        {2, 0, ScreenSetHobbsTime, {0, 0, 1, 2, 0, 5}},
        {2, 1234, ScreenEnterHobbsCode, {0, 0, 0, 0, 9, 9}},
        {3, 0, ScreenSetMaintTime, {0, 5, 0, 9, 9, 9}},
        {3, 1234, ScreenSetMaintTime, {0, 5, 0, 9, 9, 9}},
        {5, 0, ScreenEnterCurrentCode, {0, 0, 0, 0, 9, 9}},
        {5, 1234, ScreenEnterCurrentCode, {0, 0, 0, 0, 9, 9}},
    };
    for (const auto& c : cases) {
        // SetUp runs again so each case starts on a freshly opened HOBBS METER screen.
        SetUp();
        State.HobbsHours = 12;
        State.HobbsMinutes = 5;
        State.MaintHours = 50;
        State.MaintMinutes = 17;
        State.HobbsCode = c.code;
        // Every digit starts at 9, so any 9 still in an expectation marks a digit the opened
        // screen did not load.
        std::fill(std::begin(State.EditDigits), std::end(State.EditDigits), 9);
        State.Cursor = c.line;
        HookRecorder hooks;
        Press(keyPush);
        SCOPED_TRACE(::testing::Message() << "line " << int(c.line) << " code " << c.code);
        EXPECT_TRUE(OnScreen(c.opens));
        // Every action screen starts on its first digit, with no edit in progress.
        EXPECT_EQ(0, State.Cursor);
        EXPECT_EQ(0, State.Editing);
        EXPECT_EQ(c.digits,
                  std::vector<uint8_t>(std::begin(State.EditDigits), std::end(State.EditDigits)));
        // Opening SET MAINT TIME on its own leaves the maintenance minutes alone.
        EXPECT_EQ(17, State.MaintMinutes);
        EXPECT_TRUE(hooks.calls.empty());
    }
}

}  // namespace
