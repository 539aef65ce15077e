// One key per screen run, consumed after the picture is drawn.
#include "ui/dispatch.h"

#include "core/state.h"
#include "ui/keys.h"

void HandlePendingKey(KeyAction act) {
    const uint8_t key = State.PendingKey;
    if (key == keyNone) return;
    if (IsKnownKey(key)) act(key);
    State.PendingKey = keyNone;
}

void MessageScreenKey(uint8_t /*key*/) {
    State.CurrentScreen = State.ReturnScreen;
}

void ConfirmationKey(uint8_t key, void (*action)(), Screen back) {
    if (key == keyF1)
        action();
    else
        State.CurrentScreen = back;
}
