// The engine sensor's pulse input: the slider's pulses per window, and the period between them.
#pragma once
#include <cstdint>

// The period of `pulses` pulses spread over one 500 ms window, in the period constant's unit of
// 32 us (15625 of them in the half second), rounded; 0 when no pulse came. Both readings thus give
// the same RPM within that grain: 2250 pulses read 45000 RPM by count and 44642 by period.
constexpr uint32_t PulsePeriodOf(uint32_t pulses) {
    constexpr uint32_t HALF_WINDOW_IN_GRAINS = 31250;  // twice 15625: the halves make it round
    return pulses == 0 ? 0 : (HALF_WINDOW_IN_GRAINS + pulses) / (2 * pulses);
}

// The longest period the input gives: one pulse in the window.
constexpr uint32_t PULSE_PERIOD_MAX = PulsePeriodOf(1);

// The slider's caption back as a new window shows it, the position of the attached front end's
// slider ("0" with none); for program start.
void ResetSliderCaption();
