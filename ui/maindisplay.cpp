// The main display's picture: flight and Hobbs times, the big readout, the bar graph of the mode.
#include "ui/maindisplay.h"

#include <cstdio>

#include "core/state.h"
#include "lcd/text.h"
#include "ui/barparts.h"
#include "ui/flighttime.h"

namespace {

constexpr uint32_t READOUT_MAX = 99999;

// In decimal mode both the flight and the Hobbs minutes become hundredths of an hour, behind a
// point in place of the colon.
void DrawTopLine() {
    char flight[TEXT_BUFFER_SIZE];
    char hobbs[TEXT_BUFFER_SIZE];
    FormatFlightTime(flight, sizeof flight, State.FlightHours, State.FlightMinutes);
    const char separator = State.HourFractionDecimal == 1 ? '.' : ':';
    std::snprintf(hobbs, sizeof hobbs, "%04u%c%02u", unsigned{State.HobbsHours}, separator,
                  HourFraction(State.HobbsMinutes));
    LcdText8(0, 0, flight, single, normal);
    LcdText8(59, 0, hobbs, single, normal);
}

// LcdBigText skips spaces, so the digits stay right-aligned in their fixed cells.
void DrawReadout() {
    char text[TEXT_BUFFER_SIZE];
    if (State.DisplayPercent == 0) {
        const uint32_t rpm = State.Rpm > READOUT_MAX ? READOUT_MAX : State.Rpm;
        std::snprintf(text, sizeof text, "%5ld", static_cast<long>(rpm));
        LcdBigText(2, 8, text);
    } else {
        const uint32_t percent = State.Rpm * 100u / State.FullScaleRpm;
        std::snprintf(text, sizeof text, "%3ld%%", static_cast<long>(percent));
        LcdBigText(6, 8, text);
    }
}

}  // namespace

void DrawMainDisplay() {
    DrawTopLine();
    if (!AlarmBlinkOff()) DrawReadout();
    if (State.DisplayPercent == 0)
        DrawRpmBar();
    else
        DrawPercentBar();
}
