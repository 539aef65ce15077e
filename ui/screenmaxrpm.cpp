// MAX RPM: the peak since the last reset, in RPM or in percent and RPM, with a reset on F1.
#include "core/measurement.h"
#include "core/state.h"
#include "lcd/furniture.h"
#include "lcd/lcd.h"
#include "lcd/numbertext.h"
#include "lcd/text.h"
#include "ui/confirmation.h"
#include "ui/dispatch.h"
#include "ui/peakpercent.h"
#include "ui/screens.h"

namespace {

void DrawPeakRpm(uint8_t y) {
    char text[TEXT_BUFFER_SIZE];
    NumberText(text).Number(State.MaxRpm).Text(" RPM");
    LcdText8Centred(LCD_CENTRE_COLUMN, y, text, doubleHeight, normal);
}

// One decimal, rounded as the instrument rounds it, printed as whole numbers.
void DrawPeakPercent() {
    const uint32_t tenths = PeakPercentTenths(State.MaxRpm, State.FullScaleRpm);
    char text[TEXT_BUFFER_SIZE];
    NumberText(text).Number(tenths / 10).Char('.').Number(tenths % 10).Text(" %");
    LcdText8Centred(LCD_CENTRE_COLUMN, 15, text, doubleHeight, normal);
}

// The peak restarts from the current Rpm, not from 0.
void ResetPeak() {
    ResetMaxRpm();
    OpenReturning(ScreenDone, ScreenMain);
}

}  // namespace

void ScreenMaxRpm() {
    DrawTitleConst(" MAX RPM ");
    if (State.DisplayPercent == 0) {
        DrawPeakRpm(25);
    } else {
        DrawPeakPercent();
        DrawPeakRpm(37);
    }
    ConfirmationScreen(" RESET ", ResetPeak, ScreenMain);
}
