// The peak of MAX RPM in percent of FullScaleRpm, to one decimal, in integers.
#pragma once
#include <cstdint>

// MaxRpm x 100 / FullScaleRpm in tenths of a percent, rounded as the instrument shows it: its
// extended-precision quotient, handed on as a double, printed with one decimal. FullScaleRpm is
// 1000 ... 2^31 - 1 (its settings are 1000 ... 100000); MaxRpm any 32-bit value.
uint32_t PeakPercentTenths(uint32_t maxRpm, uint32_t fullScaleRpm);
