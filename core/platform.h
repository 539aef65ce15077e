// Calls the instrument makes to its platform: declared here, defined by whatever hosts the
// instrument (the simulator's engine), so the instrument logic never includes the engine.
#pragma once
#include "core/hooks.h"

// Reads the engine sensor's pulse input into PulseCount and PulsePeriod; the first step of every
// measurement.
void SamplePulseInput();

// Every hook reports itself here after doing its own work: where the hook reaches the hardware
// the simulator models (the LCD panel's contrast and light) and whatever watches the calls.
void HookCalled(Hook hook);
