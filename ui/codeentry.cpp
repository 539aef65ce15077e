// The code entry kit: every code screen is its upper line and what a completed code leads to.
#include "ui/codeentry.h"

#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "ui/digitentry.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

constexpr uint8_t CODE_COLUMNS[CODE_DIGITS] = {38, 48, 58, 68};
constexpr uint8_t UPPER_TOP = 5;
constexpr uint8_t LOWER_TOP = 25;
constexpr uint8_t DIGITS_TOP = 48;

}  // namespace

void OpenCodeEntry(Screen screen) {
    LoadEditDigits(0, CODE_DIGITS, 0);
    GoToCursor(screen, 0);
}

// No title: the two lines are the screen's question.
void CodeEntryScreen(const char* upper, void (*completed)(uint32_t code)) {
    LcdText8CentredConst(LCD_CENTRE_COLUMN, UPPER_TOP, upper, doubleHeight, normal);
    LcdText8CentredConst(LCD_CENTRE_COLUMN, LOWER_TOP, "CODE", doubleHeight, normal);
    DrawEditDigits(CODE_COLUMNS, DIGITS_TOP);
    if (DigitEntryKey(TakeKey(), CODE_LAST_DIGIT) == DigitStep::completed)
        completed(ComposeEditDigits(0, CODE_DIGITS));
}

void ShowCodeMessage(Screen message, uint8_t line) {
    OpenReturning(message, ScreenHobbsMenu, line);
}
