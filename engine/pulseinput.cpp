// Samples the pulse slider through the window seam, and keeps the caption it shows beside it.
#include "engine/pulseinput.h"

#include "core/measurement.h"
#include "core/platform.h"
#include "core/state.h"
#include "lcd/numbertext.h"
#include "engine/instrument.h"

WindowSeam* ShellWindow = nullptr;

namespace {

constexpr std::size_t CAPTION_SIZE = 12;  // a 32-bit number and its terminator
char caption[CAPTION_SIZE] = "0";

void SetCaption(uint32_t position) {
    NumberText(caption).Number(position);
}

// The caption follows the position, and the front end shows it.
void ShowCaption(uint32_t position) {
    SetCaption(position);
    ShellWindow->ShowSliderCaption(caption);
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

// With no front end, and so no slider, attached the caption reads 0.
void ResetSliderCaption() {
    SetCaption(ShellWindow ? ShellWindow->SliderPosition() : 0);
}

void SliderMoved() {
    if (ShellWindow) ShowCaption(ShellWindow->SliderPosition());
}

void SamplePulseInput() {
    if (!ShellWindow) return;  // nothing to sample before a window is attached
    State.PulseCount = ShellWindow->SliderPosition();
    ShowCaption(State.PulseCount);
    State.PulsePeriod = PulsePeriodOf(State.PulseCount);
}
