// Power-on, the paced 80-frame splash and the unpaced main loop. Window events run only inside
// PumpMessages and, in the splash, while a frame waits for its time; so "ON" while a cycle is
// active can only ask for a restart, and the one loop then starts over itself.
#include "engine/powercycle.h"

#include <chrono>

#include "core/flightclock.h"
#include "core/hobbs.h"
#include "core/hooks.h"
#include "core/measurement.h"
#include "core/settings.h"
#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "engine/instrument.h"
#include "engine/lcdpanel.h"
#include "engine/pulseinput.h"
#include "ui/screens.h"

const char* const WebAddressLine = "karvelontech.com";

namespace {

bool active = false;
bool restartRequested = false;
bool closeRequested = false;
// The lamp as a new window shows it, until the main loop sets it: dark, as the instrument is off.
constexpr Lamp PROGRAM_START_LAMP = Lamp::maroon;
Lamp lamp = PROGRAM_START_LAMP;

bool Interrupted() {
    return restartRequested || closeRequested;
}

// Lets the window handle its events; true when "ON" or closing the window interrupted the cycle.
bool PumpInterrupted() {
    ShellWindow->PumpMessages();
    return Interrupted();
}

// The same, and then goes on handling events as they arrive until the deadline; an interruption
// ends the wait at once.
bool PumpInterruptedUntil(std::chrono::nanoseconds deadline) {
    if (PumpInterrupted()) return true;
    while (ShellWindow->MonotonicNow() < deadline) {
        ShellWindow->WaitForEvents(deadline);
        if (Interrupted()) return true;
    }
    return false;
}

constexpr uint8_t SPLASH_FRAMES = 80;
// One splash frame every 25 ms, 2.0 s in all, so that the animation can be seen. Each frame's
// deadline is counted from the moment the first frame was shown, so a late frame does not push
// back the ones after it, and the measurement of a frame follows the events handled in its time.
constexpr std::chrono::milliseconds SPLASH_FRAME_TIME{25};

// The maker's name slides in from the right, the model from the left edge: both positions are
// 8-bit on the display, so the model's negative centre wraps round to the right-hand columns.
bool RunSplash() {
    uint8_t framesLeft = SPLASH_FRAMES;
    std::chrono::nanoseconds firstFrameShown{};
    int8_t makerX = 114;
    int8_t modelCentre = -20;
    do {
        LcdClear();
        LcdText8Const(static_cast<uint8_t>(makerX), 5, "KARVELONTECH", doubleHeight, normal);
        if (makerX > 10) makerX = static_cast<int8_t>(makerX - 2);
        LcdText8CentredConst(static_cast<uint8_t>(modelCentre), 28, "TQ-5", doubleHeight, normal);
        if (makerX < 88 && modelCentre < LCD_CENTRE_COLUMN)
            modelCentre = static_cast<int8_t>(modelCentre + 2);
        LcdTextSmallCentredConst(LCD_CENTRE_COLUMN, 56, WebAddressLine, 100);
        LcdTextSmallConst(85, 40, "1.01", 100);
        ShellWindow->PresentLcd();
        const int frame = SPLASH_FRAMES - framesLeft;
        if (frame == 0) firstFrameShown = ShellWindow->MonotonicNow();
        if (PumpInterruptedUntil(firstFrameShown + SPLASH_FRAME_TIME * (frame + 1))) return false;
        UpdateMeasurement();
        --framesLeft;
    } while (framesLeft > 0);
    return true;
}

void ShowLamp(Lamp colour) {
    lamp = colour;
    ShellWindow->ShowLamp(colour);
}

void UpdateAlarmLamp() {
    if (State.AlarmActive != 0 && State.AlarmAcknowledged == 0 && State.BlinkPhase == 1) {
        AlarmOutputOn();
        ShowLamp(Lamp::red);
    } else {
        AlarmOutputOff();
        ShowLamp(Lamp::maroon);
    }
}

// One main-loop cycle; true when it was interrupted by "ON" or by closing the window.
bool RunCycle() {
    UpdateMeasurement();
    if (State.SecondElapsed == 1) {
        AdvanceFlightClock();
        AdvanceHobbsClock();
        State.SecondElapsed = 0;
    }
    IdleReturn();
    if (State.Backlight == 1)
        BacklightOn();
    else
        BacklightOff();
    UpdateAlarmLamp();
    State.KeyStep = ShellWindow->KeyFastChecked() ? KEY_STEP_FAST : KEY_STEP_SINGLE;
    ShellWindow->HideLcdImage();
    LcdClear();
    if (State.CurrentScreen) State.CurrentScreen();
    ShellWindow->PresentLcd();
    ShellWindow->ShowLcdImage();
    return PumpInterrupted();
}

// An instrument without power shows nothing: the window's LCD goes blank and its lamp dark. The
// display memory is cleared, as the next power-on's splash would clear it; the state record stays
// as "OFF" left it, and no hook runs.
void ShowPoweredOff() {
    LcdClear();
    ShellWindow->PresentLcd();
    ShowLamp(Lamp::maroon);
}

void RunPowerCycle() {
    PowerOnReset();
    if (!RunSplash()) return;
    AlarmOutputOff();
    State.PowerOffRequested = 0;
    State.CurrentScreen = ScreenMain;
    State.Cursor = 0;
    ShellWindow->MainLoopStarting();
    while (!restartRequested && !closeRequested && State.PowerOffRequested == 0)
        if (RunCycle()) return;
    if (!restartRequested && !closeRequested) ShowPoweredOff();
}

}  // namespace

void PowerOn() {
    if (active) {
        restartRequested = true;
        return;
    }
    active = true;
    do {
        restartRequested = false;
        RunPowerCycle();
    } while (restartRequested && !closeRequested);
    active = false;
}

void PowerOff() {
    State.PowerOffRequested = 1;
}

void PressKey(uint8_t key) {
    if (State.PendingKey == 0) State.PendingKey = key;
    State.IdleSeconds = IDLE_SECONDS;
}

void RequestClose() {
    closeRequested = true;
}

bool CloseRequested() {
    return closeRequested;
}

bool PowerCycleActive() {
    return active;
}

const uint8_t* LcdBytes() {
    return LcdBuffer;
}

Lamp AlarmLamp() {
    return lamp;
}

void ResetProgram() {
    State = ProgramStartState();
    LcdClear();
    lamp = PROGRAM_START_LAMP;
    ResetSliderCaption();
    ResetLcdPanel();
    active = false;
    restartRequested = false;
    closeRequested = false;
}
