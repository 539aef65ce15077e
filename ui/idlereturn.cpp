// The idle return, run by the main loop before the screen: 30 instrument seconds without a key.
#include "core/hooks.h"
#include "core/measurement.h"
#include "core/state.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

// Only the screen changes: Cursor, Editing, ReturnScreen, EditDigits and PendingKey stay, and the
// screen's own leaving steps are skipped, so an unfinished entry stores nothing. The period
// constant is worked out afresh all the same, so a PUL/REV changed on RPM SETUP reads right in
// TIME mode at once; it comes out the same when nothing changed.
void IdleReturn() {
    if (State.IdleSeconds != 0 || State.CurrentScreen == ScreenMain) return;
    State.IdleSeconds = IDLE_SECONDS;
    ComputePeriodConstant();
    StoreSettings();
    GoTo(ScreenMain);
}
