// A window for headless tests: slider, label, lamp and LCD image as plain values, and a scripted
// event pump that runs on a virtual clock.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lcd/lcd.h"
#include "engine/instrument.h"
#include "engine/window.h"

class FakeWindow : public WindowSeam {
public:
    FakeWindow();
    ~FakeWindow() override;

    uint32_t slider = 1;
    bool keyFast = false;
    std::string label13 = "1";  // the slider's position, as the window shows it from the start
    Lamp lamp = Lamp::maroon;
    bool lcdImageVisible = true;
    int presents = 0;
    int pumps = 0;
    std::vector<uint8_t> presented;  // the last LcdBuffer painted (empty: never painted)
    // The virtual monotonic clock: it stands still unless a test moves it, and a wait for events
    // jumps it to the deadline.
    std::chrono::nanoseconds now{};
    std::vector<std::chrono::nanoseconds> presentedAt;  // the clock at every PresentLcd
    int waits = 0;

    // Runs inside each PumpMessages, with the number of that pump (1, 2, ...); the test's events.
    std::function<void(int pump)> onPump;
    // Runs inside each WaitForEvents, after the clock has reached the deadline, with the number
    // of that wait (1, 2, ...).
    std::function<void(int wait)> onWait;
    // Runs when power-on is complete, before the first cycle.
    std::function<void()> onMainLoopStarting;

    uint32_t SliderPosition() override { return slider; }
    void ShowSliderCaption(const char* caption) override { label13 = caption; }
    void ShowLamp(Lamp colour) override { lamp = colour; }
    bool KeyFastChecked() override { return keyFast; }
    void HideLcdImage() override { lcdImageVisible = false; }
    void ShowLcdImage() override { lcdImageVisible = true; }
    void PresentLcd() override;
    void PumpMessages() override;
    std::chrono::nanoseconds MonotonicNow() override { return now; }
    void WaitForEvents(std::chrono::nanoseconds deadline) override;
    void MainLoopStarting() override;
};
