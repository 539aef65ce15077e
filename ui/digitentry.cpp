// Digit entry shared by the time and code screens.
#include "ui/digitentry.h"

#include "core/state.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/keys.h"

// Stops at whichever is shorter, columns or EDIT_DIGIT_COUNT. A Cursor outside the drawn range
// inverts no digit.
void DrawEditDigits(std::span<const uint8_t> columns, uint8_t y) {
    for (uint8_t i = 0; i < columns.size() && i < EDIT_DIGIT_COUNT; ++i) {
        char digit[TEXT_BUFFER_SIZE];
        NumberText(digit).Number(State.EditDigits[i]);
        LcdText8(columns[i], y, digit, doubleHeight, State.Cursor == i ? inverse : normal);
    }
}

// The Cursor checks come first, so EditDigits is indexed only within range and a Cursor beyond
// lastDigit changes nothing.
DigitStep DigitEntryKey(uint8_t key, uint8_t lastDigit, uint8_t limit) {
    if (key == keyNone || State.Cursor > lastDigit || State.Cursor >= EDIT_DIGIT_COUNT)
        return DigitStep::none;
    // Every key except keyPush goes to EditDigit, which alters the digit only for increase and
    // decrease keys.
    if (key != keyPush) {
        EditDigit(key, State.EditDigits[State.Cursor], limit);
        return DigitStep::changed;
    }
    // Completion leaves Cursor on the last digit.
    if (State.Cursor == lastDigit) return DigitStep::completed;
    ++State.Cursor;
    return DigitStep::next;
}

// Example: EditDigits 1, 2, 3, 4 with first 0 and count 4 gives 1234. Positions past the array are
// not read.
uint32_t ComposeEditDigits(uint8_t first, uint8_t count) {
    uint32_t number = 0;
    for (uint8_t i = first; i < first + count && i < EDIT_DIGIT_COUNT; ++i)
        number = number * 10 + State.EditDigits[i];
    return number;
}

// Digits past the end of EditDigits do not exist: the value is held to the digits that do.
void LoadEditDigits(uint8_t first, uint8_t count, uint32_t value) {
    if (first >= EDIT_DIGIT_COUNT) return;
    // Example: first 2 with 4 digits in EditDigits cuts count to 2.
    if (count > EDIT_DIGIT_COUNT - first) count = static_cast<uint8_t>(EDIT_DIGIT_COUNT - first);
    uint32_t largest = 0;
    // Example: count 2 makes largest 99, so a value of 345 loads as 9, 9.
    for (uint8_t i = 0; i < count; ++i) largest = largest * 10 + DIGIT_MAX;
    if (value > largest) value = largest;
    // Fills from the least significant position, writing leading zeros: value 7 over 3 digits
    // gives 0, 0, 7.
    for (uint8_t i = count; i > 0; --i, value /= 10)
        State.EditDigits[first + i - 1] = static_cast<uint8_t>(value % 10);
}
