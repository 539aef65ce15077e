// Every screen of the registry rendered by its own routine, so the sheet shows the real screens.
#include "core/state.h"
#include "tools/contactsheet/sheets.h"
#include "ui/screens.h"

namespace {

// The factory settings at 45000 RPM with a peak of 47000, one line (or digit) down from the
// first so that a selection shows.
void ShowScreen(const ScreenEntry& entry) {
    State = ProgramStartState();
    ResetToDefaults();
    State.KeyStep = 1;
    State.BlinkPhase = 1;
    State.Rpm = 45000;
    State.MaxRpm = 47000;
    State.ReturnScreen = ScreenMain;
    State.Cursor = entry.lastCursor ? 1 : 0;
    State.CurrentScreen = entry.screen;
    entry.screen();
}

}  // namespace

int ScreenSection(Canvas& canvas, int left, int top) {
    std::vector<Sample> samples;
    for (const ScreenEntry& entry : AllScreens())
        samples.push_back({entry.name, [entry] { ShowScreen(entry); }});
    const int bottom = LcdSampleGrid(canvas, left, top, samples);
    State = ProgramStartState();
    return bottom;
}
