// The instrument logic again, drawing through the per-pixel reference of the tests instead of the
// page bytes, in a module of its own: its State and LcdBuffer are its own, so a test or benchmark
// program can draw the same screen both ways side by side.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/state.h"
#include "lcd/lcd.h"
#include "ui/screens.h"

struct PerPixelInstrument {
    // Factory settings, the main display, the engine at `rpm` and the peak at the same reading.
    void (*mainDisplayAt)(uint32_t rpm);
    // One frame as the main loop draws it: LcdClear, then the current screen.
    void (*frame)();
    const uint8_t* lcd;      // the module's display memory
    InstrumentState* state;  // the module's state record
    // The module's screen of that registry name, or nullptr.
    Screen (*screenNamed)(std::string_view name);
};

// Factory settings, the main display, the engine at `rpm` and the peak at the same reading: in the
// State of whichever side calls it, the module's or the program's.
inline void MainDisplayAt(uint32_t rpm) {
    State = InstrumentState{};
    ResetToDefaults();
    State.Rpm = rpm;
    State.MaxRpm = rpm;
    State.CurrentScreen = ScreenMain;
}

// One frame as the main loop draws it, on the same side.
inline void MainLoopFrame() {
    LcdClear();
    State.CurrentScreen();
}

// The module's one visible symbol.
extern "C" const PerPixelInstrument* Tq5PerPixelInstrument();

// Loads the module built at TQ5_PER_PIXEL_MODULE; nullptr, with the reason on standard error, when
// it cannot be loaded.
const PerPixelInstrument* LoadPerPixelInstrument();
