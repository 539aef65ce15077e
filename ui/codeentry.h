// The access code screens: a four-digit code typed under two lines of text, and the messages that
// report the outcome on the way back to the Hobbs meter menu.
#pragma once
#include <cstdint>

#include "core/screen.h"

// A code has four digits: Cursor selects 0 ... CODE_LAST_DIGIT.
constexpr uint8_t CODE_DIGITS = 4;
constexpr uint8_t CODE_LAST_DIGIT = CODE_DIGITS - 1;

// Starts typing a code on `screen`: all four digits 0, the first one selected.
void OpenCodeEntry(Screen screen);

// One run of a code entry screen: `upper` and "CODE" centred on column 57 at double height, the
// four digits EditDigits[0 ... 3] below them, then the key. keyPush on the fourth digit hands the
// typed code to `completed`, which picks the next screen.
void CodeEntryScreen(const char* upper, void (*completed)(uint32_t code));

// Reports an outcome with a message that returns to the Hobbs meter menu on `line`.
void ShowCodeMessage(Screen message, uint8_t line);
