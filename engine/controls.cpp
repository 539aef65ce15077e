// The slider's tooltip, worked out from the instrument's own count rule, without the heap, so the
// window and the page write the same words.
#include "engine/controls.h"

#include <algorithm>

#include "core/measurement.h"
#include "core/settings.h"

void SliderHintText(uint32_t pulsesPerRev100, char (&text)[SLIDER_HINT_SIZE]) {
    const uint32_t perRev = pulsesPerRev100 != 0 ? pulsesPerRev100 : FACTORY_PULSES_PER_REV100;
    const uint32_t rpm = std::min(PulseCountRpmOf(SLIDER_HINT_PULSES, perRev), RPM_LIMIT);
    NumberText(text)
        .Text("Engine sensor: pulses per half second. ")
        .Number(SLIDER_HINT_PULSES)
        .Text(" gives ")
        .Number(rpm)
        .Text(" RPM at ")
        .Number(perRev / 100)
        .Char('.')
        .Number(perRev % 100, 2, '0')
        .Text(" pulses per revolution. Arrow keys: 1 pulse; Page Up and Page Down: 100");
}
