// The pulse slider as the engine sensor.
#pragma once

// PulseCount from the slider, Label13 shows it, PulsePeriod = PulseCount x 20.
void SamplePulseInput();
