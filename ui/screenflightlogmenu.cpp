// FLIGHT LOG: the log's pages and its erasing, the flight detection mode and the take-off RPM.
#include <iterator>

#include "core/state.h"
#include "ui/dispatch.h"
#include "ui/editors.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

constexpr const char* DETECTION_WORDS[] = {"MANUAL", "DETECT"};

// The log cannot be read during a flight; the message comes back here with VIEW LOG selected.
void OpenLog() {
    if (State.InFlight == 0)
        GoToCursor(ScreenFlightLogView, 0);
    else
        OpenReturning(ScreenLogInFlight, ScreenFlightLogMenu);
}

// Cursor stays on ERASE LOG for the way back.
void OpenErase() {
    GoTo(ScreenEraseLog);
}

constexpr ListLine LINES[] = {
    DoneLine(),
    ActionLine("VIEW LOG", OpenLog),
    ActionLine("ERASE LOG", OpenErase),
    ToggleLine("FLIGHT: ", DETECTION_WORDS, State.FlightAutoDetect),
    ValueLine(
        [](uint8_t line) { DrawNumberRow(line, "RPM T/O: ", State.TakeoffRpm); },
        [](uint8_t key) { EditStepped(key, State.TakeoffRpm, RPM_EDIT_STEP, rangeRpmThreshold); }),
};

// The take-off RPM, the table's last line, matters only to automatic detection, so in manual mode
// its line is gone; a switch to DETECT while editing shows it in the next picture.
constexpr uint8_t LAST_LINE_DETECT = std::size(LINES) - 1;
constexpr uint8_t LAST_LINE_MANUAL = LAST_LINE_DETECT - 1;

uint8_t LastLine() {
    return State.FlightAutoDetect != 0 ? LAST_LINE_DETECT : LAST_LINE_MANUAL;
}

constexpr ListForm FORM{" FLIGHT LOG ", LINES, LastLine};

}  // namespace

const uint8_t ScreenFlightLogMenuLastCursor = LastLineOf(FORM);

void ScreenFlightLogMenu() {
    RunListScreen(FORM);
}
