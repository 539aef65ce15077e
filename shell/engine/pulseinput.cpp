// Samples the pulse slider through the window seam.
#include "shell/engine/pulseinput.h"

#include <cstdio>

#include "core/platform.h"
#include "core/state.h"
#include "shell/engine/window.h"

WindowSeam* ShellWindow = nullptr;

void SamplePulseInput() {
    if (!ShellWindow) return;  // nothing to sample before a window is attached
    State.PulseCount = ShellWindow->SliderPosition();
    char caption[12];
    std::snprintf(caption, sizeof caption, "%u", static_cast<unsigned>(State.PulseCount));
    ShellWindow->SetLabel13(caption);
    State.PulsePeriod = PulsePeriodOf(State.PulseCount);
}
