// The power cycle as a machine its front ends step: power-on, the 80-frame splash paced on the
// caller's clock, and the main loop one cycle at a time. Events arrive only between two units of
// work, so "ON" during a frame or cycle restarts at once and "OFF" ends the loop where it stands.
#include "engine/powercycle.h"

#include "core/flightclock.h"
#include "core/hobbs.h"
#include "core/hooks.h"
#include "core/measurement.h"
#include "core/settings.h"
#include "core/state.h"
#include "engine/hookcalls.h"
#include "engine/instrument.h"
#include "engine/lcdpanel.h"
#include "engine/pulseinput.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "ui/screens.h"

const char* const WebAddressLine = "karvelontech.com";

namespace {

using std::chrono::milliseconds;

constexpr uint8_t SPLASH_FRAMES = 80;
// One splash frame every 25 ms, 2.0 s in all, so that the animation can be seen. Each frame's
// time is counted from the moment the first frame was shown, so a late frame does not push back
// the ones after it.
constexpr milliseconds SPLASH_FRAME_TIME{25};

Phase phase = Phase::off;
bool keyFast = false;
bool lampLit = false;         // the lamp as a new window shows it: dark, as the instrument is off
LcdColours shownColours;      // the panel's colours when the display memory was last shown
uint32_t shownSerial = 0;     // pictures shown since program start

// The splash's counters: the frames left, where its two texts are, and whether the frame drawn
// last still waits for its time and its measurement.
struct Splash {
    uint8_t framesLeft = SPLASH_FRAMES;
    int8_t makerX = 114;
    int8_t modelCentre = -20;
    bool frameWaiting = false;
    milliseconds firstFrameShown{};
};
Splash splash;

// The display memory is what the window shows; the panel's colours are noted with it, since
// they may change before the next frame is painted.
void Show() {
    shownColours = LcdPanelColours();
    ++shownSerial;
}

milliseconds FrameDue(const Splash& s) {
    return s.firstFrameShown + SPLASH_FRAME_TIME * (SPLASH_FRAMES - s.framesLeft + 1);
}

// The maker's name slides in from the right, the model from the left edge: both positions are
// 8-bit on the display, so the model's negative centre wraps round to the right-hand columns.
void DrawSplashFrame(Splash& s) {
    LcdClear();
    LcdText8Const(static_cast<uint8_t>(s.makerX), 5, "KARVELONTECH", doubleHeight, normal);
    if (s.makerX > 10) s.makerX = static_cast<int8_t>(s.makerX - 2);
    LcdText8CentredConst(static_cast<uint8_t>(s.modelCentre), 28, "TQ-5", doubleHeight, normal);
    if (s.makerX < 88 && s.modelCentre < LCD_CENTRE_COLUMN)
        s.modelCentre = static_cast<int8_t>(s.modelCentre + 2);
    LcdTextSmallCentredConst(LCD_CENTRE_COLUMN, 56, WebAddressLine, 100);
    LcdTextSmallConst(85, 40, "1.01", 100);
    Show();
}

void StartMainLoop() {
    AlarmOutputOff();
    State.PowerOffRequested = 0;
    State.CurrentScreen = ScreenMain;
    State.Cursor = 0;
    phase = Phase::loop;
}

// One splash unit: the waiting frame's measurement once its time has come, then the next frame.
Next RunSplash(milliseconds now) {
    if (splash.frameWaiting) {
        const milliseconds due = FrameDue(splash);
        if (now < due) return {Phase::splash, due};
        UpdateMeasurement();
        splash.frameWaiting = false;
        if (--splash.framesLeft == 0) {
            StartMainLoop();
            return {Phase::loop, now};
        }
    }
    if (splash.framesLeft == SPLASH_FRAMES) splash.firstFrameShown = now;
    DrawSplashFrame(splash);
    splash.frameWaiting = true;
    return {Phase::splash, FrameDue(splash)};
}

void UpdateAlarmLamp() {
    if (State.AlarmActive != 0 && State.AlarmAcknowledged == 0 && State.BlinkPhase == 1) {
        AlarmOutputOn();
        lampLit = true;
    } else {
        AlarmOutputOff();
        lampLit = false;
    }
}

void RunCycle() {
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
    State.KeyStep = keyFast ? KEY_STEP_FAST : KEY_STEP_SINGLE;
    LcdClear();
    if (State.CurrentScreen) State.CurrentScreen();
    Show();
}

// An instrument without power shows nothing: the LCD goes blank and its lamp dark. The display
// memory is cleared, as the next power-on's splash would clear it; the state record stays as
// "OFF" left it, and no hook runs.
void ShowPoweredOff() {
    LcdClear();
    Show();
    lampLit = false;
}

}  // namespace

// With the memory on, the saved settings take the factory ones' place: the panel latches the saved
// contrast and the period constant follows the saved PUL/REV.
void PowerOn() {
    HoldSettingsStore(true);
    PowerOnReset();
    HoldSettingsStore(false);
    if (LoadSavedSettings()) {
        ApplyContrast();
        ComputePeriodConstant();
    }
    splash = Splash{};
    phase = Phase::splash;
}

void PowerOff() {
    State.PowerOffRequested = 1;
    if (phase != Phase::loop) return;
    phase = Phase::off;
    ShowPoweredOff();
}

void PressKey(uint8_t key) {
    if (State.PendingKey == 0) State.PendingKey = key;
    State.IdleSeconds = IDLE_SECONDS;
}

void SetKeyFast(bool checked) {
    keyFast = checked;
}

bool KeyFastChecked() {
    return keyFast;
}

Next RunNext(milliseconds now) {
    switch (phase) {
    case Phase::splash:
        return RunSplash(now);
    case Phase::loop:
        RunCycle();
        return {Phase::loop, now};
    case Phase::off:
        break;
    }
    return {Phase::off, now};
}

Phase PowerPhase() {
    return phase;
}

bool PowerCycleActive() {
    return phase != Phase::off;
}

Frame ShownFrame() {
    return {LcdBuffer, shownColours, lampLit, SliderCaption(), shownSerial};
}

const uint8_t* LcdBytes() {
    return LcdBuffer;
}

bool LampLit() {
    return lampLit;
}

void ResetProgram() {
    State = ProgramStartState();
    LcdClear();
    phase = Phase::off;
    splash = Splash{};
    keyFast = false;
    lampLit = false;
    ResetSliderInput();
    ResetLcdPanel();
    shownColours = LcdPanelColours();
    shownSerial = 0;
    ResetHookCounts();
    AttachMemory(nullptr);
}
