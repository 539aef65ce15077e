// The shared key rules: key directions, list movement, value editors and digit entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/state.h"
#include "engine/instrument.h"
#include "ui/digitentry.h"
#include "ui/editors.h"
#include "ui/keys.h"
#include "ui/listcursor.h"

namespace {

// Each test starts from ResetProgram, so State, including Cursor and EditDigits, starts from the
// same values each time; the digit-entry trace below relies on the digits starting at 0.
class Editors : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

// Each known key has two roles. For lines, clockwise and F2 move to the next line and
// anticlockwise and F1 to the previous one. For values, clockwise and F1 increase while
// anticlockwise and F2 decrease. Push is known but does neither; keyNone and codes past F2 are
// unknown.
TEST_F(Editors, KeyDirections) {
    struct Case {
        uint8_t key;
        bool known, turnOrArrow, increase, decrease, next, previous;
    };
    const Case cases[] = {
        {keyNone, false, false, false, false, false, false},
        {keyPush, true, false, false, false, false, false},
        {keyClockwise, true, true, true, false, true, false},
        {keyAntiClockwise, true, true, false, true, false, true},
        {keyF1, true, true, true, false, false, true},
        {keyF2, true, true, false, true, true, false},
        {6, false, false, false, false, false, false},
        {255, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        EXPECT_EQ(c.known, IsKnownKey(c.key));
        EXPECT_EQ(c.turnOrArrow, IsTurnOrArrowKey(c.key));
        EXPECT_EQ(c.increase, IsIncreaseKey(c.key));
        EXPECT_EQ(c.decrease, IsDecreaseKey(c.key));
        EXPECT_EQ(c.next, IsNextLineKey(c.key));
        EXPECT_EQ(c.previous, IsPreviousLineKey(c.key));
    }
}

// MoveCursor stops at 0 and at lastLine rather than wrapping, and ignores push and unknown codes;
// a cursor already on the last line stays there.
TEST_F(Editors, CursorStopsAtBothEndsOfTheList) {
    struct Case {
        uint8_t cursor, key, lastLine, expected;
    };
    const Case cases[] = {
        {0, keyClockwise, 6, 1}, {0, keyF2, 6, 1}, {5, keyClockwise, 6, 6},
        {6, keyClockwise, 6, 6}, {6, keyF2, 6, 6}, {6, keyAntiClockwise, 6, 5},
        {6, keyF1, 6, 5},        {0, keyF1, 4, 0}, {0, keyAntiClockwise, 4, 0},
        {2, keyPush, 4, 2},      {2, 7, 4, 2},     {3, keyClockwise, 3, 3},
    };
    for (const auto& c : cases) {
        State.Cursor = c.cursor;
        MoveCursor(c.key, c.lastLine);
        EXPECT_EQ(c.expected, State.Cursor)
            << "from " << int(c.cursor) << " key " << int(c.key) << " last " << int(c.lastLine);
    }
}

// EditToggle treats any nonzero flag as set, so 2 becomes 0 on a turn, while push and unknown
// codes leave the flag as it is. ToggleFlag flips with no key involved: 0 gives 1 and any other
// value gives 0.
TEST_F(Editors, ToggleFlipsOnTurnAndArrowKeysOnly) {
    struct Case {
        uint8_t before, key, after;
    };
    const Case cases[] = {
        {0, keyClockwise, 1}, {1, keyAntiClockwise, 0}, {1, keyF1, 0}, {0, keyF2, 1},
        {2, keyClockwise, 0}, {0, keyPush, 0},          {1, 9, 1},
    };
    for (const auto& c : cases) {
        uint8_t flag = c.before;
        EditToggle(c.key, flag);
        EXPECT_EQ(c.after, flag) << int(c.before) << " key " << int(c.key);
    }
    for (uint8_t before : {0, 1, 2, 255}) {
        uint8_t flag = before;
        ToggleFlag(flag);
        EXPECT_EQ(before == 0 ? 1 : 0, flag) << int(before);
    }
}

// EditStepped adds or subtracts step on a signed sum. Past either end of the range it lands on the
// other end itself rather than carrying the overshoot, so 100000 + 500 gives 1000 and 49995 + 10
// gives 1. The threshold range tops out at 99500, where the setup range reaches 100000.
TEST_F(Editors, SteppedValuesWrapToTheOtherEnd) {
    struct Case {
        uint32_t before;
        uint8_t key;
        int32_t step;
        StepRange range;
        uint32_t after;
    };
    const Case cases[] = {
        {25000, keyClockwise, 500, rangeRpmSetup, 25500},
        {99500, keyF1, 500, rangeRpmSetup, 100000},
        {100000, keyClockwise, 500, rangeRpmSetup, 1000},  // not 1500
        {1000, keyAntiClockwise, 500, rangeRpmSetup, 100000},
        {1500, keyF2, 500, rangeRpmSetup, 1000},
        {10000, keyClockwise, 500, rangeRpmThreshold, 10500},
        {99500, keyClockwise, 500, rangeRpmThreshold, 1000},
        {1000, keyAntiClockwise, 500, rangeRpmThreshold, 99500},
        {600, keyClockwise, 1, rangePulsesPerRev, 601},
        {600, keyF2, 10, rangePulsesPerRev, 590},
        {49995, keyClockwise, 10, rangePulsesPerRev, 1},
        {50000, keyF1, 1, rangePulsesPerRev, 1},
        {1, keyAntiClockwise, 1, rangePulsesPerRev, 50000},
        // 5 - 10 is -5 as a signed sum, below 1; unsigned it would be a huge value kept as is.
        {5, keyAntiClockwise, 10, rangePulsesPerRev, 50000},
        {300, keyPush, 500, rangeRpmSetup, 300},
        {300, 6, 500, rangeRpmSetup, 300},
    };
    for (const auto& c : cases) {
        uint32_t value = c.before;
        EditStepped(c.key, value, c.step, c.range);
        EXPECT_EQ(c.after, value) << c.before << " key " << int(c.key) << " step " << c.step;
    }
}

// EditClamped moves the value by one and never wraps: going down it stops at 0, and going up it
// stops at CONTRAST_MAX, which the cases show with 57 no longer rising.
TEST_F(Editors, ClampedValueStopsAtItsEnds) {
    struct Case {
        uint8_t before, key, after;
    };
    const Case cases[] = {
        {37, keyClockwise, 38}, {37, keyF1, 38}, {57, keyClockwise, 57},   {57, keyF1, 57},
        {1, keyF2, 0},          {0, keyF2, 0},   {0, keyAntiClockwise, 0}, {20, keyPush, 20},
    };
    for (const auto& c : cases) {
        uint8_t value = c.before;
        EditClamped(c.key, value, CONTRAST_MAX);
        EXPECT_EQ(c.after, value) << int(c.before) << " key " << int(c.key);
    }
}

// Digits run from 0 to limit inclusive: increasing past limit wraps to 0, and decreasing from 0
// wraps to limit. A digit already above limit goes to 0 on an increase but only down by one on a
// decrease, so 7 becomes 6.
TEST_F(Editors, DigitsWrapWithinTheirLimit) {
    struct Case {
        uint8_t before, key, limit, after;
    };
    const Case cases[] = {
        {4, keyClockwise, 9, 5},
        {9, keyF1, 9, 0},
        {0, keyF2, 9, 9},
        {3, keyF2, 9, 2},
        {5, keyClockwise, 5, 0},
        {4, keyClockwise, 5, 5},
        {0, keyAntiClockwise, 5, 5},
        // Loaded above the limit (a decimal fraction seen in minutes mode).
        {7, keyClockwise, 5, 0},
        {7, keyAntiClockwise, 5, 6},
        {3, keyPush, 9, 3},
    };
    for (const auto& c : cases) {
        uint8_t digit = c.before;
        EditDigit(c.key, digit, c.limit);
        EXPECT_EQ(c.after, digit) << int(c.before) << " key " << int(c.key) << " limit "
                                  << int(c.limit);
    }
}

// DigitEntryKey edits EditDigits[Cursor] with the value keys, and push moves Cursor on until the
// given last index, where it reports completed and leaves Cursor. Trace from digits at 0: F2 makes
// digit 0 a 9, two clockwise turns make digit 1 a 2, digit 2 stays 0, and F1 makes digit 3 a 1, so
// the four compose to 9201.
TEST_F(Editors, DigitEntryEditsTheCursorDigitAndCompletesOnTheLast) {
    struct Step {
        uint8_t key;
        DigitStep result;
        uint8_t cursor;
    };
    const Step steps[] = {
        {keyF2, DigitStep::changed, 0},        {keyPush, DigitStep::next, 1},
        {keyClockwise, DigitStep::changed, 1}, {keyClockwise, DigitStep::changed, 1},
        {keyNone, DigitStep::none, 1},         {keyPush, DigitStep::next, 2},
        {keyPush, DigitStep::next, 3},         {keyF1, DigitStep::changed, 3},
        {keyPush, DigitStep::completed, 3},  // the screen decides where to go from here
    };
    State.Cursor = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(step.result, DigitEntryKey(step.key, 3)) << int(step.key);
        EXPECT_EQ(step.cursor, State.Cursor);
    }
    EXPECT_EQ(9201u, ComposeEditDigits(0, 4));
}

TEST_F(Editors, DigitEntryHonoursTheLimitAndIgnoresACursorPastTheLastDigit) {
    State.Cursor = 4;
    State.EditDigits[4] = 5;
    // The optional third argument is the digit's limit: with 5, digit 4 at 5 wraps to 0 on a
    // clockwise turn.
    EXPECT_EQ(DigitStep::changed, DigitEntryKey(keyClockwise, 5, 5));
    EXPECT_EQ(0, State.EditDigits[4]);

    // A cursor past the last index makes every key do nothing, leaving Cursor and the digits
    // untouched.
    State.Cursor = 6;
    EXPECT_EQ(DigitStep::none, DigitEntryKey(keyPush, 5));
    EXPECT_EQ(DigitStep::none, DigitEntryKey(keyClockwise, 5));
    EXPECT_EQ(6, State.Cursor);
    State.Cursor = 3;
    EXPECT_EQ(DigitStep::none, DigitEntryKey(keyClockwise, 2));
    EXPECT_EQ(0, State.EditDigits[3]);
}

// ComposeEditDigits(first, count) reads count digits from first as a decimal number. The digits
// {1, 2, 0, 5} from index 2 give 1205, the leading zeros from index 0 give 12, and a count of 0
// gives 0.
TEST_F(Editors, ComposeReadsMostSignificantFirst) {
    const uint8_t digits[EDIT_DIGIT_COUNT] = {0, 0, 1, 2, 0, 5};
    std::copy(std::begin(digits), std::end(digits), State.EditDigits);
    EXPECT_EQ(12u, ComposeEditDigits(0, 4));
    EXPECT_EQ(5u, ComposeEditDigits(4, 2));
    EXPECT_EQ(1205u, ComposeEditDigits(2, 4));
    EXPECT_EQ(0u, ComposeEditDigits(0, 0));
}

// Leading zeros; a value too large for its digits loads as all nines, never with its top digit cut
// off (10000 in four digits would read 1000, or 0000); digits past the sixth do not exist.
TEST_F(Editors, LoadWritesTheDigitsMostSignificantFirst) {
    struct Case {
        uint8_t first, count;
        uint32_t value;
        std::vector<uint8_t> digits;
    };
    // Every digit is filled with 7 first so the cases show which digits Load leaves alone. A start
    // of 4 with a count of 4 writes only indices 4 and 5, where 123 is too large for two digits
    // and loads as 99; a start of 6 or a count of 0 writes nothing.
    const Case cases[] = {
        {0, 4, 12, {0, 0, 1, 2, 7, 7}},     {4, 2, 5, {7, 7, 7, 7, 0, 5}},
        {0, 4, 9999, {9, 9, 9, 9, 7, 7}},   {0, 4, 10000, {9, 9, 9, 9, 7, 7}},
        {0, 3, 999, {9, 9, 9, 7, 7, 7}},    {0, 3, 1000, {9, 9, 9, 7, 7, 7}},
        {0, 6, 123456, {1, 2, 3, 4, 5, 6}}, {0, 6, UINT32_MAX, {9, 9, 9, 9, 9, 9}},
        {4, 4, 123, {7, 7, 7, 7, 9, 9}},    {2, 0, 5, {7, 7, 7, 7, 7, 7}},
        {6, 2, 12, {7, 7, 7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        std::fill(std::begin(State.EditDigits), std::end(State.EditDigits), 7);
        LoadEditDigits(c.first, c.count, c.value);
        EXPECT_EQ(c.digits,
                  std::vector<uint8_t>(std::begin(State.EditDigits), std::end(State.EditDigits)))
            << int(c.first) << " " << int(c.count) << " " << c.value;
    }
}

// Each value that fits in three digits survives a load at index 1 followed by a compose of the
// same span.
TEST_F(Editors, LoadThenComposeGivesTheValueBack) {
    for (uint32_t value : {0u, 7u, 120u, 999u}) {
        LoadEditDigits(1, 3, value);
        EXPECT_EQ(value, ComposeEditDigits(1, 3));
    }
}

}  // namespace
