// The page's side of the engine: the browser page is the window. page.js hands over the clicks,
// the slider and the time, wakes the instrument when its work falls due, and paints what these
// calls read back; the engine never calls the page.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "core/state.h"
#include "engine/controls.h"
#include "engine/instrument.h"
#include "engine/liverunner.h"
#include "engine/recording.h"
#include "engine/rundeck.h"
#include "engine/runfile.h"
#include "engine/timespeed.h"
#include "web/page.h"

namespace {

using std::chrono::milliseconds;

std::unique_ptr<LiveRunner> live;
std::unique_ptr<RunDeck> deck;
uint64_t longestCatchUp = 0;  // the most steps handed over in one wake-up
KnobWheel wheel;
char sliderHint[SLIDER_HINT_SIZE];
// A run's name and text, or its name and why it could not be read, as page.js hands them over.
std::vector<char> runInput;
std::string runTimeText;

milliseconds Ms(double ms) {
    return milliseconds(static_cast<int64_t>(ms));
}

// The first `nameBytes` of the input, and the `bytes` after them.
std::string_view InputName(int nameBytes) {
    return {runInput.data(), static_cast<std::size_t>(std::max(nameBytes, 0))};
}
std::string_view InputAfterName(int nameBytes, int bytes) {
    return {runInput.data() + std::max(nameBytes, 0), static_cast<std::size_t>(std::max(bytes, 0))};
}

// The input is let go once read: a run's text can be 10 MB, its samples are the deck's.
void ReleaseInput() {
    std::vector<char>().swap(runInput);
}

}  // namespace

LiveRunner& PageLive() {
    return *live;
}
RunDeck& PageDeck() {
    return *deck;
}

// The calls page.js makes. Times are performance.now() milliseconds.
extern "C" {

// Program start: the instrument runs on the page's clock from now, cycles only when something
// happened.
EMSCRIPTEN_KEEPALIVE void PageStart(double now) {
    live = std::make_unique<LiveRunner>(true, Ms(now));
    deck = std::make_unique<RunDeck>(live->Instrument());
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

// The time speed: one of the list (engine/timespeed.h), from the page's time `now`; any other is
// refused with 0.
EMSCRIPTEN_KEEPALIVE int PageSetSpeed(int times, double now) {
    if (times < 0 || !IsTimeSpeed(static_cast<uint32_t>(times))) return 0;
    live->SetSpeed(static_cast<uint32_t>(times), Ms(now));
    return 1;
}
EMSCRIPTEN_KEEPALIVE int PageSpeed() {
    return static_cast<int>(live->Speed());
}

// --- The run's row: page.js reads the file or fetches the bundled run itself, and hands over the
// bytes it got: the file's name, then its text (at most one byte past the largest a run file may
// hold, so that a larger one is refused by its size), or why it could not be read.

// Room for `bytes` of input; page.js writes them there.
EMSCRIPTEN_KEEPALIVE char* PageRunInput(int bytes) {
    runInput.assign(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    return runInput.data();
}
EMSCRIPTEN_KEEPALIVE int PageRunFileBytesMax() {
    return static_cast<int>(RUN_FILE_BYTES_MAX);
}
// The input holds the name and the text: the run plays from its start, or, refused, nothing
// changes but the message. 1 when it plays.
EMSCRIPTEN_KEEPALIVE int PageRunLoad(int nameBytes, int textBytes) {
    RunFile run = ParseRun(InputName(nameBytes), InputAfterName(nameBytes, textBytes));
    // A saved session names the run as the page read it: a bundled run by its site path, a file
    // by its name.
    const std::string_view name = InputName(nameBytes);
    std::string inScript = FitsInScriptLine(name) ? std::string(name) : std::string();
    ReleaseInput();
    return deck->Load(std::move(run), std::move(inScript)) ? 1 : 0;
}
// The input holds the name and why the browser could not read it.
EMSCRIPTEN_KEEPALIVE void PageRunUnreadable(int nameBytes, int causeBytes) {
    RunFile refused = UnreadableRun(InputName(nameBytes), InputAfterName(nameBytes, causeBytes));
    ReleaseInput();
    deck->Load(std::move(refused));
}
EMSCRIPTEN_KEEPALIVE void PageRunUnload() {
    deck->Unload();
}
// Why the last run was refused, or the warning of the one that plays; "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* PageRunMessage() {
    return deck->Message().c_str();
}
EMSCRIPTEN_KEEPALIVE int PageRunLoaded() {
    return deck->Loaded() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void PagePlayOrPause() {
    deck->PlayOrPause();
}
EMSCRIPTEN_KEEPALIVE int PageRunPlaying() {
    return deck->Playing() ? 1 : 0;
}
// The run's state: 0 none, 1 playing, 2 paused, 3 ended.
EMSCRIPTEN_KEEPALIVE int PageRunState() {
    return static_cast<int>(live->Instrument().RunStatus());
}
EMSCRIPTEN_KEEPALIVE double PageSeekEnd() {
    return static_cast<double>(deck->SeekEnd());
}
EMSCRIPTEN_KEEPALIVE double PageSeekPosition() {
    return static_cast<double>(deck->SeekPosition());
}
// Kept within the run before it becomes a whole step (NaN as 0).
EMSCRIPTEN_KEEPALIVE void PageSeek(double step) {
    const double end = static_cast<double>(deck->SeekEnd());
    deck->Seek(step > 0 ? static_cast<uint64_t>(std::min(step, end)) : 0);
}
EMSCRIPTEN_KEEPALIVE const char* PageRunTime() {
    runTimeText = deck->TimeText();
    return runTimeText.c_str();
}
// Where the slider stands, which a run moves.
EMSCRIPTEN_KEEPALIVE int PageSliderPosition() {
    return static_cast<int>(SliderPosition());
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
