// MAIN MENU: one entry at a time with its icon and scroll thumb, movement without wrap, opening.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/screentest.h"
#include "ui/screens.h"

namespace {

// Tests reach MAIN MENU as a user does, with a push on the main display, so the way in is tested
// too.
class MainMenu : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenMain);
        State.Cursor = 3;  // stale values that the way in must reset
        State.Editing = 1;
        Press(keyPush);
    }
};

// Entry 0 puts the scroll thumb at its top position, rows 8 to 19.
TEST_F(MainMenu, OpensOnExitMenuWithTheThumbAtTheTop) {
    ASSERT_TRUE(OnScreen(ScreenMainMenu));
    EXPECT_EQ(0, State.Cursor);
    EXPECT_EQ(0, State.Editing);
    Run();
    // Two double-height words centred on column 73, the icon at columns 4 ... 35.
    const PixelSet expected = Drawn([] {
        DrawTitleConst(" MAIN MENU ");
        LcdLine(111, 8, 111, 63, pxSet);
        LcdFillRect(109, 8, 114, 19, pxSet);
        LcdText8(57, 18, "EXIT", doubleHeight, normal);
        LcdText8(57, 36, "MENU", doubleHeight, normal);
        LcdIcon(iconExitMenu);
    });
    EXPECT_EQ(expected, LitPixels());
}

TEST_F(MainMenu, EachEntryShowsItsWordsIconAndThumb) {
    struct Entry {
        const char *upper, *lower;
        uint8_t icon, thumbTop, thumbBottom;
    };
    // The thumb top moves down 11 rows for each entry, starting at row 8. The last entry's bottom
    // would be row 64, which the fill clips.
    const Entry entries[] = {
        {"EXIT", "MENU", iconExitMenu, 8, 19},          {"FLIGHT", "LOG", iconFlightLog, 19, 30},
        {"DISPLAY", "SETUP", iconDisplaySetup, 30, 41}, {"HOBBS", "METER", iconClock, 41, 52},
        {"RPM", "SETUP", iconSpiral, 52, 64},  // row 64 lies outside
    };
    for (uint8_t entry = 0; entry < 5; ++entry) {
        const Entry& e = entries[entry];
        State.Cursor = entry;
        Run();
        const PixelSet expected = Drawn([&e] {
            DrawTitleConst(" MAIN MENU ");
            LcdLine(111, 8, 111, 63, pxSet);
            LcdFillRect(109, e.thumbTop, 114, e.thumbBottom, pxSet);
            LcdText8CentredConst(73, 18, e.upper, doubleHeight, normal);
            LcdText8CentredConst(73, 36, e.lower, doubleHeight, normal);
            LcdIcon(e.icon);
        });
        EXPECT_EQ(expected, LitPixels()) << e.upper;
        // Each entry is also compared against a stored golden frame, from mainmenu_0 to
        // mainmenu_4.
        EXPECT_TRUE(MatchesGolden(std::string("mainmenu_") + std::to_string(entry)));
    }
}

// F2 and the clockwise turn go towards RPM SETUP, F1 and the anticlockwise turn towards EXIT
// MENU; neither end wraps.
TEST_F(MainMenu, MovesWithoutWrapping) {
    struct Case {
        uint8_t from, key, to;
    };
    // These include the ends: entry 4 ignores clockwise and F2, and entry 0 ignores anticlockwise
    // and F1.
    const Case cases[] = {
        {0, keyClockwise, 1}, {3, keyClockwise, 4}, {4, keyClockwise, 4},
        {4, keyF2, 4},        {2, keyF2, 3},        {0, keyAntiClockwise, 0},
        {0, keyF1, 0},        {4, keyF1, 3},        {1, keyAntiClockwise, 0},
    };
    for (const Case& c : cases) {
        Open(ScreenMainMenu);
        State.Cursor = c.from;
        Press(c.key);
        EXPECT_EQ(c.to, State.Cursor) << int(c.from) << " " << KeyName(c.key);
        EXPECT_TRUE(OnScreen(ScreenMainMenu));
    }
    // With no reopening, four clockwise turns from 0 reach the last entry, and a fifth stays on
    // it.
    State.Cursor = 0;
    PressAll({keyClockwise, keyClockwise, keyClockwise, keyClockwise});
    EXPECT_EQ(4, State.Cursor);
    Press(keyClockwise);
    EXPECT_EQ(4, State.Cursor);
}

// Cursor is still 0 from the fixture, so the push acts on EXIT MENU. It stores the settings once
// and clears Editing, which is set to 1 here.
TEST_F(MainMenu, ExitMenuReturnsToTheMainDisplayAndStoresTheSettings) {
    State.Editing = 1;
    HookRecorder hooks;
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
    EXPECT_EQ(0, State.Cursor);
    EXPECT_EQ(0, State.Editing);
}

// Each entry opens on its line 0 with Editing 0, stores nothing, and its DONE line leads back
// to the same entry.
TEST_F(MainMenu, EntriesOpenOnLineZeroAndTheirDoneLineComesBack) {
    struct Case {
        uint8_t entry;
        Screen opens;
    };
    const Case cases[] = {{1, ScreenFlightLogMenu},
                          {2, ScreenDisplaySetup},
                          {3, ScreenHobbsMenu},
                          {4, ScreenRpmSetup}};
    for (const Case& c : cases) {
        Open(ScreenMainMenu);
        State.Cursor = c.entry;
        // Editing is 1 before the push so the test can show that opening an entry clears it.
        State.Editing = 1;
        HookRecorder hooks;
        Press(keyPush);
        EXPECT_TRUE(OnScreen(c.opens));
        EXPECT_EQ(0, State.Cursor);
        EXPECT_EQ(0, State.Editing);
        EXPECT_TRUE(hooks.calls.empty()) << NameOf(c.opens);
        // The entry opened with Cursor on its DONE line, so this second push returns. The same
        // recorder covers both pushes.
        Press(keyPush);  // DONE
        EXPECT_TRUE(OnScreen(ScreenMainMenu));
        EXPECT_EQ(c.entry, State.Cursor) << NameOf(c.opens);
        EXPECT_EQ(0, State.Editing);
        EXPECT_EQ(std::vector<Hook>{}, hooks.calls) << NameOf(c.opens);
    }
}

}  // namespace
