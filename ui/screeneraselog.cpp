// ERASE FLIGHT LOG: the question, confirmed with F1; DONE follows and leads back to the menu.
#include "core/flightlog.h"
#include "core/hooks.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/icons.h"
#include "lcd/text.h"
#include "ui/confirmation.h"
#include "ui/dispatch.h"
#include "ui/screens.h"

namespace {

constexpr uint8_t QUESTION_CENTRE = 80;

// The hook itself keeps the log, since power-on calls it too, so the entries are emptied here,
// before the hook: the memory behind it keeps the log as the erase left it, empty.
void EraseLog() {
    EmptyFlightLog();
    EraseFlightLog();
    OpenReturning(ScreenDone, ScreenFlightLogMenu, 2);  // back on ERASE LOG
}

}  // namespace

void ScreenEraseLog() {
    LcdIcon(iconQuestion);
    LcdText8CentredConst(QUESTION_CENTRE, 3, "ERASE", doubleHeight, normal);
    LcdText8CentredConst(QUESTION_CENTRE, 20, "FLIGHT", doubleHeight, normal);
    LcdText8CentredConst(QUESTION_CENTRE, 37, "LOG", doubleHeight, normal);
    ConfirmationScreen(" ERASE ", EraseLog, ScreenFlightLogMenu);
}
