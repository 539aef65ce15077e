// The bar graph's column arithmetic. Holding BarScale in single precision is what makes the end
// mark fall on column 113 for some settings and 112 for others.
#include "ui/barscale.h"

float RpmBarScale(int32_t scaleRpm) {
    return static_cast<float>(static_cast<long double>(scaleRpm) * BAR_K);
}

PercentScale PercentBarScale(int32_t fullScaleRpm) {
    const float full = static_cast<float>(fullScaleRpm);
    const float span = full * 1.25f;
    return {span, static_cast<float>(BAR_K * static_cast<long double>(span)),
            static_cast<int32_t>(span)};
}

int32_t BarColumn(long double value, float barScale) {
    return static_cast<int32_t>(value / static_cast<long double>(barScale));
}

int32_t ReadingColumn(uint32_t rpm, uint32_t top, float barScale) {
    return rpm > top ? BAR_LAST_COLUMN : BarColumn(rpm, barScale);
}
