// The narrow seam between the power cycle and whatever shows it: the Qt window, or a fake one.
#pragma once
#include <chrono>
#include <cstdint>

#include "core/measurement.h"

enum class Lamp : uint8_t { red, maroon };

// The pulse slider's range: 0 to SLIDER_MAX pulses in each 500 ms window.
constexpr uint32_t SLIDER_MAX = PULSES_PER_WINDOW_MAX;

class WindowSeam {
public:
    virtual ~WindowSeam() = default;
    virtual uint32_t SliderPosition() = 0;
    // The slider's caption and the alarm lamp changed: a front end that shows them as they change
    // does so here; one that reads them when it paints (SliderCaption, AlarmLamp) need not.
    virtual void ShowSliderCaption(const char* /*caption*/) {}
    virtual void ShowLamp(Lamp /*colour*/) {}
    virtual bool KeyFastChecked() = 0;
    virtual void HideLcdImage() = 0;  // the LCD picture, while a frame is rebuilt
    virtual void ShowLcdImage() = 0;
    virtual void PresentLcd() = 0;    // paints LcdBuffer into Image1
    virtual void PumpMessages() = 0;  // handles every pending event, never waits
    // The window's monotonic clock, from an arbitrary start: the wall clock's steady time, or a
    // script's virtual one.
    virtual std::chrono::nanoseconds MonotonicNow() = 0;
    // Handles the pending events; when none is pending, waits for the next one to arrive, but not
    // past `deadline` on the monotonic clock. It may return before the deadline.
    virtual void WaitForEvents(std::chrono::nanoseconds deadline) = 0;
    // Power-on is complete and the main loop's first cycle comes next.
    virtual void MainLoopStarting() {}
};

// The front end the power cycle talks to (AttachFrontEnd, instrument.h).
extern WindowSeam* ShellWindow;
