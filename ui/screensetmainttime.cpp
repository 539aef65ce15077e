// SET MAINT TIME: the hours left until maintenance, three digits. Any digit change restarts the
// running hour at once (MaintMinutes 0), even if the entry is then abandoned.
#include "core/state.h"
#include "lcd/text.h"
#include "ui/adjusthelp.h"
#include "ui/digitentry.h"
#include "ui/dispatch.h"
#include "ui/hobbsmenu.h"
#include "ui/screens.h"

namespace {

constexpr uint8_t HOUR_DIGITS = 3;
constexpr uint8_t LAST_DIGIT = HOUR_DIGITS - 1;
constexpr uint8_t COLUMNS[HOUR_DIGITS] = {20, 29, 38};
constexpr uint8_t DIGITS_TOP = 44;
constexpr uint8_t HOURS_COLUMN = 60;

void StoreMaintTime() {
    State.MaintHours = ComposeEditDigits(0, HOUR_DIGITS);
    StoreTimeAndReturn(lineSetMaintTime);
}

}  // namespace

const uint8_t ScreenSetMaintTimeLastCursor = LAST_DIGIT;

void OpenSetMaintTime() {
    LoadEditDigits(0, HOUR_DIGITS, State.MaintHours);
    GoToLine(ScreenSetMaintTime, 0);
}

void ScreenSetMaintTime() {
    DrawAdjustHelp(0, 10, {"MAINTENANCE", "TIME"});
    DrawEditDigits(COLUMNS, DIGITS_TOP);
    LcdText8Const(HOURS_COLUMN, DIGITS_TOP, "Hours", doubleHeight, normal);

    switch (DigitEntryKey(TakeKey(), LAST_DIGIT)) {
    case DigitStep::changed:
        State.MaintMinutes = 0;
        break;
    case DigitStep::completed:
        StoreMaintTime();
        break;
    case DigitStep::none:
    case DigitStep::next:
        break;
    }
}
