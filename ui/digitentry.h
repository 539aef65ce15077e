// Digit-entry screens: EditDigits[Cursor] is edited, keyPush moves on and finally completes.
#pragma once
#include <cstdint>
#include <span>

#include "ui/editors.h"

// Draws EditDigits[0 ... columns.size() - 1], digit i "%d" at double height with its left column
// at columns[i] and top row y, the digit at Cursor in inverse video.
void DrawEditDigits(std::span<const uint8_t> columns, uint8_t y);

// What a key did on a digit-entry screen.
enum class DigitStep : uint8_t {
    none,       // no key, or a Cursor past the last digit
    changed,    // the digit at Cursor went up or down
    next,       // keyPush moved Cursor to the next digit
    completed,  // keyPush on the last digit: the caller composes the number and moves on
};

// The increase and decrease keys change EditDigits[Cursor] within 0 ... limit; keyPush moves to
// the next digit, and on lastDigit completes the entry. No key goes back or abandons the entry.
DigitStep DigitEntryKey(uint8_t key, uint8_t lastDigit, uint8_t limit = DIGIT_MAX);

// The number shown by EditDigits[first ...] over count digits, most significant first.
uint32_t ComposeEditDigits(uint8_t first, uint8_t count);

// Sets EditDigits[first ...] to the count decimal digits of value, most significant first, with
// leading zeros. A value too large for the digits loads as the largest they can show (all nines),
// so that a later commit stores what the user saw, never the value with its top digit cut off.
void LoadEditDigits(uint8_t first, uint8_t count, uint32_t value);
