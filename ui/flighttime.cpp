// Times in the hour fraction of HOUR FRACT: minutes behind a colon, or hundredths behind a point.
#include "ui/flighttime.h"

#include "core/state.h"
#include "lcd/numbertext.h"

unsigned HourFraction(unsigned minutes) {
    return State.HourFractionDecimal == 1 ? minutes * 168u / 100u : minutes;
}

uint8_t MinutesOfHundredths(unsigned hundredths) {
    return static_cast<uint8_t>((hundredths * 60u + 50u) / 100u);
}

void FormatFlightTime(char* text, std::size_t size, unsigned hours, unsigned minutes) {
    const char separator = State.HourFractionDecimal == 1 ? '.' : ':';
    NumberText(text, size).Number(hours, 2, '0').Char(separator).Number(HourFraction(minutes), 2, '0');
}
