// SET HOBBS TIME: four hour digits and two fraction digits, minutes or hundredths of an hour as
// HOUR FRACT says. Storing the time leaves the running seconds and the maintenance counters alone.
#include "core/state.h"
#include "lcd/text.h"
#include "ui/adjusthelp.h"
#include "ui/digitentry.h"
#include "ui/dispatch.h"
#include "ui/flighttime.h"
#include "ui/hobbsmenu.h"
#include "ui/screens.h"

namespace {

constexpr uint8_t HOUR_DIGITS = 4;
constexpr uint8_t FRACTION_DIGITS = 2;
constexpr uint8_t LAST_DIGIT = HOUR_DIGITS + FRACTION_DIGITS - 1;
constexpr uint8_t TENS_OF_MINUTES = HOUR_DIGITS;
constexpr uint8_t COLUMNS[HOUR_DIGITS + FRACTION_DIGITS] = {28, 37, 46, 55, 69, 78};
constexpr uint8_t SEPARATOR_COLUMN = 62;
constexpr uint8_t DIGITS_TOP = 40;
constexpr uint8_t MINUTES_TENS_MAX = 5;

// In minutes mode the tens of minutes run 0 ... 5; hundredths of an hour take any two digits.
uint8_t DigitLimit() {
    if (State.Cursor != TENS_OF_MINUTES) return DIGIT_MAX;
    return State.HourFractionDecimal == 0 ? MINUTES_TENS_MAX : DIGIT_MAX;
}

// HobbsMinutes always holds minutes: in decimal mode the typed hundredths of an hour are turned
// back into minutes, so 12.75 stores 12 h 45 min and the meter runs on from there.
void StoreHobbsTime() {
    State.HobbsHours = ComposeEditDigits(0, HOUR_DIGITS);
    const uint32_t fraction = ComposeEditDigits(HOUR_DIGITS, FRACTION_DIGITS);
    State.HobbsMinutes = State.HourFractionDecimal == 1 ? MinutesOfHundredths(fraction)
                                                        : static_cast<uint8_t>(fraction);
    StoreTimeAndReturn(lineSetHobbsTime);
}

}  // namespace

const uint8_t ScreenSetHobbsTimeLastCursor = LAST_DIGIT;

// 10000 hours, which four digits cannot show, loads as 9999 (LoadEditDigits holds a value too
// large for its digits at all nines), so the editor shows the largest time it holds and a commit
// stores exactly what the user saw. The fraction loads as the main display shows it: minutes, or
// hundredths of an hour in decimal mode.
void OpenSetHobbsTime() {
    LoadEditDigits(0, HOUR_DIGITS, State.HobbsHours);
    LoadEditDigits(HOUR_DIGITS, FRACTION_DIGITS, HourFraction(State.HobbsMinutes));
    GoToLine(ScreenSetHobbsTime, 0);
}

void ScreenSetHobbsTime() {
    DrawAdjustHelp(0, 10, {"HOBBS TIME"});
    DrawEditDigits(COLUMNS, DIGITS_TOP);
    LcdText8Const(SEPARATOR_COLUMN, DIGITS_TOP, State.HourFractionDecimal == 0 ? ":" : ".",
                  doubleHeight, normal);

    if (DigitEntryKey(TakeKey(), LAST_DIGIT, DigitLimit()) == DigitStep::completed)
        StoreHobbsTime();
}
