// The instrument logic again, drawing through the per-pixel reference of the tests instead of the
// page bytes, in a module of its own: its State and LcdBuffer are its own, so a benchmark program
// can run the same screen both ways side by side.
#pragma once
#include <cstdint>

struct PerPixelInstrument {
    // Factory settings, the main display, the engine at `rpm` and the peak at the same reading.
    void (*mainDisplayAt)(uint32_t rpm);
    // One frame as the main loop draws it: LcdClear, then the current screen.
    void (*frame)();
    const uint8_t* lcd;  // the module's display memory
};

// The module's one visible symbol.
extern "C" const PerPixelInstrument* Tq5PerPixelInstrument();
constexpr const char* PER_PIXEL_INSTRUMENT_ENTRY = "Tq5PerPixelInstrument";
