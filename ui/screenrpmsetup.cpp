// RPM SETUP: how RPM is measured and shown. Every change takes effect from the next cycle, except
// the pulse-period constant, which is computed again only when the screen is left through DONE.
#include "core/measurement.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/editors.h"
#include "ui/listscreen.h"
#include "ui/screens.h"

namespace {

constexpr const char* DISPLAY_WORDS[] = {"RPM", "PERCENT"};
constexpr const char* METHOD_WORDS[] = {"PULSE", "TIME"};
constexpr uint32_t FULL_SCALE_TOP = 100000;

// The lines stay at 14 characters: a six-digit full scale takes the label's space.
void DrawScaleRow(uint8_t line) {
    if (State.DisplayPercent != 1)
        DrawNumberRow(line, "SCALE: ", State.ScaleRpm);
    else if (State.FullScaleRpm == FULL_SCALE_TOP)
        DrawMenuRowConst(line, "100%RPM:", "100000", MenuRowHighlight(line));
    else
        DrawNumberRow(line, "100%RPM: ", State.FullScaleRpm);
}

void DrawAlarmSwitchRow(uint8_t line) {
    if (State.AlarmEnabled == 1)
        DrawMenuRowConst(line, "ALM ON/OFF: ", "ON", MenuRowHighlight(line));
    else
        DrawMenuRowConst(line, "ALM ON/OFF:", "OFF", MenuRowHighlight(line));
}

// Hundredths shown with two decimals. From 100.00 the line is 15 characters and its last one falls
// off the right edge.
void DrawPulsesRow(uint8_t line) {
    char text[TEXT_BUFFER_SIZE];
    const uint32_t hundredths = State.PulsesPerRev100;
    NumberText(text).Number(hundredths / 100).Char('.').Number(hundredths % 100, 2, '0');
    DrawMenuRowConstLabel(line, "PUL/REV: ", text, MenuRowHighlight(line));
}

constexpr ListLine LINES[] = {
    DoneLine(ComputePeriodConstant),
    ToggleLine("DISP: ", DISPLAY_WORDS, State.DisplayPercent),
    ValueLine(DrawScaleRow,
              [](uint8_t key) {
                  EditStepped(key, State.DisplayPercent != 0 ? State.FullScaleRpm : State.ScaleRpm,
                              RPM_EDIT_STEP, rangeRpmSetup);
              }),
    ValueLine(DrawAlarmSwitchRow, [](uint8_t key) { EditToggle(key, State.AlarmEnabled); }),
    ValueLine([](uint8_t line) { DrawNumberRow(line, "ALARM: ", State.AlarmRpm); },
              [](uint8_t key) { EditStepped(key, State.AlarmRpm, RPM_EDIT_STEP, rangeRpmSetup); }),
    ValueLine(DrawPulsesRow,
              [](uint8_t key) {
                  EditStepped(key, State.PulsesPerRev100, State.KeyStep, rangePulsesPerRev);
              }),
    ToggleLine("PULSE: ", METHOD_WORDS, State.PeriodMode),
};

constexpr ListForm FORM{" RPM SETUP ", LINES, nullptr};

}  // namespace

const uint8_t ScreenRpmSetupLastCursor = LastLineOf(FORM);

void ScreenRpmSetup() {
    RunListScreen(FORM);
}
