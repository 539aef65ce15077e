// DISP SETUP and CONTRAST: the backlight switch, the contrast bar with its clamped steps and hooks,
// and the way back to whichever screen opened the contrast screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/screentest.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

// Each test starts on a freshly opened DISP SETUP with the cursor on the DONE line and no line
// being edited; tests that need another line set Cursor and Editing themselves.
class DisplaySetup : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenDisplaySetup);
        State.Cursor = 0;
        State.Editing = 0;
    }
};

// The expected picture is drawn with the same text and menu-row calls the screen should use.
// MenuRowHighlight(2) runs inside the lambda, after this case's State is set, so its video follows
// the case's Cursor and Editing.
TEST_F(DisplaySetup, ShowsDoneAdjContrastAndTheBacklightLine) {
    struct Case {
        uint8_t cursor, editing, backlight;
        const char* golden;
    };
    const Case cases[] = {
        {0, 0, 1, nullptr},
        {1, 0, 1, nullptr},
        {2, 0, 1, "dispsetup_backlight_browsing"},
        {2, 1, 0, "dispsetup_backlight_editing"},
    };
    for (const Case& c : cases) {
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        State.Backlight = c.backlight;
        Run();
        const PixelSet expected = Drawn([&c] {
            DrawTitleConst(" DISP SETUP ");
            LcdText8(9, 8, "*** DONE ***", single, c.cursor == 0 ? inverse : normal);
            LcdText8(0, 16, "ADJ CONTRAST", single, c.cursor == 1 ? inverse : normal);
            DrawMenuRowConst(2, "BACKLIGHT: ", c.backlight ? "ON" : "OFF", MenuRowHighlight(2));
        });
        EXPECT_EQ(expected, LitPixels()) << "cursor " << int(c.cursor);
        if (c.golden) {
            EXPECT_TRUE(MatchesGolden(c.golden));
        }
    }
}

TEST_F(DisplaySetup, KeyTable) {
    struct Case {
        uint8_t cursor, editing, key;
        Screen next;
        uint8_t cursorAfter, editingAfter, backlightAfter;
    };
    const Case cases[] = {
        // DONE: back on the DISPLAY SETUP entry, nothing stored.
        {0, 0, keyPush, ScreenMainMenu, 2, 0, 1},
        {1, 0, keyPush, ScreenContrast, 0, 0, 1},
        {2, 0, keyPush, ScreenDisplaySetup, 2, 1, 1},
        {2, 1, keyPush, ScreenDisplaySetup, 2, 0, 1},
        {0, 0, keyClockwise, ScreenDisplaySetup, 1, 0, 1},
        {1, 0, keyF2, ScreenDisplaySetup, 2, 0, 1},
        {2, 0, keyF2, ScreenDisplaySetup, 2, 0, 1},
        {2, 0, keyAntiClockwise, ScreenDisplaySetup, 1, 0, 1},
        {0, 0, keyF1, ScreenDisplaySetup, 0, 0, 1},
        // Editing the backlight line: every turning and arrow key flips it, Cursor stays.
        {2, 1, keyClockwise, ScreenDisplaySetup, 2, 1, 0},
        {2, 1, keyAntiClockwise, ScreenDisplaySetup, 2, 1, 0},
        {2, 1, keyF1, ScreenDisplaySetup, 2, 1, 0},
        {2, 1, keyF2, ScreenDisplaySetup, 2, 1, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again so every case starts from a freshly opened DISP SETUP, not from where
        // the previous press left it.
        SetUp();
        State.Cursor = c.cursor;
        State.Editing = c.editing;
        // Set to ScreenMain so that opening CONTRAST can be seen to replace it with DISP SETUP.
        State.ReturnScreen = ScreenMain;
        HookRecorder hooks;
        Press(c.key);
        SCOPED_TRACE(::testing::Message() << "cursor " << int(c.cursor) << " editing "
                                          << int(c.editing) << " " << KeyName(c.key));
        EXPECT_TRUE(OnScreen(c.next));
        EXPECT_EQ(c.cursorAfter, State.Cursor);
        EXPECT_EQ(c.editingAfter, State.Editing);
        EXPECT_EQ(c.backlightAfter, State.Backlight);
        // No key on this screen calls a hook, not even a backlight flip.
        EXPECT_TRUE(hooks.calls.empty());
        if (c.next == ScreenContrast) {
            EXPECT_TRUE(SameScreen(State.ReturnScreen, ScreenDisplaySetup));
        }
    }
}

TEST_F(DisplaySetup, EditingTheBacklightFlipsItBackAndForth) {
    PressAll({keyF2, keyF2, keyPush});
    ASSERT_EQ(1, State.Editing);
    for (uint8_t expected : {0, 1, 0, 1}) {
        Press(keyClockwise);
        EXPECT_EQ(expected, State.Backlight);
    }
}

// ReturnScreen starts as ScreenMain, so a push leaves for the main display unless a test sets
// another screen.
class Contrast : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(ScreenContrast);
        State.Cursor = 0;
        State.ReturnScreen = ScreenMain;
    }
};

// Two columns per step inside the frame; at 0 only the frame, at 57 the frame is full.
TEST_F(Contrast, BarInsideTheFrameAndTheHelpLines) {
    struct Case {
        uint8_t contrast;
        int lastBarColumn;  // -1: no bar
        const char* golden;
    };
    // The bar ends at column 2 × contrast - 1: 37 gives 73, 57 gives 113 (the frame's right edge),
    // and 0 gives -1, which draws no bar column.
    const Case cases[] = {{37, 73, "contrast_37"}, {0, -1, "contrast_0"}, {57, 113, "contrast_57"}};
    for (const Case& c : cases) {
        State.Contrast = c.contrast;
        Run();
        const PixelSet expected = Drawn([&c] {
            DrawTitleConst(" CONTRAST ");
            // The frame is drawn over the bar columns, so at 57 the filled bar and the frame cover
            // the same area.
            for (int x = 0; x <= c.lastBarColumn; ++x) LcdLine(x, 15, x, 25, pxSet);
            LcdRect(0, 15, 113, 25, pxSet);
            LcdText8(9, 40, "USE { } OR ~", single, normal);
            LcdText8(5, 48, "TO ADJUST THE", single, normal);
            LcdText8(25, 56, "CONTRAST", single, normal);
        });
        EXPECT_EQ(expected, LitPixels()) << int(c.contrast);
        EXPECT_TRUE(MatchesGolden(c.golden));
    }
}

// Every change key applies the contrast, also at the ends where the value stays.
TEST_F(Contrast, StepsStopAtTheEndsAndAlwaysApply) {
    struct Case {
        uint8_t from, key, to;
    };
    // Clockwise and F1 raise the contrast by one and anticlockwise and F2 lower it, within 0 ...
    // 57 and without wrapping.
    const Case cases[] = {
        {37, keyClockwise, 38}, {37, keyF1, 38}, {37, keyAntiClockwise, 36}, {37, keyF2, 36},
        {57, keyClockwise, 57}, {57, keyF1, 57}, {0, keyAntiClockwise, 0},   {0, keyF2, 0},
        {56, keyClockwise, 57}, {1, keyF2, 0},
    };
    for (const Case& c : cases) {
        State.Contrast = c.from;
        HookRecorder hooks;
        Press(c.key);
        EXPECT_EQ(c.to, State.Contrast) << int(c.from) << " " << KeyName(c.key);
        // Exactly one ApplyContrast per press and no StoreSettings; storing waits for push.
        EXPECT_EQ(std::vector<Hook>{Hook::ApplyContrast}, hooks.calls);
        EXPECT_TRUE(OnScreen(ScreenContrast));
    }
}

TEST_F(Contrast, PushStoresTheSettingsAndReturns) {
    for (Screen back : {ScreenMain, ScreenDisplaySetup}) {
        Open(ScreenContrast);
        State.ReturnScreen = back;
        HookRecorder hooks;
        Press(keyPush);
        EXPECT_TRUE(OnScreen(back));
        // Push sets Cursor to 1 for either screen, which on DISP SETUP selects the ADJ CONTRAST
        // line.
        EXPECT_EQ(1, State.Cursor);
        EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
    }
}

// From the main display F2 leads here and back; from DISP SETUP, back with ADJ CONTRAST selected.
TEST_F(Contrast, ReturnsToWhicheverScreenOpenedIt) {
    Open(ScreenMain);
    // F2 on the main display opens CONTRAST, F1 raises the value by one and push returns; the
    // expected 38 assumes it started at 37.
    PressAll({keyF2, keyF1, keyPush});
    EXPECT_TRUE(OnScreen(ScreenMain));
    EXPECT_EQ(38, State.Contrast);

    Open(ScreenDisplaySetup);
    State.Cursor = 0;
    PressAll({keyClockwise, keyPush});
    ASSERT_TRUE(OnScreen(ScreenContrast));
    EXPECT_EQ(0, State.Cursor);
    // The value carries over between visits: F2 lowers 38 back to 37 before push returns to DISP
    // SETUP.
    PressAll({keyF2, keyPush});
    EXPECT_TRUE(OnScreen(ScreenDisplaySetup));
    EXPECT_EQ(1, State.Cursor);
    EXPECT_EQ(37, State.Contrast);
    Run();
    // Rows 16 ... 23 hold only the ADJ CONTRAST line, now inverse because the return set Cursor to
    // 1.
    const PixelSet line1 = LitPixelsIn(0, 16, 113, 23);
    EXPECT_EQ(Drawn([] { LcdText8(0, 16, "ADJ CONTRAST", single, inverse); }), line1);
}

}  // namespace
