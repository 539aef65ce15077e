// One key per screen run, consumed after the picture is drawn, and the hand-overs between screens.
#include "ui/dispatch.h"

#include "core/state.h"
#include "ui/keys.h"

// The mailbox is emptied even for an unknown code, so a second call in the same run gets keyNone.
uint8_t TakeKey() {
    const uint8_t key = State.PendingKey;
    State.PendingKey = keyNone;
    return IsKnownKey(key) ? key : uint8_t{keyNone};
}

void GoTo(Screen screen) {
    State.CurrentScreen = screen;
}

// Clearing Editing makes the list open moving among its lines rather than editing one.
void GoToLine(Screen screen, uint8_t line) {
    State.Cursor = line;
    State.Editing = 0;
    State.CurrentScreen = screen;
}

void GoToCursor(Screen screen, uint8_t cursor) {
    State.Cursor = cursor;
    State.CurrentScreen = screen;
}

void OpenReturning(Screen screen, Screen back) {
    State.ReturnScreen = back;
    State.CurrentScreen = screen;
}

// Cursor is set first; ReturnScreen and CurrentScreen follow exactly as in the two-argument form.
void OpenReturning(Screen screen, Screen back, uint8_t cursor) {
    State.Cursor = cursor;
    OpenReturning(screen, back);
}

// Returns to whichever screen the last OpenReturning stored.
void GoBack() {
    State.CurrentScreen = State.ReturnScreen;
}
