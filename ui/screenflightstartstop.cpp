// START / STOP FLIGHT: the manual flight switch, confirmed with F1.
#include "core/flightclock.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/confirmation.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

// Decided from InFlight when the key is handled: the same value the screen has just drawn.
void StartOrStopFlight() {
    if (State.InFlight == 0)
        StartFlight();
    else
        EndFlight();
    GoTo(ScreenMain);
}

}  // namespace

void ScreenFlightStartStop() {
    const bool inFlight = State.InFlight != 0;
    LcdIcon(iconQuestion);
    LcdText8CentredConst(82, 10, inFlight ? "STOP" : "START", doubleHeight, normal);
    LcdText8CentredConst(82, 30, "FLIGHT", doubleHeight, normal);
    ConfirmationScreen(inFlight ? " STOP " : " START ", StartOrStopFlight, ScreenMain);
}
