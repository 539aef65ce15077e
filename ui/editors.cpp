// Value editors: every edited value wraps to the other end of its range or stops at its ends.
#include "ui/editors.h"

#include "ui/keys.h"

void ToggleFlag(uint8_t& flag) {
    flag = flag == 0 ? 1 : 0;
}

void EditToggle(uint8_t key, uint8_t& flag) {
    if (IsTurnOrArrowKey(key)) ToggleFlag(flag);
}

// The arithmetic is 32-bit and read back as signed, so 5 - 10 is -5 and below 1, not a huge value.
void EditStepped(uint8_t key, uint32_t& value, int32_t step, StepRange range) {
    if (IsIncreaseKey(key)) {
        const int32_t sum = static_cast<int32_t>(value + static_cast<uint32_t>(step));
        value = static_cast<uint32_t>(sum > range.high ? range.low : sum);
    } else if (IsDecreaseKey(key)) {
        const int32_t difference = static_cast<int32_t>(value - static_cast<uint32_t>(step));
        value = static_cast<uint32_t>(difference < range.low ? range.high : difference);
    }
}

void EditClamped(uint8_t key, uint8_t& value, uint8_t high) {
    if (IsIncreaseKey(key) && value < high)
        ++value;
    else if (IsDecreaseKey(key) && value > 0)
        --value;
}

void EditDigit(uint8_t key, uint8_t& digit, uint8_t limit) {
    if (IsIncreaseKey(key))
        digit = digit >= limit ? 0 : digit + 1;
    else if (IsDecreaseKey(key))
        digit = digit == 0 ? limit : digit - 1;
}
