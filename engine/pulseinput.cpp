// The pulse slider as the instrument samples it: the front end tells its position when it moves,
// and every sample reads it into the pulse count, as the engine sensor's input would.
#include "engine/pulseinput.h"

#include "core/measurement.h"
#include "core/platform.h"
#include "core/state.h"
#include "engine/instrument.h"
#include "lcd/numbertext.h"

namespace {

constexpr std::size_t CAPTION_SIZE = 12;  // a 32-bit number and its terminator
uint32_t position = SLIDER_START;
char caption[CAPTION_SIZE] = "1";

// The caption names the position from the start, not a "0" that nothing has measured.
void SetCaption(uint32_t value) {
    NumberText(caption).Number(value);
}

}  // namespace

void MoveSlider(uint32_t value) {
    position = value > SLIDER_MAX ? SLIDER_MAX : value;
    SetCaption(position);
}

uint32_t SliderPosition() {
    return position;
}

const char* SliderCaption() {
    return caption;
}

void ResetSliderInput() {
    MoveSlider(SLIDER_START);
}

void SamplePulseInput() {
    State.PulseCount = position;
    SetCaption(position);
    State.PulsePeriod = PulsePeriodOf(State.PulseCount);
}
