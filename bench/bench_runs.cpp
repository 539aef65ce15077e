// Recorded runs: reading the largest run file, and finding the slider's position once per 100 ms
// step by lookup and by the streaming cursor.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runfile.h"

namespace {

// A run file at the size limit: a sample every 3.6 s, the RPM swinging between 0 and 50000, as
// many as 10 MB hold (about 650,000, 650 hours).
std::string LargestRun() {
    std::string text = "time,rpm\n";
    for (uint64_t i = 0;; ++i) {
        const std::string line = std::to_string(i * 36 / 10) + "." + std::to_string(i * 36 % 10) +
                                 "," + std::to_string(i * 7919 % 50001) + "\n";
        if (text.size() + line.size() > RUN_FILE_BYTES_MAX) return text;
        text += line;
    }
}

const RunFile& Run() {
    static const RunFile run = ParseRun("bench.csv", LargestRun());
    return run;
}

void BM_ReadLargestRun(benchmark::State& state) {
    const std::string text = LargestRun();
    if (ParseRun("bench.csv", text).Refused()) state.SkipWithError("the run was refused");
    for (auto _ : state) benchmark::DoNotOptimize(ParseRun("bench.csv", text).samples.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["samples"] = static_cast<double>(Run().samples.size());
}
BENCHMARK(BM_ReadLargestRun)->Unit(benchmark::kMillisecond);

// One step's slider position by binary search, the steps walking through the whole run.
void BM_SliderByLookup(benchmark::State& state) {
    const RunSamples samples = Run().samples;
    uint64_t time = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunSliderAt(samples, time));
        time = time >= RunDuration(samples) ? 0 : time + RUN_STEP_MS;
    }
}
BENCHMARK(BM_SliderByLookup);

// The same steps through the cursor, which reads the samples one by one as a board would.
void BM_SliderByCursor(benchmark::State& state) {
    RunSamplesReader reader{Run().samples};
    RunCursor cursor{};
    RunCursorStart(cursor, SourceOf(reader));
    uint64_t time = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunCursorSlider(cursor, time));
        time += RUN_STEP_MS;
        if (time > RunDuration(Run().samples)) {
            time = 0;
            reader.next = 0;
            RunCursorStart(cursor, SourceOf(reader));
        }
    }
}
BENCHMARK(BM_SliderByCursor);

}  // namespace
