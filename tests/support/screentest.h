// The shared fixture of every screen test: factory settings, a key put in the mailbox, one run of
// the current screen as a main-loop cycle makes it, the picture as text, screens named in failures.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "core/screen.h"
#include "tests/support/lcdtext.h"

// A whole frame against tests/golden/NAME.txt: the screen on Cursor with Editing, and any other
// state the frame shows.
struct GoldenFrame {
    const char* name;
    Screen screen;
    uint8_t cursor;
    uint8_t editing;
    void (*besides)();  // the rest of the state, or null
};

class ScreenTest : public ::testing::Test {
protected:
    // Program start, then the factory settings of a power-on, with KeyStep 1 as the main loop
    // sets it and the blink in its on phase.
    void SetUp() override;

    // Makes `screen` current without running it.
    void Open(Screen screen);
    // One cycle of the current screen: `key` in the mailbox, the display cleared, the screen run.
    void Press(uint8_t key);
    // A cycle without a key: the picture of the current state.
    void Run() { Press(keyNone); }
    // One cycle for each key in turn.
    void PressAll(std::initializer_list<uint8_t> keys);
    // Types on a digit-entry screen: for each digit, the increase key until the digit at Cursor
    // shows it, then keyPush to the next digit (or to complete the entry after the last).
    void Type(std::initializer_list<uint8_t> digits);
    // Types a four-digit code (0 ... 9999, leading zeros included) on a code entry screen.
    void TypeCode(uint32_t code);

    // The display as text: '#' lit, '.' unlit, 64 lines of 114.
    static std::string Picture() { return LcdAsText(); }
    // The lit pixels of a drawing made on a clear display: what a screen's picture is compared to.
    static PixelSet Drawn(const std::function<void()>& draw);

    // Each frame from the fixture's SetUp: its state, one run without a key, the comparison.
    void ExpectGoldenFrames(std::span<const GoldenFrame> frames);
};

// "keyPush", "keyF2", ... or the number of an unknown code.
std::string KeyName(uint8_t key);
// The screen's registry name, "none" for no screen, or its address when it is not registered.
std::string NameOf(Screen screen);

// CurrentScreen is `expected`; a failure names both screens.
::testing::AssertionResult OnScreen(Screen expected);
// A screen field holds `expected`; a failure names both screens.
::testing::AssertionResult SameScreen(Screen actual, Screen expected);
