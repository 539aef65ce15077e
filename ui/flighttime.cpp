// The flight time's two forms: minutes, or hundredths of an hour by the instrument's 168/100.
#include "ui/flighttime.h"

#include <cstdio>

#include "core/state.h"

void FormatFlightTime(char* text, std::size_t size, unsigned hours, unsigned minutes) {
    if (State.HourFractionDecimal == 1)
        std::snprintf(text, size, "%02u.%02u", hours, minutes * 168u / 100u);
    else
        std::snprintf(text, size, "%02u:%02u", hours, minutes);
}
