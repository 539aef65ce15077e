// The value editors: toggles, stepped settings that wrap round, clamped values and digits.
#pragma once
#include <cstdint>

// Both ends of a stepped setting; the sums and differences are compared as signed 32-bit numbers.
struct StepRange {
    int32_t low;
    int32_t high;
};

constexpr int32_t RPM_EDIT_STEP = 500;
// ScaleRpm, FullScaleRpm, AlarmRpm.
constexpr StepRange rangeRpmSetup{1000, 100000};
// HobbsRpm, TakeoffRpm: the top is 99500, not 100000.
constexpr StepRange rangeRpmThreshold{1000, 99500};
// PulsesPerRev100, stepped by KeyStep.
constexpr StepRange rangePulsesPerRev{1, 50000};
constexpr uint8_t CONTRAST_MAX = 57;
constexpr uint8_t DIGIT_MAX = 9;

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
