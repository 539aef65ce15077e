// The page's side of the seam: the browser page is the window. The power cycle blocks inside
// "ON" as it does in the desktop window; here its event pump and its splash wait suspend the
// WebAssembly stack (Asyncify) and hand the browser its turn, so the tab never freezes and the
// loop runs one cycle per animation frame, timer tick or user input instead of spinning.
#include <emscripten.h>

#include <cstdint>

#include "core/screen.h"
#include "engine/instrument.h"
#include "engine/lcdcolours.h"
#include "engine/lcdpanel.h"

namespace {

// The page's controls, read and written through page.js (Module.page).
EM_JS(uint32_t, PageSliderPosition, (), { return Module.page.sliderPosition(); });
EM_JS(int, PageKeyFastChecked, (), { return Module.page.keyFastChecked() ? 1 : 0; });
EM_JS(void, PagePresentLcd, (const uint8_t* bytes), { Module.page.presentLcd(bytes); });
EM_JS(void, PageShowSliderCaption, (const char* caption),
      { Module.page.showCaption(UTF8ToString(caption)); });
EM_JS(void, PageShowLamp, (int red), { Module.page.showLamp(red !== 0); });
EM_JS(void, PageMainLoopStarting, (), { Module.page.mainLoopStarting(); });
EM_JS(double, PageNowMs, (), { return performance.now(); });
// The event pump: a due timer tick is handed over at once; otherwise the browser has its turn
// until the next animation frame, timer tick or user input.
EM_ASYNC_JS(void, PagePump, (), { await Module.page.pump(); });
// The splash's wait: the same, but not past the frame's deadline.
EM_ASYNC_JS(void, PageWaitUntil, (double deadlineMs), { await Module.page.waitUntil(deadlineMs); });

class PageWindow : public WindowSeam {
public:
    uint32_t SliderPosition() override {
        const uint32_t position = PageSliderPosition();
        return position > SLIDER_MAX ? SLIDER_MAX : position;
    }
    void ShowSliderCaption(const char* caption) override { PageShowSliderCaption(caption); }
    void ShowLamp(Lamp colour) override { PageShowLamp(colour == Lamp::red ? 1 : 0); }
    bool KeyFastChecked() override { return PageKeyFastChecked() != 0; }
    // The canvas is painted only between cycles, from a complete frame; nothing to hide.
    void HideLcdImage() override {}
    void ShowLcdImage() override {}
    void PresentLcd() override { PagePresentLcd(LcdBytes()); }
    void PumpMessages() override { PagePump(); }
    std::chrono::nanoseconds MonotonicNow() override { return ToNanoseconds(PageNowMs()); }
    void WaitForEvents(std::chrono::nanoseconds deadline) override {
        PageWaitUntil(static_cast<double>(deadline.count()) / 1e6);
    }
    void MainLoopStarting() override { PageMainLoopStarting(); }

private:
    static std::chrono::nanoseconds ToNanoseconds(double ms) {
        return std::chrono::nanoseconds(static_cast<int64_t>(ms * 1e6));
    }
};

PageWindow page;

}  // namespace

// The handlers the page's controls and timers call (page.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void PageStart() {
    AttachFrontEnd(&page);
    WatchHooks();  // the glass follows the contrast and backlight hooks, as in the window
}
// "ON" while off: runs the whole power cycle and returns (its promise resolves) after "OFF".
EMSCRIPTEN_KEEPALIVE void PagePowerOn() {
    PowerOn();
}
// "ON" while a power cycle runs: asks for the restart, which the running loop makes at once.
EMSCRIPTEN_KEEPALIVE void PageRestart() {
    if (PowerCycleActive()) PowerOn();
}
EMSCRIPTEN_KEEPALIVE int PagePowerCycleActive() {
    return PowerCycleActive() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void PagePowerOff() {
    PowerOff();
}
EMSCRIPTEN_KEEPALIVE void PagePressKey(int key) {
    if (key >= keyPush && key <= keyF2) PressKey(static_cast<uint8_t>(key));
}
EMSCRIPTEN_KEEPALIVE void PageTimer1() {
    TimebaseTick();
}
EMSCRIPTEN_KEEPALIVE void PageTimer2() {
    ClosePulseWindow();
}
EMSCRIPTEN_KEEPALIVE const char* PageSliderCaption() {
    return SliderCaption();
}
EMSCRIPTEN_KEEPALIVE int PageLampRed() {
    return AlarmLamp() == Lamp::red ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const uint8_t* PageLcdBytes() {
    return LcdBytes();
}
// The LCD's two colours as 0xRRGGBB, as the panel's contrast and backlight make them now: the
// window's rule.
EMSCRIPTEN_KEEPALIVE uint32_t PageLcdLitRgb() {
    return LcdPanelColours().lit;
}
EMSCRIPTEN_KEEPALIVE uint32_t PageLcdUnlitRgb() {
    return LcdPanelColours().unlit;
}

}  // extern "C"
