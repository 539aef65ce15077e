// The key half of every screen run: a screen draws its whole picture, then takes the one key, and
// a key that leads elsewhere hands over in one call. A screen handed over to is first run, and
// drawn, in the next cycle.
#pragma once
#include <cstdint>

#include "core/screen.h"

// Empties the mailbox and returns what it held when that is a key the handlers produce
// (keyPush ... keyF2); keyNone for an empty mailbox or any other code, which is consumed without
// effect. Screens call it once per run, after drawing.
uint8_t TakeKey();

// To `screen`, with Cursor, Editing and ReturnScreen as they are.
void GoTo(Screen screen);
// To a list screen on `line`, moving through its lines (Editing 0).
void GoToLine(Screen screen, uint8_t line);
// To a screen that never reads Editing, with Cursor on `cursor`: a digit entry on its digit, the
// flight log on its page.
void GoToCursor(Screen screen, uint8_t cursor);
// To a message or the contrast screen, which goes back to `back` when it is done; Cursor is left
// as the opener set it for `back`.
void OpenReturning(Screen screen, Screen back);
// The same with Cursor on `cursor` first.
void OpenReturning(Screen screen, Screen back, uint8_t cursor);
// A message or the contrast screen is done: back to the screen that opened it.
void GoBack();
