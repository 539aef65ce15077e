// A session recorded while the window or the page runs for a long time: an hour of instrument
// time at x60, woken every 16 ms as a page's timers wake it, with the recording attached from
// program start as the front ends attach it. The time per recorded hour, and the script it
// writes; the memory it holds shows in /usr/bin/time -v build/bin/bench_recording.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/instrument.h"
#include "engine/liverunner.h"
#include "engine/recording.h"

namespace {

using std::chrono::milliseconds;

void BM_RecordedHourAtX60(benchmark::State& state) {
    std::size_t scriptBytes = 0;
    for (auto _ : state) {
        ResetProgram();
        LiveRunner live(true, milliseconds(0));
        SessionRecording recording;
        live.Instrument().Record(&recording);
        live.SetSpeed(60, milliseconds(0));
        live.Instrument().On();
        live.Instrument().Slider(2250);
        for (int64_t wall = 0; wall <= 60000; wall += 16) live.Update(milliseconds(wall));
        scriptBytes = recording.Script().size();
        benchmark::DoNotOptimize(scriptBytes);
    }
    state.counters["script_bytes"] = static_cast<double>(scriptBytes);
}
BENCHMARK(BM_RecordedHourAtX60)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
