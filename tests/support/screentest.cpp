// The screen-test fixture.
#include "tests/support/screentest.h"

#include <sstream>

#include "core/state.h"
#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "ui/screens.h"

// KeyStep and BlinkPhase are set after ResetToDefaults, so the defaults cannot overwrite them.
void ScreenTest::SetUp() {
    ResetProgram();
    ResetToDefaults();
    State.KeyStep = 1;
    State.BlinkPhase = 1;
}

void ScreenTest::Open(Screen screen) {
    State.CurrentScreen = screen;
}

// Clearing first leaves only this cycle's drawing on the display; with no current screen, the
// display is still cleared.
void ScreenTest::Press(uint8_t key) {
    State.PendingKey = key;
    LcdClear();
    if (State.CurrentScreen) State.CurrentScreen();
}

void ScreenTest::PressAll(std::initializer_list<uint8_t> keys) {
    for (uint8_t key : keys) Press(key);
}

// A cursor outside the digits stops all typing at once. A digit not reached within ten presses is
// reported, and keyPush is pressed anyway, so the entry still moves on.
void ScreenTest::Type(std::initializer_list<uint8_t> digits) {
    for (uint8_t digit : digits) {
        const uint8_t at = State.Cursor;
        if (at >= EDIT_DIGIT_COUNT) {
            ADD_FAILURE() << "Cursor " << int(at) << " is not a digit";
            return;
        }
        for (int presses = 0; presses < 10 && State.EditDigits[at] != digit; ++presses)
            Press(keyClockwise);
        if (State.EditDigits[at] != digit)
            ADD_FAILURE() << "digit " << int(at) << " never shows " << int(digit);
        Press(keyPush);
    }
}

// 472 types 0, 4, 7, 2; a code above 9999 loses its upper digits, so 12345 types 2, 3, 4, 5.
void ScreenTest::TypeCode(uint32_t code) {
    Type({uint8_t(code / 1000 % 10), uint8_t(code / 100 % 10), uint8_t(code / 10 % 10),
          uint8_t(code % 10)});
}

PixelSet ScreenTest::Drawn(const std::function<void()>& draw) {
    LcdClear();
    draw();
    return LitPixels();
}

// SetUp runs again for each frame so that nothing from the previous frame carries over. `besides`
// runs last, so it can override Cursor and Editing.
void ScreenTest::ExpectGoldenFrames(std::span<const GoldenFrame> frames) {
    for (const GoldenFrame& frame : frames) {
        SetUp();
        Open(frame.screen);
        State.Cursor = frame.cursor;
        State.Editing = frame.editing;
        if (frame.besides) frame.besides();
        Run();
        EXPECT_TRUE(MatchesGolden(frame.name));
    }
}

std::string KeyName(uint8_t key) {
    static constexpr const char* names[] = {"keyNone",          "keyPush", "keyClockwise",
                                            "keyAntiClockwise", "keyF1",   "keyF2"};
    // A code past the table is named by number, for example "key code 7".
    if (key < sizeof names / sizeof names[0]) return names[key];
    return "key code " + std::to_string(key);
}

std::string NameOf(Screen screen) {
    if (!screen) return "none";
    // When ScreenName gives null, the screen is not registered and is named by its address.
    if (const char* name = ScreenName(screen)) return name;
    std::ostringstream address;
    address << "unregistered screen at " << reinterpret_cast<const void*>(screen);
    return address.str();
}

::testing::AssertionResult SameScreen(Screen actual, Screen expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << NameOf(actual) << " instead of " << NameOf(expected);
}

::testing::AssertionResult OnScreen(Screen expected) {
    return SameScreen(State.CurrentScreen, expected) << " as CurrentScreen";
}
