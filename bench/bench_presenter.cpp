// PresentLcd through the image's scan lines, beside a painter that makes one setPixelColor call
// per image pixel: the same picture (tests/qt_presenter.cpp), at a fraction of the cost.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <random>

#include "window/colours.h"
#include "window/presenter.h"

namespace {

using LcdFrame = uint8_t[LCD_BYTES];

// A frame with about half of its pixels lit, so that neither colour dominates.
struct RandomFrame {
    LcdFrame bytes;
    RandomFrame() {
        std::mt19937 random(7);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    }
};
const RandomFrame frame;

void PresentPerPixel(QImage& image, const LcdFrame& buffer) {
    const QColor lit = QColor::fromRgb(clBlack);
    const QColor unlit = QColor::fromRgb(clInactiveBorder);
    for (int x = 0; x < LCD_WIDTH; ++x)
        for (int y = 0; y < LCD_HEIGHT; ++y) {
            const QColor& c = LcdPixelLit(buffer, x, y) ? lit : unlit;
            image.setPixelColor(2 * x, 2 * y, c);
            image.setPixelColor(2 * x + 1, 2 * y, c);
            image.setPixelColor(2 * x, 2 * y + 1, c);
            image.setPixelColor(2 * x + 1, 2 * y + 1, c);
        }
}

void BM_PresentLcd(benchmark::State& state) {
    QImage image = NewLcdImage();
    for (auto _ : state) {
        PresentLcd(image, frame.bytes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * LCD_WIDTH * LCD_HEIGHT);
}
BENCHMARK(BM_PresentLcd);

void BM_PresentLcdPerPixelSetPixelColor(benchmark::State& state) {
    QImage image = NewLcdImage();
    for (auto _ : state) {
        PresentPerPixel(image, frame.bytes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * LCD_WIDTH * LCD_HEIGHT);
}
BENCHMARK(BM_PresentLcdPerPixelSetPixelColor);

}  // namespace
