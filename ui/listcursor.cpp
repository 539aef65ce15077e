// List-line movement shared by every list screen.
#include "ui/listcursor.h"

#include "core/state.h"
#include "ui/keys.h"

void MoveCursor(uint8_t key, uint8_t lastLine) {
    if (IsNextLineKey(key) && State.Cursor < lastLine)
        ++State.Cursor;
    else if (IsPreviousLineKey(key) && State.Cursor > 0)
        --State.Cursor;
}
