// The settings' limits: the values the setting screens let each setting take.
#pragma once
#include <cstdint>

// Both ends of a stepped setting; the sums and differences are compared as signed 32-bit numbers.
struct StepRange {
    int32_t low;
    int32_t high;
};

// ScaleRpm, FullScaleRpm, AlarmRpm.
constexpr StepRange rangeRpmSetup{1000, 100000};
// HobbsRpm, TakeoffRpm: the top is 99500, not 100000.
constexpr StepRange rangeRpmThreshold{1000, 99500};
// PulsesPerRev100, stepped by KeyStep.
constexpr StepRange rangePulsesPerRev{1, 50000};
// The LCD's contrast steps, 0 ... CONTRAST_MAX.
constexpr uint8_t CONTRAST_MAX = 57;

// Factory settings that other parts show as well: the contrast the panel starts at, and the PUL/REV
// the slider's example is worked out at before the first "ON".
constexpr uint8_t FACTORY_CONTRAST = 37;
constexpr uint32_t FACTORY_PULSES_PER_REV100 = 600;
// KeyStep, PulsesPerRev100's step per key: one hundredth, or ten with KeyFast checked.
constexpr uint8_t KEY_STEP_SINGLE = 1;
constexpr uint8_t KEY_STEP_FAST = 10;
