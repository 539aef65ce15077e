// Digit-entry screens: EditDigits[Cursor] is edited, keyPush moves on and finally completes.
#pragma once
#include <cstdint>

#include "ui/editors.h"

// The increase and decrease keys change EditDigits[Cursor] within 0 ... limit; keyPush moves to
// the next digit. Returns true when keyPush completes the entry on lastDigit: the caller then
// composes the number and moves on. A Cursor past lastDigit changes nothing.
bool DigitEntryKey(uint8_t key, uint8_t lastDigit, uint8_t limit = DIGIT_MAX);

// The number shown by EditDigits[first ...] over count digits, most significant first.
uint32_t ComposeEditDigits(uint8_t first, uint8_t count);
