// The page's side of the engine: the browser page is the window. page.js hands over the clicks,
// the slider and the time, wakes the instrument when its work falls due, and paints what these
// calls read back; the engine never calls the page.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/screen.h"
#include "core/state.h"
#include "engine/controls.h"
#include "engine/instrument.h"
#include "engine/liverunner.h"

namespace {

using std::chrono::milliseconds;

std::unique_ptr<LiveRunner> live;
uint64_t longestCatchUp = 0;  // the most steps handed over in one wake-up
KnobWheel wheel;
char sliderHint[SLIDER_HINT_SIZE];

milliseconds Ms(double ms) {
    return milliseconds(static_cast<int64_t>(ms));
}

}  // namespace

// The calls page.js makes. Times are performance.now() milliseconds.
extern "C" {

// Program start: the instrument runs on the page's clock from now, cycles only when something
// happened.
EMSCRIPTEN_KEEPALIVE void PageStart(double now) {
    live = std::make_unique<LiveRunner>(true, Ms(now));
}

// Brings the instrument up to `now`; the time at which its work next falls due.
EMSCRIPTEN_KEEPALIVE double PageUpdate(double now) {
    const Runner& runner = live->Instrument();
    const uint64_t before = runner.Steps() - runner.MergedSteps();
    live->Update(Ms(now));
    longestCatchUp = std::max(longestCatchUp, runner.Steps() - runner.MergedSteps() - before);
    const milliseconds due = live->NextUpdate();
    return due == milliseconds::max() ? -1.0 : static_cast<double>(due.count());
}

EMSCRIPTEN_KEEPALIVE void PageOn() {
    live->Instrument().On();
}
EMSCRIPTEN_KEEPALIVE void PageOff() {
    live->Instrument().Off();
}
EMSCRIPTEN_KEEPALIVE void PagePressKey(int key) {
    if (key >= keyPush && key <= keyF2) live->Instrument().Key(static_cast<uint8_t>(key));
}
EMSCRIPTEN_KEEPALIVE void PageMoveSlider(double position) {
    const double kept = std::clamp(position, 0.0, static_cast<double>(SLIDER_MAX));
    live->Instrument().Slider(static_cast<uint32_t>(kept));
}
EMSCRIPTEN_KEEPALIVE void PageSetKeyFast(int checked) {
    live->Instrument().KeyFast(checked != 0);
}
// The mouse wheel over the knob, in eighths of a degree, positive away from the user: the turns
// it completes go to the mailbox as the turn buttons' keys.
EMSCRIPTEN_KEEPALIVE void PageWheel(int delta) {
    for (int turns = wheel.Add(delta); turns != 0; turns += turns < 0 ? 1 : -1)
        live->Instrument().Key(turns < 0 ? keyClockwise : keyAntiClockwise);
}
EMSCRIPTEN_KEEPALIVE void PageWheelLeave() {
    wheel.Leave();
}
EMSCRIPTEN_KEEPALIVE int PageWheelStep() {
    return KnobWheel::STEP;
}

// What the instrument shows.
EMSCRIPTEN_KEEPALIVE int PagePhase() {
    return static_cast<int>(PowerPhase());
}
EMSCRIPTEN_KEEPALIVE const uint8_t* PageLcdBytes() {
    return ShownFrame().lcd;
}
// The LCD's two colours as 0xRRGGBB, as the panel's contrast and backlight made them.
EMSCRIPTEN_KEEPALIVE uint32_t PageLcdLitRgb() {
    return ShownFrame().colours.lit;
}
EMSCRIPTEN_KEEPALIVE uint32_t PageLcdUnlitRgb() {
    return ShownFrame().colours.unlit;
}
EMSCRIPTEN_KEEPALIVE int PageLampLit() {
    return LampLit() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* PageSliderCaption() {
    return SliderCaption();
}
// The slider's tooltip, its example worked out from the pulses per revolution set now.
EMSCRIPTEN_KEEPALIVE const char* PageSliderHint() {
    SliderHintText(State.PulsesPerRev100, sliderHint);
    return sliderHint;
}
EMSCRIPTEN_KEEPALIVE int PageLcdWidth() {
    return LCD_WIDTH;
}
EMSCRIPTEN_KEEPALIVE int PageLcdHeight() {
    return LCD_HEIGHT;
}

// Counts for the tests and measurements: the 100 ms steps handed over and merged, the cycles
// run, and the most steps one wake-up handed over.
EMSCRIPTEN_KEEPALIVE double PageSteps() {
    return static_cast<double>(live->Instrument().Steps() - live->Instrument().MergedSteps());
}
EMSCRIPTEN_KEEPALIVE double PageMergedSteps() {
    return static_cast<double>(live->Instrument().MergedSteps());
}
EMSCRIPTEN_KEEPALIVE double PageCycles() {
    return static_cast<double>(live->Instrument().Cycles());
}
EMSCRIPTEN_KEEPALIVE double PageLongestCatchUp() {
    return static_cast<double>(longestCatchUp);
}
// For measurements (bench/web.py): `count` main-loop cycles back to back, with no time passing.
EMSCRIPTEN_KEEPALIVE void PageRunCycles(double count) {
    live->Instrument().RunCycles(static_cast<uint64_t>(count));
}

}  // extern "C"
