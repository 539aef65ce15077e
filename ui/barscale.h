// Columns of the bar graph: BarScale (RPM per column) as a single-precision number, in integers.
#pragma once
#include <cstdint>

constexpr int32_t BAR_LAST_COLUMN = 113;

// BarScale is a single-precision number: mantissa / 2^fractionBits, the mantissa 24 bits wide
// (2^23 ... 2^24 - 1), as a float holds it. Kept as integers, so every column comes out the same
// on every processor, whatever its floating-point formats.
struct BarScale {
    uint32_t mantissa;
    uint8_t fractionBits;
};

// RPM mode: ScaleRpm x K, K being 1/113 to a 64-bit mantissa, the product rounded to a 64-bit
// mantissa and then to single precision, nearest-even both times. ScaleRpm is 1 ... 2^30 (its
// settings are 1000 ... 100000).
BarScale RpmBarScale(uint32_t scaleRpm);

// Percent mode: the 125 % span S = F x 1.25 of FullScaleRpm (exact in single precision for
// FullScaleRpm up to 2^24 / 5, which covers its settings, 1000 ... 100000), and K x S rounded as
// in RPM mode.
struct PercentScale {
    BarScale barScale;
    int32_t top;  // L: S truncated, the RPM at the right edge of the frame
};
PercentScale PercentBarScale(int32_t fullScaleRpm);

// x(v): v divided by BarScale, truncated toward zero. The same column as an extended-precision
// quotient would give, for every |v| < 2^32 (see barscale.cpp).
int32_t BarColumn(int64_t value, BarScale barScale);

// The column of an RPM reading: the right edge (113) once it is above the scale's top.
int32_t ReadingColumn(uint32_t rpm, uint32_t top, BarScale barScale);
