// RPM measurement from the pulse input, peak hold and the alarm flags.
#pragma once

// Samples the pulse input, computes Rpm, raises MaxRpm, sets or clears the alarm flags.
void UpdateMeasurement();
// PeriodConstant from PulsesPerRev100, in signed 32-bit steps.
void ComputePeriodConstant();
// MaxRpm = Rpm, then StoreMaxRpm.
void ResetMaxRpm();
