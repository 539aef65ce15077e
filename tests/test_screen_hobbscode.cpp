// The access code screens: the four entry screens, where each completed code leads, the master
// code, the two messages, and the idle return from every digit-entry screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "tests/support/hookrecorder.h"
#include "tests/support/lcdtext.h"
#include "tests/support/screentest.h"
#include "ui/mastercode.h"
#include "ui/screens.h"

namespace {

// The build's master code, found through the one comparison the program offers, so that these
// tests hold for any value the build sets.
uint32_t FindMasterCode() {
    for (uint32_t code = 0; code <= 9999; ++code)
        if (IsMasterCode(code)) return code;
    return UINT32_MAX;
}

class HobbsCode : public ScreenTest {
protected:
    // From the Hobbs menu, the line's push and the code typed.
    void FromMenuLine(uint8_t line, uint32_t code) {
        Open(ScreenHobbsMenu);
        State.Cursor = line;
        Press(keyPush);
        TypeCode(code);
    }
};

struct EntryScreen {
    Screen screen;
    const char* upper;
};
constexpr EntryScreen ENTRY_SCREENS[] = {
    {ScreenEnterHobbsCode, "ENTER HOBBS"},
    {ScreenEnterCurrentCode, "ENTER CURRENT"},
    {ScreenEnterNewCode, "ENTER NEW"},
    {ScreenConfirmNewCode, "CONFIRM NEW"},
};

TEST_F(HobbsCode, EntryScreensDrawTwoLinesAndFourDigitsWithoutATitle) {
    for (const EntryScreen& entry : ENTRY_SCREENS) {
        for (uint8_t cursor = 0; cursor <= 3; ++cursor) {
            Open(entry.screen);
            State.EditDigits[0] = 6;
            State.EditDigits[1] = 0;
            State.EditDigits[2] = 9;
            State.EditDigits[3] = 1;
            State.Cursor = cursor;
            const PixelSet expected = Drawn([&] {
                LcdText8CentredConst(57, 5, entry.upper, doubleHeight, normal);
                LcdText8CentredConst(57, 25, "CODE", doubleHeight, normal);
                LcdText8(38, 48, "6", doubleHeight, cursor == 0 ? inverse : normal);
                LcdText8(48, 48, "0", doubleHeight, cursor == 1 ? inverse : normal);
                LcdText8(58, 48, "9", doubleHeight, cursor == 2 ? inverse : normal);
                LcdText8(68, 48, "1", doubleHeight, cursor == 3 ? inverse : normal);
            });
            Run();
            EXPECT_EQ(expected, LitPixels()) << NameOf(entry.screen) << " cursor " << int(cursor);
        }
    }
}

TEST_F(HobbsCode, MessagesDrawTitleIconAndTwoLines) {
    struct Case {
        Screen screen;
        const char *upper, *lower;
    };
    const Case cases[] = {{ScreenIncorrectCode, "INCORRECT", "CODE"},
                          {ScreenCodeChanged, "CODE", "CHANGED"}};
    for (const auto& c : cases) {
        Open(c.screen);
        const PixelSet expected = Drawn([&c] {
            DrawTitleConst(" MESSAGE ");
            LcdIcon(iconExclamation);
            LcdText8CentredConst(78, 16, c.upper, doubleHeight, normal);
            LcdText8CentredConst(78, 38, c.lower, doubleHeight, normal);
        });
        Run();
        EXPECT_EQ(expected, LitPixels()) << NameOf(c.screen);
    }
}

// Every entry screen: push moves to the next digit, the four turning and arrow keys change the
// digit at Cursor and wrap at 9 and 0, nothing goes back to an earlier digit.
TEST_F(HobbsCode, DigitKeysOnEveryEntryScreen) {
    struct Case {
        uint8_t cursor, from, key, to, cursorAfter;
    };
    const Case cases[] = {
        {0, 0, keyClockwise, 1, 0},     {1, 9, keyF1, 0, 1},        {2, 0, keyF2, 9, 2},
        {3, 5, keyAntiClockwise, 4, 3}, {3, 9, keyClockwise, 0, 3}, {0, 4, keyPush, 4, 1},
        {2, 4, keyPush, 4, 3},
    };
    for (const EntryScreen& entry : ENTRY_SCREENS) {
        for (const auto& c : cases) {
            Open(entry.screen);
            State.HobbsCode = 1234;
            State.Cursor = c.cursor;
            State.EditDigits[c.cursor] = c.from;
            Press(c.key);
            SCOPED_TRACE(::testing::Message() << NameOf(entry.screen) << " cursor " << int(c.cursor)
                                              << " " << KeyName(c.key));
            EXPECT_TRUE(OnScreen(entry.screen));
            EXPECT_EQ(c.to, State.EditDigits[c.cursor]);
            EXPECT_EQ(c.cursorAfter, State.Cursor);
            EXPECT_EQ(1234u, State.HobbsCode);
        }
    }
}

// The outcome of keyPush on the fourth digit: the next screen, the Cursor it starts with, and the
// two codes afterwards.
TEST_F(HobbsCode, CompletingTheEntry) {
    const uint32_t master = FindMasterCode();
    ASSERT_LE(master, 9999u) << "no master code";
    const uint32_t notMaster = master == 1111 ? 2222 : 1111;
    const uint32_t wrong = master == 4321 ? 4322 : 4321;
    struct Case {
        const char* what;
        Screen screen;
        uint32_t hobbsCode, newCode, typed;
        Screen next;
        uint8_t cursor;
        uint32_t hobbsCodeAfter, newCodeAfter;
    };
    const Case cases[] = {
        {"the code opens the time", ScreenEnterHobbsCode, 1234, 77, 1234, ScreenSetHobbsTime, 0,
         1234, 77},
        {"a wrong code", ScreenEnterHobbsCode, 1234, 77, 1235, ScreenIncorrectCode, 2, 1234, 77},
        {"the master code is no Hobbs code", ScreenEnterHobbsCode, notMaster, 77, master,
         ScreenIncorrectCode, 2, notMaster, 77},
        {"a code equal to the master code", ScreenEnterHobbsCode, master, 77, master,
         ScreenSetHobbsTime, 0, master, 77},
        {"the current code", ScreenEnterCurrentCode, 1234, 77, 1234, ScreenEnterNewCode, 0, 1234,
         77},
        {"the master code for the current", ScreenEnterCurrentCode, notMaster, 77, master,
         ScreenEnterNewCode, 0, notMaster, 77},
        {"no code set: 0000", ScreenEnterCurrentCode, 0, 77, 0, ScreenEnterNewCode, 0, 0, 77},
        {"a wrong current code", ScreenEnterCurrentCode, 1234, 77, wrong, ScreenIncorrectCode, 5,
         1234, 77},
        {"a new code waits in NewCode", ScreenEnterNewCode, 1234, 77, 2580, ScreenConfirmNewCode, 0,
         1234, 2580},
        {"the confirmation sets it", ScreenConfirmNewCode, 1234, 2580, 2580, ScreenCodeChanged, 5,
         2580, 2580},
        {"0000 confirmed", ScreenConfirmNewCode, 1234, 0, 0, ScreenCodeChanged, 5, 0, 0},
        {"a confirmation that differs", ScreenConfirmNewCode, 1234, 2580, 2581, ScreenIncorrectCode,
         5, 1234, 2580},
    };
    for (const auto& c : cases) {
        SetUp();
        Open(c.screen);
        State.HobbsCode = c.hobbsCode;
        State.NewCode = c.newCode;
        State.ReturnScreen = ScreenMain;
        TypeCode(c.typed);
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(OnScreen(c.next));
        EXPECT_EQ(c.cursor, State.Cursor);
        EXPECT_EQ(c.hobbsCodeAfter, State.HobbsCode);
        EXPECT_EQ(c.newCodeAfter, State.NewCode);
        const bool message = c.next == ScreenIncorrectCode || c.next == ScreenCodeChanged;
        EXPECT_TRUE(SameScreen(State.ReturnScreen, message ? ScreenHobbsMenu : ScreenMain));
        if (c.next == ScreenEnterNewCode || c.next == ScreenConfirmNewCode) {
            EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}),
                      std::vector<uint8_t>(State.EditDigits, State.EditDigits + 4));
        }
    }
}

// The right code hands over to the time screen with the time loaded as the menu loads it.
TEST_F(HobbsCode, TheRightCodeOpensTheTimeWithItsDigitsLoaded) {
    State.HobbsCode = 1234;
    State.HobbsHours = 10000;
    State.HobbsMinutes = 12;
    State.Editing = 1;
    FromMenuLine(2, 1234);
    EXPECT_TRUE(OnScreen(ScreenSetHobbsTime));
    EXPECT_EQ(0, State.Cursor);
    EXPECT_EQ(0, State.Editing);
    EXPECT_EQ((std::vector<uint8_t>{9, 9, 9, 9, 1, 2}),
              std::vector<uint8_t>(State.EditDigits, State.EditDigits + 6));
}

TEST_F(HobbsCode, TheMasterCodeIsOneFourDigitCode) {
    int count = 0;
    for (uint32_t code = 0; code <= 99999; ++code) count += IsMasterCode(code) ? 1 : 0;
    EXPECT_EQ(1, count);
    EXPECT_FALSE(IsMasterCode(UINT32_MAX));
}

// The whole change through the menu, then the protection gone with 0000.
TEST_F(HobbsCode, ChangingTheCodeTo0000RemovesTheProtection) {
    State.HobbsCode = 1234;
    FromMenuLine(5, 1234);
    TypeCode(0);
    TypeCode(0);
    EXPECT_TRUE(OnScreen(ScreenCodeChanged));
    EXPECT_EQ(0u, State.HobbsCode);
    Press(keyF2);
    EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
    EXPECT_EQ(5, State.Cursor);

    PressAll({keyF1, keyF1, keyF1});  // up to SET HOBBS TIME
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenSetHobbsTime));
}

// After a failed confirmation the user starts again from HOBBS CODE.
TEST_F(HobbsCode, AFailedConfirmationKeepsTheOldCode) {
    State.HobbsCode = 1234;
    FromMenuLine(5, 1234);
    TypeCode(5555);
    TypeCode(5556);
    EXPECT_TRUE(OnScreen(ScreenIncorrectCode));
    Press(keyPush);
    EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
    EXPECT_EQ(5, State.Cursor);
    EXPECT_EQ(1234u, State.HobbsCode);
    EXPECT_EQ(5555u, State.NewCode);

    FromMenuLine(2, 5555);
    EXPECT_TRUE(OnScreen(ScreenIncorrectCode));
    Press(keyPush);
    FromMenuLine(2, 1234);
    EXPECT_TRUE(OnScreen(ScreenSetHobbsTime));
}

// The key that leaves a message is used up: the menu comes back with the line its opener chose and
// an empty mailbox, so it never acts on that key.
TEST_F(HobbsCode, TheKeyThatLeavesAMessageIsNotPassedOn) {
    for (Screen message : {ScreenIncorrectCode, ScreenCodeChanged}) {
        for (uint8_t key = keyPush; key <= keyF2; ++key) {
            for (uint8_t line : {2, 5}) {
                SetUp();
                State.HobbsCode = 1234;
                Open(message);
                State.ReturnScreen = ScreenHobbsMenu;
                State.Cursor = line;
                Press(key);
                SCOPED_TRACE(::testing::Message()
                             << NameOf(message) << " " << KeyName(key) << " line " << int(line));
                EXPECT_TRUE(OnScreen(ScreenHobbsMenu));
                EXPECT_EQ(keyNone, State.PendingKey);
                EXPECT_EQ(line, State.Cursor);
                EXPECT_EQ(0, State.Editing);
            }
        }
    }
}

TEST_F(HobbsCode, AMessageStaysUntilAKey) {
    for (Screen message : {ScreenIncorrectCode, ScreenCodeChanged}) {
        Open(message);
        State.ReturnScreen = ScreenHobbsMenu;
        for (int cycle = 0; cycle < 5; ++cycle) Run();
        EXPECT_TRUE(OnScreen(message));
    }
}

// An unfinished entry stores nothing: the idle return leaves every time and code as it was (a
// digit change on SET MAINT TIME has already reset the minutes).
TEST_F(HobbsCode, IdleReturnFromEveryEntryScreenStoresNothing) {
    struct Case {
        Screen screen;
        uint8_t lastDigit;
    };
    const Case cases[] = {
        {ScreenSetHobbsTime, 5},     {ScreenSetMaintTime, 2}, {ScreenEnterHobbsCode, 3},
        {ScreenEnterCurrentCode, 3}, {ScreenEnterNewCode, 3}, {ScreenConfirmNewCode, 3},
    };
    for (const auto& c : cases) {
        SetUp();
        State.HobbsHours = 12;
        State.HobbsMinutes = 5;
        State.MaintHours = 50;
        State.MaintMinutes = 7;
        State.HobbsCode = 1234;
        State.NewCode = 1234;
        Open(c.screen);
        for (uint8_t digit = 0; digit < c.lastDigit; ++digit) PressAll({keyF2, keyPush});
        Press(keyF2);  // every digit changed, the last one reached but not pushed
        State.IdleSeconds = 0;
        HookRecorder hooks;
        IdleReturn();
        SCOPED_TRACE(NameOf(c.screen));
        EXPECT_TRUE(OnScreen(ScreenMain));
        EXPECT_EQ(std::vector<Hook>{Hook::StoreSettings}, hooks.calls);
        EXPECT_EQ(12u, State.HobbsHours);
        EXPECT_EQ(5, State.HobbsMinutes);
        EXPECT_EQ(50u, State.MaintHours);
        EXPECT_EQ(c.screen == ScreenSetMaintTime ? 0 : 7, State.MaintMinutes);
        EXPECT_EQ(1234u, State.HobbsCode);
        EXPECT_EQ(1234u, State.NewCode);
    }
}

}  // namespace
