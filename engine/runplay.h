// A recorded engine run played on the pulse slider: its samples, and the slider's position at any
// moment of it, exact in integer arithmetic and without the heap, so a board plays runs too.
//
// The playing rule, the same in every front end: time 0 is the moment the run starts playing, and
// starting it sets the slider to the run's value at time 0 at once. Then at every 100 ms step of
// instrument time, before that step's timers tick, the slider takes the run's value at that
// moment (the step at t ms from the start takes the value at t, its timers tick, then its cycle
// runs). The value at a moment is linear between the two samples around it, the first sample's
// before the first sample and the last one's from the last sample on, rounded to the nearest
// whole pulse count (halves up) and kept within 0 ... PULSES_PER_WINDOW_MAX.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/measurement.h"
#include "core/settings.h"

// The RPM one pulse per 500 ms window reads at 0.01 pulses per revolution: 60 s x 2 windows x 100.
constexpr uint64_t RPM_PER_PULSE_AT_ONE_HUNDREDTH = PulseCountRpmOf(1, 1);
// A run file's numbers are read to the thousandth.
constexpr uint64_t RUN_THOUSANDTHS = 1000;
// A sample's value is counted in units of 1/12,000,000 of a pulse per window, so that both kinds of
// run are whole numbers of it: an RPM in thousandths times the sensor's pulses per revolution in
// hundredths (rpm x P / 12000 pulses), and a pulse count in thousandths times 12000.
constexpr uint64_t RUN_UNITS_PER_PULSE = RPM_PER_PULSE_AT_ONE_HUNDREDTH * RUN_THOUSANDTHS;

// The instrument's time step, Timer1's interval: a run is played one step at a time.
constexpr uint32_t RUN_STEP_MS = 100;

// The longest run: 1000 hours from its start to its last sample, in milliseconds.
constexpr uint32_t RUN_HOURS_MAX = 1000;
constexpr uint32_t RUN_TIME_MAX_MS = RUN_HOURS_MAX * 3600u * 1000u;

// The value of an RPM (in thousandths) from a sensor of `pulsesPerRev100` pulses per revolution
// in hundredths, and of a pulse count in thousandths.
constexpr uint64_t RunValueOfRpm(uint64_t rpmThousandths, uint32_t pulsesPerRev100) {
    return rpmThousandths * pulsesPerRev100;
}
constexpr uint64_t RunValueOfPulses(uint64_t pulsesThousandths) {
    return pulsesThousandths * RPM_PER_PULSE_AT_ONE_HUNDREDTH;
}

// The largest value a run file gives: its RPM limit at the largest pulses per revolution. The
// playing arithmetic is exact for any 64-bit value all the same.
constexpr uint64_t RUN_VALUE_MAX =
    RunValueOfRpm(uint64_t{RPM_LIMIT} * RUN_THOUSANDTHS, rangePulsesPerRev.high);

// One sample of a run. Within a run the times increase strictly.
struct RunSample {
    uint32_t timeMs;  // from the run's start
    uint64_t value;   // pulses per window, in RUN_UNITS_PER_PULSE
};

using RunSamples = std::span<const RunSample>;

// The slider position of a value: the nearest whole pulse count, halves up, at most
// PULSES_PER_WINDOW_MAX.
uint32_t RunSliderOfValue(uint64_t value);
// The slider position at `timeMs` from the start of the run `samples` (binary search); 0 for a
// run without samples.
uint32_t RunSliderAt(RunSamples samples, uint64_t timeMs);
// From the run's start to its last sample; 0 for a run without samples.
uint32_t RunDuration(RunSamples samples);
// The run has ended at `timeMs`: the step at that time sets the last sample's value, and no later
// step changes the slider. A run's end is its duration; a run without samples has ended at once.
bool RunEndedAt(RunSamples samples, uint64_t timeMs);

// Where a cursor reads a streamed run from, one sample at a time in time order: `next` fills in
// the next sample and says true, or says false after the last one.
struct RunSampleSource {
    bool (*next)(void* context, RunSample& sample);
    void* context;
};

// Plays a run whose samples arrive one by one, holding only the two around the time asked: a board
// streams a run it could not hold. The times asked must not go back.
struct RunCursor {
    RunSampleSource source;
    RunSample earlier;  // the last sample at or before the time asked (the first before it)
    RunSample later;    // the sample after `earlier`, while `hasLater`
    bool hasEarlier;    // false only for a run without samples
    bool hasLater;
};

// A cursor at the run's start: it reads the first two samples.
void RunCursorStart(RunCursor& cursor, RunSampleSource source);
// The slider position at `timeMs` from the run's start, reading on as far as that time needs.
uint32_t RunCursorSlider(RunCursor& cursor, uint64_t timeMs);
// The run has ended at `timeMs`, as RunEndedAt; the cursor reads on as far as that time needs.
bool RunCursorEndedAt(RunCursor& cursor, uint64_t timeMs);

// A source over samples held in memory.
struct RunSamplesReader {
    RunSamples samples;
    std::size_t next = 0;
};
RunSampleSource SourceOf(RunSamplesReader& reader);
