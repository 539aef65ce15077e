// The idle return, run by the main loop before the screen: 30 instrument seconds without a key.
#include "core/hooks.h"
#include "core/state.h"
#include "ui/screens.h"

// Only the screen changes: Cursor, Editing, ReturnScreen, EditDigits and PendingKey stay, and the
// screen's own leaving steps are skipped, so an unfinished entry stores nothing.
void IdleReturn() {
    if (State.IdleSeconds != 0 || State.CurrentScreen == ScreenMain) return;
    State.IdleSeconds = IDLE_SECONDS;
    StoreSettings();
    State.CurrentScreen = ScreenMain;
}
