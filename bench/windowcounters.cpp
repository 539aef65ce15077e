// Counters for the window benchmark (bench/window.sh), preloaded into the simulator with
// LD_PRELOAD: the main-loop cycles run and the paint events of the LCD picture Image1, and the
// 100 ms steps handed to the instrument and merged away, written every 100 ms as "milliseconds
// cycles lcd-repaints steps merged" to the file named by TQ5_COUNTERS. A window that names its
// cycles in its "cycles" property is read there; an older one, whose loop called processEvents
// once per cycle and splash frame, is counted by those calls. Steps are read from the "steps" and
// "stepsMerged" properties, -1 where the window does not name them. It stands in front of Qt's own
// two functions and hands every call on to them, so the same counters work with any build of the
// program.
#include <dlfcn.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QVariant>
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
std::atomic<long long> windowCycles{-1};  // -1: the window does not name them
std::atomic<long long> windowSteps{-1};
std::atomic<long long> windowMerged{-1};

template <typename Function> Function Next(const char* symbol) {
    return reinterpret_cast<Function>(dlvsym(RTLD_NEXT, symbol, "Qt_6"));
}

using ProcessEvents = void (*)(QEventLoop::ProcessEventsFlags);
using WidgetEvent = bool (*)(QWidget*, QEvent*);

const ProcessEvents realProcessEvents = Next<ProcessEvents>(
    "_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE");
const WidgetEvent realWidgetEvent = Next<WidgetEvent>("_ZN7QWidget5eventEP6QEvent");

void ReadWindowCycles() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String("Form1")) continue;
        const QVariant cycles = widget->property("cycles");
        if (cycles.isValid()) windowCycles = static_cast<long long>(cycles.toULongLong());
        const QVariant steps = widget->property("steps");
        if (steps.isValid()) windowSteps = static_cast<long long>(steps.toULongLong());
        const QVariant merged = widget->property("stepsMerged");
        if (merged.isValid()) windowMerged = static_cast<long long>(merged.toULongLong());
    }
}

// Writes the totals until the program ends; the benchmark reads the last line.
struct Writer {
    Writer() {
        const char* path = std::getenv("TQ5_COUNTERS");
        if (!path) return;
        std::thread([path] {
            const auto start = std::chrono::steady_clock::now();
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // The window's own count is read on its thread, between its events.
                if (QCoreApplication* app = QCoreApplication::instance())
                    QMetaObject::invokeMethod(app, ReadWindowCycles, Qt::QueuedConnection);
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                const long long named = windowCycles.load();
                const unsigned long long cycles =
                    named >= 0 ? static_cast<unsigned long long>(named) : eventsHandled.load();
                if (std::FILE* out = std::fopen(path, "a")) {
                    std::fprintf(out, "%lld %llu %llu %lld %lld\n", static_cast<long long>(ms),
                                 cycles, lcdRepaints.load(), windowSteps.load(),
                                 windowMerged.load());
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
