// What a store hook costs the engine with memory on: taking a section that did not change (the
// usual case: the settings at every idle return), taking one that changed (the field copies and
// the record's CRC-32), and reading a whole record back at program start.
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "engine/memory.h"
#include "engine/instrument.h"

namespace {

MemoryImage PoweredOnMemory() {
    ResetProgram();
    PowerOnReset();
    MemoryImage image = EmptyMemory();
    MemoryFault refusal;
    for (MemorySection section : {MemorySection::settings, MemorySection::hobbs,
                                  MemorySection::flightLog, MemorySection::peak})
        TakeSection(image, section, refusal);
    return image;
}

void BM_TakeSettings_Unchanged(benchmark::State& state) {
    MemoryImage image = PoweredOnMemory();
    MemoryFault refusal;
    for (auto _ : state)
        benchmark::DoNotOptimize(TakeSection(image, MemorySection::settings, refusal));
}
BENCHMARK(BM_TakeSettings_Unchanged);

// A Hobbs minute: one counter moves, the record is sealed again.
void BM_TakeHobbs_Changed(benchmark::State& state) {
    MemoryImage image = PoweredOnMemory();
    MemoryFault refusal;
    for (auto _ : state) {
        State.HobbsMinutes = State.HobbsMinutes == 0 ? 1 : 0;
        benchmark::DoNotOptimize(TakeSection(image, MemorySection::hobbs, refusal));
    }
}
BENCHMARK(BM_TakeHobbs_Changed);

void BM_DecodeWholeRecord(benchmark::State& state) {
    const MemoryImage written = PoweredOnMemory();
    MemoryImage image = EmptyMemory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeMemory(written.bytes, MEMORY_BYTES, image));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeWholeRecord);

}  // namespace
