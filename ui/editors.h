// The value editors: toggles, stepped settings that wrap round, clamped values and digits.
#pragma once
#include <cstdint>

#include "core/settings.h"
#include "core/state.h"

constexpr int32_t RPM_EDIT_STEP = 500;

// 0 becomes 1, any other value 0: also the rule for Editing on keyPush.
void ToggleFlag(uint8_t& flag);
// A two-valued setting flips on each of the four turning and arrow keys.
void EditToggle(uint8_t key, uint8_t& flag);
// Increase adds step, wrapping to range.low past the top; decrease subtracts, wrapping to
// range.high below the bottom.
void EditStepped(uint8_t key, uint32_t& value, int32_t step, StepRange range);
// One up or down, stopping at 0 and at high.
void EditClamped(uint8_t key, uint8_t& value, uint8_t high);
// A digit 0 ... limit: limit or more becomes 0 going up, 0 becomes limit going down.
void EditDigit(uint8_t key, uint8_t& digit, uint8_t limit = DIGIT_MAX);
