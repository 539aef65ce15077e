// List screens as tables: a DONE line, action lines and value lines under a title, moved through
// with the turning and arrow keys; a value line's value is changed while Editing is 1.
#pragma once
#include <cstdint>
#include <span>

#include "lcd/furniture.h"

enum LineKind : uint8_t { lineDone, lineAction, lineValue, lineToggle };

struct ListLine {
    LineKind kind;
    const char* text;  // DONE and action lines: the line as shown; toggle lines: the label
    void (*push)();    // DONE: an extra step when leaving, or null; action: opens a screen
    void (*draw)(uint8_t line);   // value lines: draws the menu row of `line`
    void (*change)(uint8_t key);  // value lines: an increase or decrease key while Editing
    uint8_t* flag;                // toggle lines: the two-valued setting
    const char* const* words;     // toggle lines: what it shows for 0 and for 1
};

constexpr const char* DONE_TEXT = "*** DONE ***";

// DONE_TEXT back to the main menu on the entry that leads here; `leaving` runs first.
constexpr ListLine DoneLine(void (*leaving)() = nullptr) {
    return {lineDone, DONE_TEXT, leaving, nullptr, nullptr, nullptr, nullptr};
}
// A line that opens another screen on keyPush; `open` prepares Cursor, Editing, ReturnScreen and
// EditDigits for it.
constexpr ListLine ActionLine(const char* text, void (*open)()) {
    return {lineAction, text, open, nullptr, nullptr, nullptr, nullptr};
}
// A setting: keyPush starts and ends the edit, and while editing the four turning and arrow keys
// change it.
constexpr ListLine ValueLine(void (*draw)(uint8_t line), void (*change)(uint8_t key)) {
    return {lineValue, nullptr, nullptr, draw, change, nullptr, nullptr};
}
// A two-valued setting, the value line the list draws and changes itself: the menu row `label`
// and words[0] for 0 or words[1] for any other value; while editing the four turning and arrow
// keys flip it.
constexpr ListLine ToggleLine(const char* label, const char* const (&words)[2], uint8_t& flag) {
    return {lineToggle, label, nullptr, nullptr, nullptr, &flag, words};
}

struct ListForm {
    const char* title;
    std::span<const ListLine> lines;
    // The last line as the state has it now, or null for the table's last; lines past it are
    // neither drawn nor reached.
    uint8_t (*lastLine)();
};

// The table's last line: the highest Cursor the list selects with.
constexpr uint8_t LastLineOf(const ListForm& form) {
    return static_cast<uint8_t>(form.lines.size() - 1);
}

// How value line `line` shows the selection: selected when Cursor is on it (a Cursor past the
// seventh line scrolls the list so that it lands on the last shown line), its value alone while
// Editing.
RowHighlight MenuRowHighlight(uint8_t line);

// The DONE line, centred at top row `y` in `video` (normal, or inverse while selected): the list
// screens' line 0, and the flight log's first page.
void DrawDoneLine(uint8_t y, uint8_t video);

// The menu row of a number setting: `label`, then the value in decimal, right-aligned in `width`
// characters (0: as many as it has).
void DrawNumberRow(uint8_t line, const char* label, uint32_t value, unsigned width = 0);

// One run of a list screen: the title, the lines 0 ... last (the DONE line centred on row 8,
// action lines at the left edge, both inverse while selected; value and toggle lines as menu
// rows), then the key. keyPush acts on the selected line; with Editing 1 the other keys change its
// value and leave Cursor alone; otherwise they move Cursor, stopping at line 0 and at the last
// line.
void RunListScreen(const ListForm& form);
