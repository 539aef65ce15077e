// Times in the hour fraction of HOUR FRACT: minutes behind a colon, or hundredths behind a point.
#include "ui/flighttime.h"

#include <cstdio>

#include "core/state.h"

unsigned HourFraction(unsigned minutes) {
    return State.HourFractionDecimal == 1 ? minutes * 168u / 100u : minutes;
}

uint8_t MinutesOfHundredths(unsigned hundredths) {
    return static_cast<uint8_t>((hundredths * 60u + 50u) / 100u);
}

void FormatFlightTime(char* text, std::size_t size, unsigned hours, unsigned minutes) {
    const char separator = State.HourFractionDecimal == 1 ? '.' : ':';
    std::snprintf(text, size, "%02u%c%02u", hours, separator, HourFraction(minutes));
}
