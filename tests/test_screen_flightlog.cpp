// The FLIGHT LOG screens: the menu with detection and take-off RPM, the log pages and their rows,
// the erase confirmation and the message that the log cannot be viewed in flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/flightlogrow.h"
#include "ui/screens.h"

namespace {

// "*** DONE ***" centred on column 57: twelve cells from column 9.
void DrawDone(uint8_t video) {
    // The video argument is passed straight through; the menu test hands it value(0), so 1 must
    // draw inverse and 0 normal.
    LcdText8(9, 8, "*** DONE ***", single, video);
}

// This fixture sets no Cursor or Editing after opening the menu; each test sets the ones it relies
// on.
class FlightLogMenu : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenFlightLogMenu);
    }
};

TEST_F(FlightLogMenu, DrawsItsLinesWithTheSelectionHighlighted) {
    struct Case {
        uint8_t detect, cursor, editing;
    };
    const Case cases[] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0},
                          {1, 3, 1}, {1, 4, 0}, {1, 4, 1}, {0, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "detect " << int(c.detect) << " cursor "
                                          << int(c.cursor) << " editing " << int(c.editing));
        State.FlightAutoDetect = c.detect;
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        // The label is inverse while the line is selected and not edited, the value while selected.
        auto label = [&c](uint8_t line) { return c.cursor == line && !c.editing ? 1 : 0; };
        auto value = [&c](uint8_t line) { return c.cursor == line ? 1 : 0; };
        const PixelSet expected = Drawn([&] {
            DrawTitleConst(" FLIGHT LOG ");
            DrawDone(value(0));
            LcdText8(0, 16, "VIEW LOG", single, value(1));
            LcdText8(0, 24, "ERASE LOG", single, value(2));
            LcdText8(0, 32, "FLIGHT: ", single, label(3));
            // Values start right after their labels in 8-pixel cells: "FLIGHT: " is 8 cells, so
            // column 64, and "RPM T/O: " is 9, so column 72.
            LcdText8(64, 32, c.detect ? "DETECT" : "MANUAL", single, value(3));
            if (!c.detect) return;
            LcdText8(0, 40, "RPM T/O: ", single, label(4));
            // The test never sets TakeoffRpm, so "10000" is the value the fixture must leave
            // there.
            LcdText8(72, 40, "10000", single, value(4));
        });
        Run();
        EXPECT_EQ(expected, LitPixels());
    }
}

// The ends of 1000 ... 99500 wrap to each other; the comparisons are signed, so a value below the
// range (0 - 500 is negative, not a huge number) wraps to the top too.
TEST_F(FlightLogMenu, TakeoffRpmStepsAndWraps) {
    struct Case {
        uint32_t before;
        uint8_t key;
        uint32_t after;
    };
    // Steps are 500 RPM. 99500 + 500 wraps to 1000 and 1000 - 500 wraps to 99500, but 1500 - 500
    // lands on 1000 and stays. F1 raises like clockwise, F2 lowers like anticlockwise, and push
    // leaves the value as it was.
    const Case cases[] = {
        {10000, keyClockwise, 10500},    {10000, keyF1, 10500},   {10000, keyF2, 9500},
        {99500, keyClockwise, 1000},     {99500, keyF1, 1000},    {99000, keyClockwise, 99500},
        {1000, keyAntiClockwise, 99500}, {1000, keyF2, 99500},    {1500, keyAntiClockwise, 1000},
        {0, keyAntiClockwise, 99500},    {10000, keyPush, 10000},
    };
    for (const Case& c : cases) {
        Open(ScreenFlightLogMenu);
        State.Cursor = 4;
        State.Editing = 1;
        State.TakeoffRpm = c.before;
        Press(c.key);
        EXPECT_EQ(c.after, State.TakeoffRpm) << c.before << " " << KeyName(c.key);
        EXPECT_EQ(4, State.Cursor) << c.before << " " << KeyName(c.key);
    }
}

// While line 3 is edited every turn or arrow key flips the mode; anything but 0 counts as on.
TEST_F(FlightLogMenu, EveryTurnOrArrowKeyTogglesDetectionWhileEditing) {
    State.Cursor = 3;
    State.Editing = 1;
    for (uint8_t key : {keyClockwise, keyAntiClockwise, keyF1, keyF2}) {
        // From 7 the flip must give 0, so a change that only toggled the lowest bit, giving 6,
        // would fail here.
        for (uint8_t before : {0, 1, 7}) {
            State.FlightAutoDetect = before;
            Press(key);
            EXPECT_EQ(before == 0 ? 1 : 0, State.FlightAutoDetect)
                << KeyName(key) << " from " << int(before);
            EXPECT_EQ(3, State.Cursor);
            EXPECT_EQ(1, State.Editing);
            EXPECT_TRUE(OnScreen(ScreenFlightLogMenu));
        }
    }
}

// The take-off line comes and goes with the mode in the very next picture, the edit still on.
TEST_F(FlightLogMenu, TheTakeoffLineFollowsTheModeAtOnce) {
    const PixelSet takeoffLine = Drawn([] {
        LcdText8(0, 40, "RPM T/O: ", single, normal);
        LcdText8(72, 40, "10000", single, normal);
    });
    State.FlightAutoDetect = 0;
    State.Cursor = 3;
    State.Editing = 1;
    Run();
    EXPECT_TRUE(LitPixelsIn(0, 40, 113, 47).empty());
    Press(keyClockwise);
    Run();
    EXPECT_EQ(takeoffLine, LitPixelsIn(0, 40, 113, 47));
    Press(keyF2);
    Run();
    EXPECT_TRUE(LitPixelsIn(0, 40, 113, 47).empty());
    EXPECT_EQ(3, State.Cursor);
    EXPECT_EQ(1, State.Editing);
}

TEST_F(FlightLogMenu, TheCursorStopsAtTheLastLineOfTheMode) {
    struct Case {
        uint8_t detect, cursor, key, after;
    };
    const Case cases[] = {
        {1, 3, keyClockwise, 4}, {1, 4, keyClockwise, 4},
        {1, 4, keyF2, 4},        {0, 3, keyClockwise, 3},
        {0, 3, keyF2, 3},        {0, 2, keyF2, 3},
        {0, 0, keyF1, 0},        {1, 0, keyAntiClockwise, 0},
        {1, 4, keyF1, 3},
    };
    for (const Case& c : cases) {
        State.FlightAutoDetect = c.detect;
        State.Cursor = c.cursor;
        State.Editing = 0;
        Press(c.key);
        EXPECT_EQ(c.after, State.Cursor)
            << "detect " << int(c.detect) << " from " << int(c.cursor) << " " << KeyName(c.key);
    }
}

// keyPush acts on the selected line whatever Editing holds.
TEST_F(FlightLogMenu, PushActsOnTheSelectedLine) {
    struct Case {
        uint8_t cursor, editing, inFlight;
        Screen next;
        uint8_t cursorAfter, editingAfter;
    };
    const Case cases[] = {
        {0, 0, 0, ScreenMainMenu, 1, 0},      {1, 0, 0, ScreenFlightLogView, 0, 0},
        {1, 0, 1, ScreenLogInFlight, 1, 0},   {2, 0, 0, ScreenEraseLog, 2, 0},
        {2, 0, 1, ScreenEraseLog, 2, 0},      {3, 0, 0, ScreenFlightLogMenu, 3, 1},
        {3, 1, 0, ScreenFlightLogMenu, 3, 0}, {4, 0, 1, ScreenFlightLogMenu, 4, 1},
        {4, 1, 1, ScreenFlightLogMenu, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cursor " << int(c.cursor) << " editing "
                                          << int(c.editing) << " in flight " << int(c.inFlight));
        Open(ScreenFlightLogMenu);
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        State.InFlight = c.inFlight;
        State.ReturnScreen = ScreenMain;
        Press(keyPush);
        EXPECT_TRUE(OnScreen(c.next));
        EXPECT_EQ(c.cursorAfter, State.Cursor);
        EXPECT_EQ(c.editingAfter, State.Editing);
        // Only the in-flight message changes ReturnScreen, pointing it back at this menu; the
        // other ways leave the ScreenMain set above.
        EXPECT_TRUE(SameScreen(State.ReturnScreen,
                               c.next == ScreenLogInFlight ? ScreenFlightLogMenu : ScreenMain));
        EXPECT_EQ(keyNone, State.PendingKey);
    }
}

// Every hand-over of Cursor along the way: main menu, log pages, erase and back, DONE, the
// message during a flight, and DONE to the main menu on its FLIGHT LOG entry.
TEST_F(FlightLogMenu, CursorIsHandedOverOnEveryWay) {
    struct Step {
        uint8_t key;
        Screen next;
        uint8_t cursor;
    };
    const Step steps[] = {
        {keyPush, ScreenFlightLogMenu, 0},  // from the main menu's FLIGHT LOG entry
        {keyF2, ScreenFlightLogMenu, 1},        {keyPush, ScreenFlightLogView, 0},
        {keyF2, ScreenFlightLogView, 1},        {keyF1, ScreenFlightLogView, 0},
        {keyPush, ScreenFlightLogMenu, 1},      {keyClockwise, ScreenFlightLogMenu, 2},
        {keyPush, ScreenEraseLog, 2},           {keyPush, ScreenFlightLogMenu, 2},
        {keyPush, ScreenEraseLog, 2},           {keyF1, ScreenDone, 2},
        {keyClockwise, ScreenFlightLogMenu, 2}, {keyF1, ScreenFlightLogMenu, 1},
    };
    Open(ScreenMainMenu);
    State.Cursor = 1;
    // Editing starts at 1 so that every step's expected 0 shows each hand-over clears it.
    State.Editing = 1;
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_TRUE(OnScreen(step.next)) << KeyName(step.key) << " to " << NameOf(step.next);
        EXPECT_EQ(step.cursor, State.Cursor) << KeyName(step.key) << " to " << NameOf(step.next);
        EXPECT_EQ(0, State.Editing) << KeyName(step.key) << " to " << NameOf(step.next);
    }
    State.InFlight = 1;
    PressAll({keyPush, keyF2});
    EXPECT_TRUE(OnScreen(ScreenFlightLogMenu));
    EXPECT_EQ(1, State.Cursor);
    PressAll({keyF1, keyPush});
    EXPECT_TRUE(OnScreen(ScreenMainMenu));
    EXPECT_EQ(1, State.Cursor);
    EXPECT_EQ(0, State.Editing);
}

class FlightLogView : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenFlightLogView);
    }
};

// With the log as a new program has it, every row reads "N: -----". A page past the last shows
// the last page.
TEST_F(FlightLogView, EachPageShowsItsEntries) {
    struct Case {
        uint8_t cursor;
        int first, last, top;
    };
    // Page 0 holds DONE and entries 1 ... 6 from row 16. Pages 1 ... 3 have no DONE line and hold
    // up to seven entries from row 8, the last only 21 ... 24. Cursor 7 draws as page 3.
    const Case cases[] = {
        {0, 1, 6, 16}, {1, 7, 13, 8}, {2, 14, 20, 8}, {3, 21, 24, 8}, {7, 21, 24, 8}};
    for (const Case& c : cases) {
        const PixelSet expected = Drawn([&c] {
            DrawTitleConst(" FLIGHT LOG ");
            if (c.cursor == 0) DrawDone(inverse);
            for (int entry = c.first; entry <= c.last; ++entry) {
                const std::string row = std::to_string(entry) + ": -----";
                // Each entry sits 8 rows below the previous one: entry 13 on page 1 is at 8 + 8 ×
                // 6 = 56.
                LcdText8(0, static_cast<uint8_t>(c.top + 8 * (entry - c.first)), row.c_str(),
                         single, normal);
            }
        });
        State.Cursor = c.cursor;
        Run();
        EXPECT_EQ(expected, LitPixels()) << "page " << int(c.cursor);
    }
}

TEST_F(FlightLogView, KeysTurnThePagesWithoutWrapping) {
    struct Case {
        uint8_t cursor, key;
        Screen next;
        uint8_t after;
    };
    // Push leaves only from page 0, to the menu on VIEW LOG; on other pages it does nothing.
    // Clockwise and F2 turn forward and anticlockwise and F1 turn back, stopping at pages 0 and 3.
    const Case cases[] = {
        {0, keyPush, ScreenFlightLogMenu, 1},          {1, keyPush, ScreenFlightLogView, 1},
        {2, keyPush, ScreenFlightLogView, 2},          {3, keyPush, ScreenFlightLogView, 3},
        {0, keyClockwise, ScreenFlightLogView, 1},     {1, keyF2, ScreenFlightLogView, 2},
        {3, keyClockwise, ScreenFlightLogView, 3},     {3, keyF2, ScreenFlightLogView, 3},
        {3, keyAntiClockwise, ScreenFlightLogView, 2}, {2, keyF1, ScreenFlightLogView, 1},
        {0, keyAntiClockwise, ScreenFlightLogView, 0}, {0, keyF1, ScreenFlightLogView, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << int(c.cursor) << " " << KeyName(c.key));
        Open(ScreenFlightLogView);
        State.Cursor = c.cursor;
        State.Editing = 1;  // DONE leaves with Editing 0; turning pages does not touch it
        Press(c.key);
        EXPECT_TRUE(OnScreen(c.next));
        EXPECT_EQ(c.after, State.Cursor);
        EXPECT_EQ(c.next == ScreenFlightLogMenu ? 0 : 1, State.Editing);
        EXPECT_EQ(keyNone, State.PendingKey);
    }
}

// "N: " directly followed by the time: from entry 10 on a row is one character wider.
TEST_F(FlightLogView, RowsShowNumberAndTime) {
    struct Case {
        uint8_t index, hours, minutes, decimal, baseY, firstIndex;
        const char* text;
        uint8_t y;
    };
    // index is zero-based and printed one higher. The row goes at baseY + 8 × (index -
    // firstIndex), so index 5 from 0 at 16 lands on 56 and index 9 from 6 at 8 lands on 32.
    const Case cases[] = {
        {0, 0, 0, 0, 16, 0, "1: 00:00", 16},    {0, 0, 0, 1, 16, 0, "1: 00.00", 16},
        {5, 12, 5, 0, 16, 0, "6: 12:05", 56},   {5, 12, 5, 1, 16, 0, "6: 12.08", 56},
        {9, 1, 30, 1, 8, 6, "10: 01.50", 32},   {9, 1, 30, 0, 8, 6, "10: 01:30", 32},
        {12, 99, 59, 0, 8, 6, "13: 99:59", 56}, {12, 99, 59, 1, 8, 6, "13: 99.99", 56},
        {13, 100, 0, 0, 8, 13, "14: -----", 8}, {23, 255, 0, 1, 8, 20, "24: -----", 32},
        {20, 7, 1, 1, 8, 20, "21: 07.01", 8},
    };
    // Hours of 100 and 255 read as an empty entry, "-----". In decimal mode the minutes appear as
    // the table's digits: 1 as 01, 5 as 08, 30 as 50 and 59 as 99.
    for (const Case& c : cases) {
        State.FlightLogHours[c.index] = c.hours;
        State.FlightLogMinutes[c.index] = c.minutes;
        State.HourFractionDecimal = c.decimal;
        const PixelSet expected = Drawn([&c] { LcdText8(0, c.y, c.text, single, normal); });
        // The row drawn by DrawFlightLogRow must equal the expected text drawn at the computed row
        // in normal video.
        EXPECT_EQ(expected, Drawn([&c] { DrawFlightLogRow(c.index, c.baseY, c.firstIndex); }))
            << c.text;
    }
}

// Only entries 0 ... 23 exist; another index draws nothing rather than read past the log.
TEST_F(FlightLogView, ARowPastTheLogDrawsNothing) {
    // Index 24 is one past the last entry; 255 probes the top of the index range.
    EXPECT_TRUE(Drawn([] { DrawFlightLogRow(24, 8, 20); }).empty());
    EXPECT_TRUE(Drawn([] { DrawFlightLogRow(255, 8, 250); }).empty());
}

class EraseLog : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenEraseLog);
        // Cursor 2 is the ERASE LOG line the screen returns to. Every entry gets hours 0 ... 23,
        // below the values over 99 that read as "-----", so an erase can be told apart.
        State.Cursor = 2;
        for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) {
            State.FlightLogHours[i] = static_cast<uint8_t>(i);
            State.FlightLogMinutes[i] = static_cast<uint8_t>(59 - i);
        }
    }
};

// The question beside iconQuestion, the three words centred on column 80.
TEST_F(EraseLog, AsksWithIconWordsAndTheActionWord) {
    // Each double-height word is centred on column 80 by its width in 8-pixel cells: ERASE at 60 +
    // 20, FLIGHT at 56 + 24, LOG at 68 + 12.
    const PixelSet expected = Drawn([] {
        LcdIcon(iconQuestion);
        LcdText8(60, 3, "ERASE", doubleHeight, normal);
        LcdText8(56, 20, "FLIGHT", doubleHeight, normal);
        LcdText8(68, 37, "LOG", doubleHeight, normal);
        LcdText8(0, 56, " ERASE ", single, inverse);
    });
    Run();
    EXPECT_EQ(expected, LitPixels());
}

TEST_F(EraseLog, F1CallsTheHookEmptiesTheLogAndSaysDone) {
    HookRecorder hooks;
    State.Cursor = 0;  // the screen sets the menu's line itself
    Press(keyF1);
    EXPECT_EQ(std::vector<Hook>{Hook::EraseFlightLog}, hooks.calls);
    // Every hour above 99, the range that makes a row read "-----", shows the entries were emptied
    // in State as well as the hook being called.
    for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) EXPECT_LT(99, State.FlightLogHours[i]) << i;
    EXPECT_TRUE(OnScreen(ScreenDone));
    EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenFlightLogMenu));
    // The erase screen hands Cursor 2 to DONE, which keeps it, so push lands on ERASE LOG again.
    EXPECT_EQ(2, State.Cursor);
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenFlightLogMenu));
    EXPECT_EQ(2, State.Cursor);
}

TEST_F(EraseLog, EveryOtherKeyGoesBackAndKeepsTheLog) {
    // A copy of the filled State is taken once, and each key's log is compared against it.
    const InstrumentState before = State;
    for (uint8_t key : {keyPush, keyClockwise, keyAntiClockwise, keyF2}) {
        // Reopened for every key because each one leaves the screen.
        Open(ScreenEraseLog);
        HookRecorder hooks;
        Press(key);
        EXPECT_TRUE(OnScreen(ScreenFlightLogMenu)) << KeyName(key);
        EXPECT_EQ(2, State.Cursor) << KeyName(key);
        EXPECT_TRUE(hooks.calls.empty()) << KeyName(key);
        for (int i = 0; i < FLIGHT_LOG_ENTRIES; ++i) {
            EXPECT_EQ(before.FlightLogHours[i], State.FlightLogHours[i]) << KeyName(key);
            EXPECT_EQ(before.FlightLogMinutes[i], State.FlightLogMinutes[i]) << KeyName(key);
        }
    }
}

class LogInFlight : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenLogInFlight);
    }
};

// No title: five lines centred on column 78 beside iconExclamation.
TEST_F(LogInFlight, DrawsFiveLinesBesideTheIcon) {
    // Lines are 10 rows apart from 8 to 48, each centred on 78 by its cell count: FLIGHT at 54 +
    // 24, LOG CANT at 46 + 32, BE VIEWED at 42 + 36.
    const PixelSet expected = Drawn([] {
        LcdIcon(iconExclamation);
        LcdText8(54, 8, "FLIGHT", single, normal);
        LcdText8(46, 18, "LOG CANT", single, normal);
        LcdText8(42, 28, "BE VIEWED", single, normal);
        LcdText8(46, 38, "WHILE IN", single, normal);
        LcdText8(54, 48, "FLIGHT", single, normal);
    });
    Run();
    EXPECT_EQ(expected, LitPixels());
}

// VIEW LOG in flight, then any key: the menu again with VIEW LOG selected.
TEST_F(LogInFlight, AnyKeyReturnsToTheMenuOnViewLog) {
    // The loop takes every key code from keyPush to keyF2, relying on them being consecutive
    // values.
    for (uint8_t key = keyPush; key <= keyF2; ++key) {
        Open(ScreenFlightLogMenu);
        State.InFlight = 1;
        State.Cursor = 1;
        Press(keyPush);
        ASSERT_TRUE(OnScreen(ScreenLogInFlight));
        // A cycle with no key leaves the message up.
        Run();
        EXPECT_TRUE(OnScreen(ScreenLogInFlight)) << "without a key";
        Press(key);
        EXPECT_TRUE(OnScreen(ScreenFlightLogMenu)) << KeyName(key);
        EXPECT_EQ(1, State.Cursor) << KeyName(key);
        EXPECT_EQ(keyNone, State.PendingKey);
    }
}

}  // namespace
