// The main display's picture: flight and Hobbs times, the big readout, the bar graph of the mode.
#include "ui/maindisplay.h"

#include <cstdio>

#include "core/state.h"
#include "lcd/text.h"
#include "ui/barparts.h"

namespace {

constexpr uint32_t READOUT_MAX = 99999;

// In decimal mode the flight minutes become hundredths by 168/100 (30 min read 50, 59 read 99);
// the Hobbs minutes are printed as they stand.
void DrawTopLine() {
    char flight[TEXT_BUFFER_SIZE];
    char hobbs[TEXT_BUFFER_SIZE];
    const int hours = State.FlightHours;
    const unsigned hobbsHours = State.HobbsHours;
    const int hobbsMinutes = State.HobbsMinutes;
    if (State.HourFractionDecimal == 1) {
        const int hundredths = static_cast<int>(State.FlightMinutes * 168u / 100u);
        std::snprintf(flight, sizeof flight, "%02d.%02d", hours, hundredths);
        std::snprintf(hobbs, sizeof hobbs, "%04u.%02d", hobbsHours, hobbsMinutes);
    } else {
        std::snprintf(flight, sizeof flight, "%02d:%02d", hours, int{State.FlightMinutes});
        std::snprintf(hobbs, sizeof hobbs, "%04u:%02d", hobbsHours, hobbsMinutes);
    }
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
