// START / STOP FLIGHT: the manual flight switch, confirmed with F1.
#include "core/flightclock.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

// Decided from InFlight when the key is handled: the same value the screen has just drawn.
void StartOrStopFlight() {
    if (State.InFlight == 0)
        StartFlight();
    else
        EndFlight();
    State.CurrentScreen = ScreenMain;
}

void FlightStartStopKey(uint8_t key) {
    ConfirmationKey(key, StartOrStopFlight, ScreenMain);
}

}  // namespace

void ScreenFlightStartStop() {
    LcdIcon(iconQuestion);
    if (State.InFlight == 0) {
        LcdText8CentredConst(82, 10, "START", 1, 0);
        LcdText8CentredConst(82, 30, "FLIGHT", 1, 0);
        LcdText8Const(0, 56, " START ", 0, 1);
    } else {
        LcdText8CentredConst(82, 10, "STOP", 1, 0);
        LcdText8CentredConst(82, 30, "FLIGHT", 1, 0);
        LcdText8Const(0, 56, " STOP ", 0, 1);
    }
    HandlePendingKey(FlightStartStopKey);
}
