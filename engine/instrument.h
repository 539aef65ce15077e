// The instrument as its front ends step it: the window, the script driver, the page, the board,
// the screen map and the tests. A front end hands it events through these calls, asks it to do
// its next unit of work, and paints what it reads back; every call returns at once, and the
// instrument never calls a front end. engine/runner.h schedules the work in instrument time.
#pragma once
#include <chrono>
#include <cstdint>

#include "core/measurement.h"
#include "engine/lcdcolours.h"
#include "lcd/lcd.h"

// The pulse slider's range: 0 to SLIDER_MAX pulses in each 500 ms window; it stands at
// SLIDER_START when the program starts.
constexpr uint32_t SLIDER_MAX = PULSES_PER_WINDOW_MAX;
constexpr uint32_t SLIDER_START = 1;

// What the power cycle is doing.
enum class Phase : uint8_t {
    off,     // before the first "ON", and after "OFF"
    splash,  // the 80 frames after "ON"
    loop,    // the main loop
};

// --- Events.

// "ON": the power-on reset at once, and the splash from its first frame; while a power cycle
// runs, a restart: what was left of its frame or cycle is dropped.
void PowerOn();
// "OFF": the main loop ends here, between its cycles, and the LCD goes blank and the lamp dark;
// during the splash it is forgotten, as the splash's end clears the request.
void PowerOff();
// F1, F2, the knob pushed or turned (a key code, keyPush ... keyF2): the one-key mailbox, which
// drops a key while another waits, and the idle countdown restarted on every press.
void PressKey(uint8_t key);
// The pulse slider moved (kept within 0 ... SLIDER_MAX): the next sample reads it, and its
// caption names the position at once, whether the instrument is on or off.
void MoveSlider(uint32_t position);
// "KeyFast" checked or not: the key step of the next cycle.
void SetKeyFast(bool checked);
// The 100 ms tick: the blink, the instrument second and the idle countdown.
void TimebaseTick();
// The 500 ms tick: the pulse window closes on the pulses counted in it.
void ClosePulseWindow();

// --- The next unit of work.

struct Next {
    Phase phase;
    // In the splash: when its next unit is due, on the clock `RunNext` was given. A splash frame
    // shown waits for its time before its measurement; the ticks due in that wait come first.
    std::chrono::milliseconds at;
};
// Does the next unit of work at `now` (a front end's clock of instrument time, from any start)
// and says what comes next. Off: nothing. Splash: the next frame when it is due (the frames come
// every 25 ms, counted from the moment the first was shown), or nothing before then; after the
// last frame's measurement the main loop begins, and the result says a cycle is ready. Main
// loop: one cycle.
Next RunNext(std::chrono::milliseconds now);
Phase PowerPhase();
// A power cycle is running: the splash or the main loop.
bool PowerCycleActive();

// --- What the instrument shows, read after a step: the display memory as the last frame left
// it, the panel's colours it was painted in, the alarm lamp and the slider's caption. Before the
// first "ON" and after "OFF" the LCD is blank and the lamp dark.

struct Frame {
    const uint8_t (&lcd)[LCD_BYTES];
    LcdColours colours;
    bool lampLit;
    const char* caption;
    // Counts the pictures shown since program start: the LCD needs painting only when it moved.
    uint32_t serial;
};
Frame ShownFrame();
const uint8_t* LcdBytes();
bool LampLit();
const char* SliderCaption();
// The controls as the instrument last heard of them.
uint32_t SliderPosition();
bool KeyFastChecked();

// Back to program start, for tests and drivers that run the instrument again in one process: the
// state record as the program starts (factory settings, an empty flight log), blank display
// memory, a dark lamp, the slider at SLIDER_START with its caption, "KeyFast" unchecked, the LCD
// panel at its factory contrast with the light on, the hook counts at zero, and no power cycle.
void ResetProgram();
