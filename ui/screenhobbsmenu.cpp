// HOBBS METER: the RPM from which the meter runs, the hour fraction, and the ways to set the Hobbs
// and maintenance times and to change the code that guards the Hobbs time.
#include <string_view>

#include "core/hooks.h"
#include "core/state.h"
#include "ui/codeentry.h"
#include "ui/dispatch.h"
#include "ui/editors.h"
#include "ui/hobbsmenu.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

constexpr const char* FRACTION_WORDS[] = {"MIN", "DEC"};

// A code of 0 leaves the Hobbs time unguarded.
void OpenHobbsTime() {
    State.Editing = 0;
    if (State.HobbsCode != 0)
        OpenCodeEntry(ScreenEnterHobbsCode);
    else
        OpenSetHobbsTime();
}

// The change starts with the current code, which is 0000 while none is set.
void OpenCodeChange() {
    OpenCodeEntry(ScreenEnterCurrentCode);
}

constexpr ListLine LINES[] = {
    DoneLine(),
    // Right-aligned in five characters: 1000 shows with a leading space.
    ValueLine(
        [](uint8_t line) { DrawNumberRow(line, "HOBB RPM:", State.HobbsRpm, 5); },
        [](uint8_t key) { EditStepped(key, State.HobbsRpm, RPM_EDIT_STEP, rangeRpmThreshold); }),
    ActionLine("SET HOBBS TIME", OpenHobbsTime),
    ActionLine("SET MAINT TIME", OpenSetMaintTime),
    ToggleLine("HOUR FRACT:", FRACTION_WORDS, State.HourFractionDecimal),
    ActionLine("HOBBS CODE", OpenCodeChange),
};
static_assert(std::string_view(LINES[lineSetHobbsTime].text) == "SET HOBBS TIME");
static_assert(std::string_view(LINES[lineSetMaintTime].text) == "SET MAINT TIME");
static_assert(std::string_view(LINES[lineHobbsCode].text) == "HOBBS CODE");

constexpr ListForm FORM{" HOBBS METER ", LINES, nullptr};

}  // namespace

const uint8_t ScreenHobbsMenuLastCursor = LastLineOf(FORM);

void StoreTimeAndReturn(HobbsMenuLine line) {
    StoreHobbs();
    GoToLine(ScreenHobbsMenu, line);
}

void ScreenHobbsMenu() {
    RunListScreen(FORM);
}
