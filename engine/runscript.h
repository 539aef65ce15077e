// The tq5-script lines that stand in for playing a run: a `slider` line for every step's value and
// a `wait 100ms` for the step, so a script of them plays a run the same way, step for step.
#pragma once
#include <cstdint>
#include <string>

#include "engine/runplay.h"

// What starting the run does: the slider takes the value at time 0, as `slider N` and a newline.
std::string RunStandInStart(RunSamples samples);
// Steps `first` ... `last` of the run, counted from 1 (step k is at k x RUN_STEP_MS from the
// start; a `first` of 0 is taken as 1), each as `slider N` with the value at that time and
// `wait 100ms`; nothing when `first` is past `last`. Steps past the run's end keep its last value.
std::string RunStandInSteps(RunSamples samples, uint64_t first, uint64_t last);
// The start and steps 1 ... `steps`: playing the run for steps x RUN_STEP_MS.
std::string RunStandInScript(RunSamples samples, uint64_t steps);
// The steps from the start to the run's end: the step at its last sample is the last.
uint64_t RunSteps(RunSamples samples);
