// The main display's picture: flight and Hobbs times, the big readout, the bar graph of the mode.
#include "ui/maindisplay.h"

#include "core/state.h"
#include "lcd/numbertext.h"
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
    NumberText(hobbs)
        .Number(State.HobbsHours, 4, '0')
        .Char(separator)
        .Number(HourFraction(State.HobbsMinutes), 2, '0');
    LcdText8(0, 0, flight, single, normal);
    LcdText8(59, 0, hobbs, single, normal);
}

// LcdBigText skips spaces, so the digits stay right-aligned in their fixed cells.
void DrawReadout() {
    char text[TEXT_BUFFER_SIZE];
    if (State.DisplayPercent == 0) {
        const uint32_t rpm = State.Rpm > READOUT_MAX ? READOUT_MAX : State.Rpm;
        NumberText(text).Number(rpm, 5);
        LcdBigText(2, 8, text);
    } else {
        const uint32_t percent = State.Rpm * 100u / State.FullScaleRpm;
        NumberText(text).Number(percent, 3).Char('%');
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
