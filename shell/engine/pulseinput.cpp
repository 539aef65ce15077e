// Samples the pulse slider through the window seam, and keeps the caption it shows beside it.
#include "shell/engine/pulseinput.h"

#include <cstdio>
#include <cstring>

#include "core/platform.h"
#include "core/state.h"
#include "shell/engine/instrument.h"

WindowSeam* ShellWindow = nullptr;

namespace {

constexpr std::size_t CAPTION_SIZE = 12;  // a 32-bit number and its terminator
// A new window's caption, before the instrument has sampled the slider.
constexpr char PROGRAM_START_CAPTION[] = "0";
char caption[CAPTION_SIZE] = "0";

}  // namespace

void AttachFrontEnd(WindowSeam* frontEnd) {
    ShellWindow = frontEnd;
}

const char* SliderCaption() {
    return caption;
}

void ResetSliderCaption() {
    std::memcpy(caption, PROGRAM_START_CAPTION, sizeof PROGRAM_START_CAPTION);
}

void SamplePulseInput() {
    if (!ShellWindow) return;  // nothing to sample before a window is attached
    State.PulseCount = ShellWindow->SliderPosition();
    std::snprintf(caption, sizeof caption, "%u", static_cast<unsigned>(State.PulseCount));
    ShellWindow->ShowSliderCaption(caption);
    State.PulsePeriod = PulsePeriodOf(State.PulseCount);
}
