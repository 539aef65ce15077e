// RPM measurement from the pulse input, peak hold and the alarm flags.
#pragma once
#include <cstdint>

// The highest reading: every RPM above it reads as this.
constexpr uint32_t RPM_LIMIT = 100000;
// The most pulses the input counts in one 500 ms window.
constexpr uint32_t PULSES_PER_WINDOW_MAX = 20000;

// The period of `pulses` pulses spread over one 500 ms window, in the period constant's unit of
// 32 us (15625 of them in the half second), rounded; 0 when no pulse came. Both readings thus give
// the same RPM within that grain: 2250 pulses read 45000 RPM by count and 44642 by period.
constexpr uint32_t PulsePeriodOf(uint32_t pulses) {
    constexpr uint32_t HALF_WINDOW_IN_GRAINS = 31250;  // twice 15625: the halves make it round
    return pulses == 0 ? 0 : (HALF_WINDOW_IN_GRAINS + pulses) / (2 * pulses);
}

// The longest period the input gives: one pulse in the window.
constexpr uint32_t PULSE_PERIOD_MAX = PulsePeriodOf(1);

// The RPM a 500 ms window's pulses give by count, before the RPM_LIMIT clamp: 12000 = 60 s x 2
// windows per second x 100 for the hundredths of PulsesPerRev100, in unsigned 32-bit arithmetic.
constexpr uint32_t PulseCountRpmOf(uint32_t pulses, uint32_t pulsesPerRev100) {
    return (pulses * 12000u) / pulsesPerRev100;
}

// Samples the pulse input, computes Rpm, raises MaxRpm, sets or clears the alarm flags.
void UpdateMeasurement();
// The period constant of a PulsesPerRev100 setting (1 ... 50000), in signed 32-bit steps.
constexpr uint32_t PeriodConstantFor(uint32_t pulsesPerRev100) {
    const int32_t perRev = static_cast<int32_t>(pulsesPerRev100);
    return static_cast<uint32_t>(((600000 / perRev) / 10) * 3125);
}
// PeriodConstant from PulsesPerRev100.
void ComputePeriodConstant();
// MaxRpm = Rpm, then StoreMaxRpm.
void ResetMaxRpm();
