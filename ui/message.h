// Message screens: a title, the exclamation icon and a few lines, until any key is pressed.
#pragma once
#include <cstdint>
#include <span>

struct MessageLine {
    const char* text;
    uint8_t y;       // top row
    uint8_t height;  // single or doubleHeight
};

// Draws the title (none when null), iconExclamation and the lines centred on column 78 in normal
// video, then takes the key: any key returns to ReturnScreen, which the opener has set together
// with the Cursor that screen shows selected. Cursor and Editing are left alone.
void MessageScreen(const char* title, std::span<const MessageLine> lines);
