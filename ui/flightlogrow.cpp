// The flight log row: entry number and flight time in the minutes or hundredths of the Hobbs mode.
#include "ui/flightlogrow.h"

#include <cstdio>

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/text.h"

namespace {
constexpr uint8_t HOURS_TOP = 99;  // above it the entry is empty
}

// In decimal mode the minutes become hundredths by 168/100, as on the main display (30 min read
// 50). An index past the log draws nothing.
void DrawFlightLogRow(uint8_t index, uint8_t baseY, uint8_t firstIndex) {
    if (index >= FLIGHT_LOG_ENTRIES) return;
    const int number = index + 1;
    const int hours = State.FlightLogHours[index];
    const unsigned minutes = State.FlightLogMinutes[index];
    char text[TEXT_BUFFER_SIZE];
    if (hours > HOURS_TOP)
        std::snprintf(text, sizeof text, "%d: -----", number);
    else if (State.HourFractionDecimal == 1)
        std::snprintf(text, sizeof text, "%d: %02d.%02u", number, hours, minutes * 168u / 100u);
    else
        std::snprintf(text, sizeof text, "%d: %02d:%02u", number, hours, minutes);
    DrawRowText(0, static_cast<uint8_t>((index - firstIndex) * 8 + baseY), text, normal);
}
