// Digit entry shared by the time and code screens.
#include "ui/digitentry.h"

#include "core/state.h"
#include "ui/keys.h"

bool DigitEntryKey(uint8_t key, uint8_t lastDigit, uint8_t limit) {
    if (State.Cursor > lastDigit || State.Cursor >= EDIT_DIGIT_COUNT) return false;
    if (key != keyPush) {
        EditDigit(key, State.EditDigits[State.Cursor], limit);
        return false;
    }
    if (State.Cursor == lastDigit) return true;
    ++State.Cursor;
    return false;
}

uint32_t ComposeEditDigits(uint8_t first, uint8_t count) {
    uint32_t number = 0;
    for (uint8_t i = first; i < first + count && i < EDIT_DIGIT_COUNT; ++i)
        number = number * 10 + State.EditDigits[i];
    return number;
}
