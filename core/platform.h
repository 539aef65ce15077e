// Calls the instrument makes to its platform: declared here, defined by whatever hosts the
// instrument (the simulator's shell), so the instrument logic never includes the shell.
#pragma once

// Reads the engine sensor's pulse input into PulseCount and PulsePeriod; the first step of every
// measurement.
void SamplePulseInput();
