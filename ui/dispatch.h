// The key half of every screen run: a screen draws its whole picture, then takes the one key.
#pragma once
#include <cstdint>

// Empties the mailbox and returns what it held when that is a key the handlers produce
// (keyPush ... keyF2); keyNone for an empty mailbox or any other code, which is consumed without
// effect. Screens call it once per run, after drawing.
uint8_t TakeKey();
