// Moving the selection of a list screen: it stops at the first and the last line, never wraps.
#pragma once
#include <cstdint>

// The next-line keys move Cursor down to lastLine at most, the previous-line keys up to line 0;
// keyPush and unknown codes leave it.
void MoveCursor(uint8_t key, uint8_t lastLine);
