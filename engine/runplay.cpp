// Playing a run: the interpolation is carried out in 64-bit integers without ever forming a
// product that could overflow (times are 32-bit, so the product of two time differences fits),
// and the rounding is exact for every run, however long or large.
#include "engine/runplay.h"

#include <algorithm>

namespace {

// Half a pulse is a whole number of units, so a value rounds to the same pulse count as its whole
// units do: the part of a unit below them never matters.
static_assert(RUN_UNITS_PER_PULSE % 2 == 0);

uint32_t Clamped(uint64_t pulses) {
    return pulses > PULSES_PER_WINDOW_MAX ? PULSES_PER_WINDOW_MAX : static_cast<uint32_t>(pulses);
}

// The value at `timeMs` between two samples, a.timeMs <= timeMs < b.timeMs, rounded down to a whole
// unit. The change a -> b is split into q whole spans and r, so that change x elapsed / span =
// q x elapsed + r x elapsed / span, where r x elapsed < span x span: within 64 bits, unlike
// change x elapsed.
uint64_t UnitsBetween(const RunSample& a, const RunSample& b, uint64_t timeMs) {
    const uint64_t span = b.timeMs - a.timeMs;
    const uint64_t elapsed = timeMs - a.timeMs;
    const bool rising = b.value >= a.value;
    const uint64_t change = rising ? b.value - a.value : a.value - b.value;
    const uint64_t carried = (change % span) * elapsed;
    const uint64_t moved = (change / span) * elapsed + carried / span;  // rounded down
    if (rising) return a.value + moved;
    return a.value - moved - (carried % span != 0 ? 1 : 0);
}

bool ReadNext(RunCursor& cursor, RunSample& sample) {
    return cursor.source.next(cursor.source.context, sample);
}

// Moves `earlier` on to the last sample at or before `timeMs`.
void ReadUpTo(RunCursor& cursor, uint64_t timeMs) {
    while (cursor.hasLater && timeMs >= cursor.later.timeMs) {
        cursor.earlier = cursor.later;
        cursor.hasLater = ReadNext(cursor, cursor.later);
    }
}

bool NextInMemory(void* context, RunSample& sample) {
    auto& reader = *static_cast<RunSamplesReader*>(context);
    if (reader.next >= reader.samples.size()) return false;
    sample = reader.samples[reader.next++];
    return true;
}

}  // namespace

uint32_t RunSliderOfValue(uint64_t value) {
    const bool up = value % RUN_UNITS_PER_PULSE >= RUN_UNITS_PER_PULSE / 2;
    return Clamped(value / RUN_UNITS_PER_PULSE + (up ? 1 : 0));
}

uint32_t RunSliderAt(RunSamples samples, uint64_t timeMs) {
    if (samples.empty()) return 0;
    const auto after = std::upper_bound(
        samples.begin(), samples.end(), timeMs,
        [](uint64_t time, const RunSample& sample) { return time < sample.timeMs; });
    if (after == samples.begin()) return RunSliderOfValue(samples.front().value);
    if (after == samples.end()) return RunSliderOfValue(samples.back().value);
    return RunSliderOfValue(UnitsBetween(*(after - 1), *after, timeMs));
}

uint32_t RunDuration(RunSamples samples) {
    return samples.empty() ? 0 : samples.back().timeMs;
}

bool RunEndedAt(RunSamples samples, uint64_t timeMs) {
    return timeMs >= RunDuration(samples);
}

void RunCursorStart(RunCursor& cursor, RunSampleSource source) {
    cursor = RunCursor{source, {}, {}, false, false};
    cursor.hasEarlier = ReadNext(cursor, cursor.earlier);
    cursor.hasLater = cursor.hasEarlier && ReadNext(cursor, cursor.later);
}

uint32_t RunCursorSlider(RunCursor& cursor, uint64_t timeMs) {
    if (!cursor.hasEarlier) return 0;
    ReadUpTo(cursor, timeMs);
    if (!cursor.hasLater || timeMs < cursor.earlier.timeMs)
        return RunSliderOfValue(cursor.earlier.value);
    return RunSliderOfValue(UnitsBetween(cursor.earlier, cursor.later, timeMs));
}

bool RunCursorEndedAt(RunCursor& cursor, uint64_t timeMs) {
    if (!cursor.hasEarlier) return true;
    ReadUpTo(cursor, timeMs);
    return !cursor.hasLater && timeMs >= cursor.earlier.timeMs;
}

RunSampleSource SourceOf(RunSamplesReader& reader) {
    return RunSampleSource{NextInMemory, &reader};
}
