// Drawing on the page bytes beside the per-pixel reference, in one run: the main display with
// factory settings at 45000 RPM, a full screen of 8 x 8 text, and as the floor what clearing the
// display memory and copying a ready frame into it costs. Each pair is checked for the same
// picture before it is timed. Then MAX RPM in percent mode, the peak's percent on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/state.h"
#include "lcd/lcd.h"
#include "lcd/text.h"
#include "tests/support/perpixel.h"
#include "tests/support/perpixelmodule/perpixelinstrument.h"
#include "ui/screens.h"

namespace {

constexpr uint32_t MAIN_RPM = 45000;

const PerPixelInstrument* perPixel = LoadPerPixelInstrument();

// The main display drawn on the page bytes, as one cycle of the main loop draws it.
void BM_ScreenMain_PageBytes(benchmark::State& state) {
    MainDisplayAt(MAIN_RPM);
    for (auto _ : state) {
        MainLoopFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenMain_PageBytes);

// The same screen with every primitive and renderer going through the per-pixel reference.
void BM_ScreenMain_PerPixel(benchmark::State& state) {
    if (!perPixel) return state.SkipWithError("the per-pixel module did not load");
    MainDisplayAt(MAIN_RPM);
    MainLoopFrame();
    perPixel->mainDisplayAt(MAIN_RPM);
    perPixel->frame();
    if (std::memcmp(perPixel->lcd, LcdBuffer, LCD_BYTES) != 0)
        return state.SkipWithError("the two drawings differ");
    for (auto _ : state) {
        perPixel->frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenMain_PerPixel);

// The floor for a picture: the display memory cleared, then the finished picture copied in.
void ClearAndCopy(benchmark::State& state) {
    uint8_t ready[LCD_BYTES];
    std::memcpy(ready, LcdBuffer, LCD_BYTES);
    for (auto _ : state) {
        LcdClear();
        benchmark::ClobberMemory();
        std::memcpy(LcdBuffer, ready, LCD_BYTES);
        benchmark::ClobberMemory();
    }
}

void BM_ScreenMain_ClearAndCopyReadyFrame(benchmark::State& state) {
    MainDisplayAt(MAIN_RPM);
    MainLoopFrame();
    ClearAndCopy(state);
}
BENCHMARK(BM_ScreenMain_ClearAndCopyReadyFrame);

// Eight lines of fourteen characters, the most that fit: 112 cells. Arguments: the first row, 0
// for lines on the page boundaries, 4 for lines across two pages each; normal or inverse video.
constexpr const char* TEXT_LINES[8] = {
    "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ01", "23456789!?.,:;", "abcdefghijklmn",
    "opqrstuvwxyz()", "+-*/=<>[]{}~|#", "HOBBS 1234:56 ", "ALM ON/OFF: ON",
};

template <typename Text8> void FullScreenOfText(benchmark::State& state, Text8 text8) {
    const auto top = static_cast<uint8_t>(state.range(0));
    const auto video = static_cast<uint8_t>(state.range(1));
    for (auto _ : state) {
        LcdClear();
        for (int line = 0; line < 8; ++line)
            text8(0, static_cast<uint8_t>(top + 8 * line), TEXT_LINES[line], single, video);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 8 * 14);
}

void BM_FullScreenText8_PageBytes(benchmark::State& state) {
    FullScreenOfText(state, LcdText8);
}
BENCHMARK(BM_FullScreenText8_PageBytes)->ArgNames({"top", "video"})->ArgsProduct({{0, 4}, {0, 1}});

void BM_FullScreenText8_PerPixel(benchmark::State& state) {
    FullScreenOfText(state, perpixel::LcdText8);
}
BENCHMARK(BM_FullScreenText8_PerPixel)->ArgNames({"top", "video"})->ArgsProduct({{0, 4}, {0, 1}});

// The floor for text: the same picture cleared and copied in.
void BM_FullScreenText8_ClearAndCopyReadyFrame(benchmark::State& state) {
    LcdClear();
    for (int line = 0; line < 8; ++line)
        LcdText8(0, static_cast<uint8_t>(8 * line), TEXT_LINES[line], single, normal);
    ClearAndCopy(state);
}
BENCHMARK(BM_FullScreenText8_ClearAndCopyReadyFrame);

// MAX RPM with factory settings (percent mode, FullScaleRpm 50000): a peak of 45000 reads 90.0 %,
// one of 45025 lies exactly halfway, at 90.05 %, which is not a binary fraction.
void BM_ScreenMaxRpm_Percent(benchmark::State& state) {
    MainDisplayAt(MAIN_RPM);
    State.MaxRpm = static_cast<uint32_t>(state.range(0));
    State.CurrentScreen = ScreenMaxRpm;
    for (auto _ : state) {
        MainLoopFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenMaxRpm_Percent)->ArgName("peak")->Arg(45000)->Arg(45025);

}  // namespace
