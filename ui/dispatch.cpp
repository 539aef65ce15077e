// One key per screen run, consumed after the picture is drawn.
#include "ui/dispatch.h"

#include "core/state.h"
#include "ui/keys.h"

uint8_t TakeKey() {
    const uint8_t key = State.PendingKey;
    State.PendingKey = keyNone;
    return IsKnownKey(key) ? key : uint8_t{keyNone};
}
