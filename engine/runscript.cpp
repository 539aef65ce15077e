// Writing the stand-in script of a run, step by step with the playing rule's own lookup.
#include "engine/runscript.h"

namespace {

std::string SliderLine(uint32_t position) {
    return "slider " + std::to_string(position) + "\n";
}

}  // namespace

std::string RunStandInStart(RunSamples samples) {
    return SliderLine(RunSliderAt(samples, 0));
}

std::string RunStandInSteps(RunSamples samples, uint64_t first, uint64_t last) {
    std::string lines;
    // Step 0 is the start, which has no wait; the count stops if it would wrap.
    for (uint64_t step = first == 0 ? 1 : first; step <= last && step != 0; ++step) {
        lines += SliderLine(RunSliderAt(samples, step * RUN_STEP_MS));
        lines += "wait 100ms\n";
    }
    return lines;
}

std::string RunStandInScript(RunSamples samples, uint64_t steps) {
    return RunStandInStart(samples) + RunStandInSteps(samples, 1, steps);
}

uint64_t RunSteps(RunSamples samples) {
    const uint64_t duration = RunDuration(samples);
    return (duration + RUN_STEP_MS - 1) / RUN_STEP_MS;
}
