// Columns of the bar graph: BarScale (RPM per column) in single precision, quotients in extended.
#pragma once
#include <cstdint>
#include <limits>

// 1/113 with the 64-bit mantissa of x86-64 long double: 113 columns between the frame's edges.
constexpr long double BAR_K = 1.0L / 113;
// The columns the instrument draws depend on that mantissa; another long double would move them.
static_assert(std::numeric_limits<long double>::digits == 64, "needs the 64-bit extended format");
constexpr int32_t BAR_LAST_COLUMN = 113;

// RPM mode: ScaleRpm x K formed in extended precision, then rounded to single.
float RpmBarScale(int32_t scaleRpm);

// Percent mode: the 125 % span of FullScaleRpm, in single precision, and the BarScale from it.
struct PercentScale {
    float span;      // S = F x 1.25, F being FullScaleRpm in single precision
    float barScale;  // K x S formed in extended precision, then rounded to single
    int32_t top;     // L: S truncated, the RPM at the right edge of the frame
};
PercentScale PercentBarScale(int32_t fullScaleRpm);

// x(v): v (any 32-bit value, converted exactly) divided by the widened BarScale in extended
// precision, truncated toward zero.
int32_t BarColumn(long double value, float barScale);

// The column of an RPM reading: the right edge (113) once it is above the scale's top.
int32_t ReadingColumn(uint32_t rpm, uint32_t top, float barScale);
