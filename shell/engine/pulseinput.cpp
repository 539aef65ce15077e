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
// The caption with no front end, and so no slider, attached.
constexpr char NO_SLIDER_CAPTION[] = "0";
char caption[CAPTION_SIZE] = "0";

void SetCaption(uint32_t position) {
    std::snprintf(caption, sizeof caption, "%u", static_cast<unsigned>(position));
}

}  // namespace

// A front end's slider is named from the start, before the instrument has sampled it.
void AttachFrontEnd(WindowSeam* frontEnd) {
    ShellWindow = frontEnd;
    ResetSliderCaption();
}

const char* SliderCaption() {
    return caption;
}

void ResetSliderCaption() {
    if (ShellWindow)
        SetCaption(ShellWindow->SliderPosition());
    else
        std::memcpy(caption, NO_SLIDER_CAPTION, sizeof NO_SLIDER_CAPTION);
}

void SliderMoved() {
    if (!ShellWindow) return;
    SetCaption(ShellWindow->SliderPosition());
    ShellWindow->ShowSliderCaption(caption);
}

void SamplePulseInput() {
    if (!ShellWindow) return;  // nothing to sample before a window is attached
    State.PulseCount = ShellWindow->SliderPosition();
    SetCaption(State.PulseCount);
    ShellWindow->ShowSliderCaption(caption);
    State.PulsePeriod = PulsePeriodOf(State.PulseCount);
}
