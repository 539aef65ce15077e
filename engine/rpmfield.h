// The "Engine RPM" field beside the pulse slider: the RPM the slider's pulses give at the engine
// sensor's 6.00 pulses per revolution, a typed RPM read back as the nearest whole pulse count, and
// the steps of the keys and the - and + buttons. The window and the page both use these rules;
// everything stays within the slider's 0 ... SLIDER_MAX.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/instrument.h"

// The slider counts pulses per 500 ms: two windows a second, sixty seconds a minute, over the
// sensor's pulses per revolution.
constexpr uint32_t SENSOR_PULSES_PER_REV = 6;
constexpr uint32_t RPM_PER_PULSE = 2 * 60 / SENSOR_PULSES_PER_REV;
static_assert(RPM_PER_PULSE * SENSOR_PULSES_PER_REV == 2 * 60, "a whole RPM per pulse");
constexpr uint32_t RPM_FIELD_MAX = SLIDER_MAX * RPM_PER_PULSE;

// The slider's steps: the arrow keys and the - and + buttons move it by one pulse, Page Up and
// Page Down by a hundred.
constexpr int32_t PULSE_STEP = 1;
constexpr int32_t PULSE_PAGE_STEP = 100;

constexpr uint32_t RpmOfPulses(uint32_t pulses) {
    return pulses * RPM_PER_PULSE;
}

// The nearest whole pulse count, halves up, kept within the slider; written so that no RPM a
// uint32_t holds overflows on the way.
constexpr uint32_t PulsesOfRpm(uint32_t rpm) {
    const uint32_t pulses =
        rpm / RPM_PER_PULSE + (rpm % RPM_PER_PULSE >= RPM_PER_PULSE / 2 ? 1 : 0);
    return pulses < SLIDER_MAX ? pulses : SLIDER_MAX;
}

// `pulses` moved by `steps` (negative: down), stopping at either end of the slider.
constexpr uint32_t SteppedPulses(uint32_t pulses, int32_t steps) {
    const int64_t moved = static_cast<int64_t>(pulses) + steps;
    return moved < 0 ? 0 : moved > SLIDER_MAX ? SLIDER_MAX : static_cast<uint32_t>(moved);
}

// What became of a typed RPM: taken as it is, clamped to an end of the range (and said), or
// refused (and said), the slider left where it was.
enum class RpmTyped : uint8_t {
    taken,
    clampedToZero,  // below 0
    clampedToMax,   // above RPM_FIELD_MAX
    empty,
    notANumber,
    decimals,
};

struct RpmEntry {
    RpmTyped how;
    uint32_t pulses;  // where the slider goes; 0 when refused
    constexpr bool Refused() const {
        return how == RpmTyped::empty || how == RpmTyped::notANumber || how == RpmTyped::decimals;
    }
};

// Reads the field's text: spaces around it are let be, a sign may lead, and the digits may be as
// many as the user likes (they are counted without overflow). Decimals, a thousands separator or
// anything else is refused.
RpmEntry ReadTypedRpm(const char* text, std::size_t length);

// What the status bar says of it; "" when it was taken as it is.
constexpr std::size_t RPM_MESSAGE_SIZE = 96;
void RpmMessageText(RpmTyped how, char (&text)[RPM_MESSAGE_SIZE]);
