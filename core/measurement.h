// RPM measurement from the pulse input, peak hold and the alarm flags.
#pragma once
#include <cstdint>

// Samples the pulse input, computes Rpm, raises MaxRpm, sets or clears the alarm flags.
void UpdateMeasurement();
// The period constant of a PulsesPerRev100 setting (1 ... 50000), in signed 32-bit steps.
uint32_t PeriodConstantFor(uint32_t pulsesPerRev100);
// PeriodConstant from PulsesPerRev100.
void ComputePeriodConstant();
// MaxRpm = Rpm, then StoreMaxRpm.
void ResetMaxRpm();
