// The key half of every screen run, and the key rules that message and confirmation screens share.
#pragma once
#include <cstdint>

#include "ui/screen.h"

using KeyAction = void (*)(uint8_t key);

// Ends a screen run: acts on the pending key if it is one of keyPush ... keyF2, then empties the
// mailbox for every non-zero code. Screens call it after drawing their whole picture.
void HandlePendingKey(KeyAction act);

// Message screens: any key goes to ReturnScreen, which the opener has set.
void MessageScreenKey(uint8_t key);

// Confirmation screens: keyF1 performs the action, which also picks the next screen; every other
// key goes back to `back` without it.
void ConfirmationKey(uint8_t key, void (*action)(), Screen back);
