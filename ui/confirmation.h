// Confirmation screens: the action word in inverse video at the bottom left, just above F1.
#pragma once
#include "core/screen.h"

// Draws the word (" RESET ", " START ", ...) at x 0, y 56, then takes the key: F1 performs the
// action, which also picks the next screen; every other key goes back to `back` without it.
// The screen draws its own question first.
void ConfirmationScreen(const char* word, void (*action)(), Screen back);
