// The home screen: the main display, and the keys that lead from it to every other screen.
#include "core/state.h"
#include "ui/dispatch.h"
#include "ui/maindisplay.h"
#include "ui/screens.h"

namespace {

// The main display does not follow the common key rule: its keys open screens, and while an
// alarm is unacknowledged the first key only acknowledges it.
void MainKey(uint8_t key) {
    if (key == keyNone) return;
    if (State.AlarmActive == 1 && State.AlarmAcknowledged == 0) {
        State.AlarmAcknowledged = 1;
        return;
    }
    switch (key) {
    case keyPush:
        GoToLine(ScreenMainMenu, 0);
        break;
    case keyClockwise:
    case keyAntiClockwise:
        GoTo(ScreenMaxRpm);
        break;
    case keyF1:
        // With automatic detection flights are not started by hand.
        if (State.FlightAutoDetect == 0) GoTo(ScreenFlightStartStop);
        break;
    case keyF2:
        OpenReturning(ScreenContrast, ScreenMain, 0);
        break;
    }
}

}  // namespace

void ScreenMain() {
    DrawMainDisplay();
    MainKey(TakeKey());
}
