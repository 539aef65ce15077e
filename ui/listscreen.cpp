// The list kit: every list screen is one table of lines run by this routine.
#include "ui/listscreen.h"

#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/dispatch.h"
#include "ui/editors.h"
#include "ui/listcursor.h"
#include "ui/mainmenu.h"

namespace {

constexpr uint8_t MENU_VISIBLE_LINES = 7;

// A cursor past the last visible line scrolls the list so that it lands on line 6.
uint8_t FirstShownLine() {
    if (State.Cursor < MENU_VISIBLE_LINES) return 0;
    return static_cast<uint8_t>(State.Cursor - (MENU_VISIBLE_LINES - 1));
}

uint8_t LineTop(uint8_t line) {
    return static_cast<uint8_t>(8 * line + 8);
}

uint8_t Highlight(uint8_t line) {
    return State.Cursor == line ? inverse : normal;
}

void DrawLine(const ListLine& line, uint8_t index) {
    switch (line.kind) {
    case lineDone:
        DrawDoneLine(LineTop(index), Highlight(index));
        break;
    case lineAction:
        LcdText8Const(0, LineTop(index), line.text, single, Highlight(index));
        break;
    case lineValue:
        line.draw(index);
        break;
    case lineToggle:
        DrawMenuRowConst(index, line.text, line.words[*line.flag != 0], MenuRowHighlight(index));
        break;
    }
}

void Push(const ListLine& line) {
    switch (line.kind) {
    case lineDone:
        if (line.push) line.push();
        ReturnToMainMenu();
        break;
    case lineAction:
        line.push();
        break;
    case lineValue:
    case lineToggle:
        ToggleFlag(State.Editing);
        break;
    }
}

// A key other than keyPush while the selected line is being edited.
void Change(const ListLine& line, uint8_t key) {
    if (line.kind == lineValue)
        line.change(key);
    else if (line.kind == lineToggle)
        EditToggle(key, *line.flag);
}

// The list's last selectable line.
uint8_t LastLine(const ListForm& form) {
    return form.lastLine ? form.lastLine() : static_cast<uint8_t>(form.lines.size() - 1);
}

}  // namespace

RowHighlight MenuRowHighlight(uint8_t line) {
    if (static_cast<uint8_t>(State.Cursor - FirstShownLine()) != line) return rowPlain;
    return State.Editing == 0 ? rowSelected : rowEditing;
}

void DrawDoneLine(uint8_t y, uint8_t video) {
    LcdText8CentredConst(LCD_CENTRE_COLUMN, y, DONE_TEXT, single, video);
}

void DrawNumberRow(uint8_t line, const char* label, uint32_t value, unsigned width) {
    char text[TEXT_BUFFER_SIZE];
    NumberText(text).Number(value, width);
    DrawMenuRowConstLabel(line, label, text, MenuRowHighlight(line));
}

void RunListScreen(const ListForm& form) {
    const uint8_t last = LastLine(form);
    DrawTitleConst(form.title);
    for (uint8_t i = 0; i <= last && i < form.lines.size(); ++i) DrawLine(form.lines[i], i);

    const uint8_t key = TakeKey();
    if (key == keyNone) return;
    // A Cursor past the table (never reached by keys) selects no line.
    const ListLine* selected =
        State.Cursor < form.lines.size() ? &form.lines[State.Cursor] : nullptr;
    if (key == keyPush) {
        if (selected) Push(*selected);
    } else if (State.Editing == 1) {
        if (selected) Change(*selected, key);
    } else {
        MoveCursor(key, last);
    }
}
