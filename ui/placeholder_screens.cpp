// PLACEHOLDER until the screens are written: they draw nothing and consume the key.
#include "core/hooks.h"
#include "core/state.h"
#include "ui/screens.h"
void ScreenMain() { State.PendingKey = 0; }
void ScreenMaxRpm() { State.PendingKey = 0; }
void ScreenFlightStartStop() { State.PendingKey = 0; }
void ScreenMainMenu() { State.PendingKey = 0; }
void ScreenContrast() { State.PendingKey = 0; }
void ScreenDone() { State.PendingKey = 0; }
void IdleReturn() {
    if (State.IdleSeconds == 0 && State.CurrentScreen != ScreenMain) {
        State.IdleSeconds = 30;
        StoreSettings();
        State.CurrentScreen = ScreenMain;
    }
}
const char* ScreenName(Screen screen) { return screen == ScreenMain ? "ScreenMain" : nullptr; }
