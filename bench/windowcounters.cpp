// Counters for the window benchmark (bench/window.sh), preloaded into the simulator with
// LD_PRELOAD: it counts the calls that handle pending events (one per main-loop cycle and splash
// frame) and the paint events of the LCD picture Image1, and every 100 ms writes the running
// totals as "milliseconds events-handled lcd-repaints" to the file named by TQ5_COUNTERS. It
// stands in front of Qt's own two functions and hands every call on to them, so the same counters
// work with any build of the program.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<unsigned long long> eventsHandled{0};
std::atomic<unsigned long long> lcdRepaints{0};

template <typename Function> Function Next(const char* symbol) {
    return reinterpret_cast<Function>(dlvsym(RTLD_NEXT, symbol, "Qt_6"));
}

using ProcessEvents = void (*)(QEventLoop::ProcessEventsFlags);
using WidgetEvent = bool (*)(QWidget*, QEvent*);

const ProcessEvents realProcessEvents = Next<ProcessEvents>(
    "_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE");
const WidgetEvent realWidgetEvent = Next<WidgetEvent>("_ZN7QWidget5eventEP6QEvent");

// Writes the totals until the program ends; the benchmark reads the last line.
struct Writer {
    Writer() {
        const char* path = std::getenv("TQ5_COUNTERS");
        if (!path) return;
        std::thread([path] {
            const auto start = std::chrono::steady_clock::now();
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                if (std::FILE* out = std::fopen(path, "a")) {
                    std::fprintf(out, "%lld %llu %llu\n", static_cast<long long>(ms),
                                 eventsHandled.load(), lcdRepaints.load());
                    std::fclose(out);
                }
            }
        }).detach();
    }
} writer;

}  // namespace

void QCoreApplication::processEvents(QEventLoop::ProcessEventsFlags flags) {
    ++eventsHandled;
    realProcessEvents(flags);
}

bool QWidget::event(QEvent* event) {
    if (event->type() == QEvent::Paint && objectName() == QLatin1String("Image1")) ++lcdRepaints;
    return realWidgetEvent(this, event);
}
