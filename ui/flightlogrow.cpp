// The flight log row: entry number and flight time in the minutes or hundredths of the Hobbs mode.
#include "ui/flightlogrow.h"

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/flighttime.h"

// The time reads as on the main display (30 min read 50 in decimal mode). An index past the log
// draws nothing.
void DrawFlightLogRow(uint8_t index, uint8_t baseY, uint8_t firstIndex) {
    if (index >= FLIGHT_LOG_ENTRIES) return;
    const uint8_t hours = State.FlightLogHours[index];
    char time[16] = "-----";
    if (hours <= FLIGHT_HOURS_MAX)
        FormatFlightTime(time, sizeof time, hours, State.FlightLogMinutes[index]);
    char text[TEXT_BUFFER_SIZE];
    NumberText(text).Number(index + 1u).Text(": ").Text(time);
    DrawRowText(0, static_cast<uint8_t>((index - firstIndex) * 8 + baseY), text, normal);
}
